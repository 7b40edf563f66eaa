#include "app/printing.h"

#include <QRegularExpression>

#include "devices/printer.h"
#include "numtext/numtext.h"
#include "thales/sheet.h"
#include "toolkit/canvas.h"
#include "toolkit/commitfile.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPdfWriter>

#include <algorithm>

namespace {

// The words of this file, for the translation.
class Printing
{
    Q_DECLARE_TR_FUNCTIONS(Printing)
};

} // namespace

namespace {

constexpr int FooterPoints = 8;
constexpr int FooterLines = 2; // the footer's line and a line of space above it
constexpr int FigureMargin = 8; // pixels of the drawing around the printed figure
constexpr double TextDotsPerInch = 96; // the lesson's text is set for this resolution

// Lines of text in the lesson's text size, each centred across the page,
// the last one's foot at bottom (device pixels).
void drawLines(Canvas &canvas, const QRect &page, int resolution, const QStringList &lines, double bottom)
{
    const double unit = resolution / TextDotsPerInch;
    canvas.setTransform(QTransform::fromScale(unit, unit));
    canvas.setFontName(DesignFontName);
    canvas.setFontSize(FooterPoints);
    canvas.setFontStyle({});
    canvas.setFontColor(0xFF000000u);
    canvas.setBrushStyle(BrushStyle::Clear);
    const int height = canvas.textHeight();
    int y = static_cast<int>(bottom / unit) - height * static_cast<int>(lines.size());
    for (const QString &line : lines) {
        canvas.TextOut(static_cast<int>((page.width() / unit - canvas.textWidth(line)) / 2), y, line);
        y += height;
    }
}

} // namespace

QString lessonTitle()
{
    return Printing::tr("Satz des Thales und Möndchen des Hippokrates");
}

// The date as the reader writes it: in the desktop's own form where the
// desktop speaks the window's language ("2 January 2027" in Britain,
// "January 2, 2027" in the States), without the day of the week; else in
// the window's language's own.
QString dateText(const QDate &date)
{
    const QLocale system = QLocale::system();
    const QLocale reader = system.language() == numberLocale().language() ? system : numberLocale();
    QString form = reader.dateFormat(QLocale::LongFormat);
    form.remove(QRegularExpression(QStringLiteral("^dddd,? *|,? *dddd$")));
    return reader.toString(date, form);
}

QString printFooter(const QString &title, const QDate &date)
{
    return QStringLiteral("%1 · %2").arg(title, dateText(date));
}

QString scaleText(double reduction)
{
    if (reduction < 1.005)
        return Printing::tr("Maßstab 1:1");
    return Printing::tr("Maßstab 1:%1 (verkleinert)").arg(roundedText(reduction, 2));
}

void printLesson(QPagedPaintDevice &printer, const PictureSource &source, const QString &title, const QDate &date)
{
    // The page turned to the figure's shape, before the painting begins.
    const QRect figure = figureBounds(source, FigureMargin);
    QPageLayout turned = printer.pageLayout();
    turned.setOrientation(figure.width() > figure.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageLayout(turned);
    Canvas canvas(&printer);
    if (!canvas.isActive())
        return;
    // The result lines go beneath the figure, above the footer's line.
    QStringList below;
    for (const ReadoutText &line : topToBottom(renderPicture(source).readouts))
        below << line.text;
    // The page in device pixels; the figure at true scale (the result
    // lines' millimetres on paper), or smaller where the page is too small.
    const int resolution = printer.logicalDpiX();
    const QRect page = printer.pageLayout().paintRectPixels(resolution).translated(
        -printer.pageLayout().paintRectPixels(resolution).topLeft());
    const double lineHeight = FooterPoints * resolution / 72.0 * 1.4;
    const double footer = (FooterLines + below.size()) * lineHeight;
    const double trueScale = trueScaleAt(resolution);
    const double scale = std::min({trueScale, page.width() / double(figure.width()),
                                   (page.height() - footer) / double(figure.height())});
    const QPointF corner((page.width() - figure.width() * scale) / 2,
                         (page.height() - footer - figure.height() * scale) / 2);
    paintPartAt(canvas, source, figure, corner, scale);
    drawLines(canvas, page, resolution, below, corner.y() + figure.height() * scale + below.size() * lineHeight);
    drawLines(canvas, page, resolution,
              {printFooter(title, date) + QStringLiteral(" · ") + scaleText(trueScale / scale)}, page.height());
}

WriteResult printLessonToFile(const QString &path, const QPageLayout &layout, int resolution,
                              const PictureSource &source, const QString &title, const QDate &date)
{
    return writeCommitted(
        path,
        [&](CommitFile &file) {
            QPdfWriter pdf(&file);
            pdf.setResolution(resolution);
            pdf.setPageLayout(layout);
            pdf.setTitle(title);
            printLesson(pdf, source, title, date);
        });
}

void printWithDialog(QWidget *parent, const PictureSource &source)
{
    const QString title = Printing::tr("Zeichnung drucken");
    QString missing;
    const auto printWith = ZEDAZUD_MODULE_FUNCTION("print", zedazudPrintWithDialog, &missing);
    if (!printWith) {
        QMessageBox::warning(parent, title, missing);
        return;
    }
    printWith(parent, title,
              PrintJob{[&](QPagedPaintDevice &printer) {
                           printLesson(printer, source, lessonTitle(), QDate::currentDate());
                       },
                       [&](const QString &path, const QPageLayout &layout, int resolution) {
                           const WriteResult written = printLessonToFile(path, layout, resolution, source,
                                                                         lessonTitle(), QDate::currentDate());
                           if (!written)
                               QMessageBox::warning(parent, title, written.error);
                       }});
}
