#include "app/printing.h"

#include "toolkit/canvas.h"
#include "toolkit/commitfile.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <QPdfWriter>

#include <algorithm>

namespace {

constexpr int FooterPoints = 8;
constexpr int FooterLines = 2; // the footer's line and a line of space above it

} // namespace

QString printFooter(const QString &title, const QDate &date)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    return QStringLiteral("%1 · %2").arg(title, german.toString(date, QStringLiteral("d. MMMM yyyy")));
}

void printLesson(QPagedPaintDevice &printer, const PictureSource &source, const QString &title, const QDate &date)
{
    Canvas canvas(&printer);
    if (!canvas.isActive())
        return;
    // The page in device pixels; the picture in ours, scaled onto it.
    const int resolution = printer.logicalDpiX();
    const QRect page = printer.pageLayout().paintRectPixels(resolution).translated(
        -printer.pageLayout().paintRectPixels(resolution).topLeft());
    const QSize picture = source.panel;
    const double footer = FooterLines * FooterPoints * resolution / 72.0;
    const double scale =
        std::min(page.width() / double(picture.width()), (page.height() - footer) / double(picture.height()));
    const QPointF corner((page.width() - picture.width() * scale) / 2,
                         (page.height() - footer - picture.height() * scale) / 2);
    canvas.setTransform(QTransform::fromTranslate(corner.x(), corner.y()).scale(scale, scale));
    paintPictureWith(canvas, source);
    canvas.clearClip();

    // The footer at the page's foot, centred, in the same scaled pixels.
    const QString text = printFooter(title, date);
    canvas.setFontName(QStringLiteral("Verdana"));
    canvas.setFontSize(FooterPoints);
    canvas.setFontStyle({});
    canvas.setFontColor(0xFF000000u);
    canvas.setBrushStyle(BrushStyle::Clear);
    const double bottom = (page.height() - corner.y()) / scale;
    canvas.TextOut(static_cast<int>((picture.width() - canvas.textWidth(text)) / 2.0),
                   static_cast<int>(bottom - canvas.textHeight()), text);
}

bool printLessonToFile(const QString &path, const QPageLayout &layout, int resolution, const PictureSource &source,
                       const QString &title, const QDate &date, QString *error)
{
    return writeCommitted(
        path,
        [&](CommitFile &file) {
            QPdfWriter pdf(&file);
            pdf.setResolution(resolution);
            pdf.setPageLayout(layout);
            pdf.setTitle(title);
            printLesson(pdf, source, title, date);
        },
        error);
}
