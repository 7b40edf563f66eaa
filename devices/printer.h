#pragma once

#include "toolkit/module.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <QWidget>

#include <functional>

// What is printed on the printer a dialog chose.
struct PrintJob
{
    // The pages onto the printer.
    std::function<void(QPagedPaintDevice &)> print;
    // A printer that writes a PDF file: the file at path, written by the
    // caller with the layout and resolution chosen.
    std::function<void(const QString &path, const QPageLayout &layout, int resolution)> printToFile;
};

// The print module's printer entry: asks for a printer in a dialog over
// parent with this title, and prints job on the one chosen; nothing when the
// dialog is cancelled.
ZEDAZUD_MODULE_ENTRY void zedazudPrintWithDialog(QWidget *parent, const QString &title, const PrintJob &job);
