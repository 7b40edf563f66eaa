/*
 * Sends a job to the printer chosen in a modal dialog, through one of the job's two functions.
 */
#include "devices/printer.h"

#include <QPrintDialog>
#include <QPrinter>

void zedazudPrintWithDialog(QWidget *parent, const QString &title, const PrintJob &job)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A PDF printer without a file name still goes through print().
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        job.print(printer);
    else
        job.printToFile(printer.outputFileName(), printer.pageLayout(), printer.resolution());
}
