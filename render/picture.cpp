#include "render/picture.h"

#include "render/paintcycle.h"
#include "thales/settle.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

constexpr int DotsPerInch = 96;

// One paint of the source onto any device. A source's state need not be
// settled: a copy of it is.
std::vector<ReadoutText> paintOnto(QPaintDevice *device, const PictureSource &source)
{
    Canvas canvas(device);
    return paintPictureWith(canvas, source);
}

void drawSvg(QIODevice *out, const PictureSource &source)
{
    QSvgGenerator svg;
    svg.setOutputDevice(out);
    svg.setSize(source.panel);
    svg.setViewBox(QRect(QPoint(0, 0), source.panel));
    svg.setResolution(DotsPerInch);
    svg.setTitle(QStringLiteral("Satz des Thales"));
    paintOnto(&svg, source);
}

QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("cannot write %1: %2").arg(path, reason);
}

} // namespace

RenderedPicture renderPicture(const PictureSource &source, qreal devicePixelRatio)
{
    RenderedPicture picture;
    picture.image = QImage(source.panel * devicePixelRatio, QImage::Format_RGB32);
    picture.image.setDevicePixelRatio(devicePixelRatio);
    picture.readouts = paintOnto(&picture.image, source);
    return picture;
}

std::vector<ReadoutText> paintPictureWith(Canvas &canvas, const PictureSource &source)
{
    LessonState state = source.state;
    settleLesson(state, source.panel.width());
    canvas.setPictureSize(source.panel);
    PaintContext context(canvas, source.panel, source.paintBox, source.ticks);
    Darstellungx(context, state);
    return context.Readouts;
}

std::optional<PictureFormat> formatForPath(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return PictureFormat::Pdf;
    return std::nullopt;
}

bool writePicture(const QString &path, PictureFormat format, const PictureSource &source, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = failure(path, file.errorString());
        return false;
    }
    bool drawn = true;
    switch (format) {
    case PictureFormat::Png:
        drawn = renderPicture(source).image.save(&file, "PNG");
        break;
    case PictureFormat::Svg:
        drawSvg(&file, source);
        break;
    case PictureFormat::Pdf: {
        QPdfWriter pdf(&file);
        pdf.setResolution(DotsPerInch);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setPageSize(QPageSize(QSizeF(source.panel) * 72.0 / DotsPerInch, QPageSize::Point));
        pdf.setTitle(QStringLiteral("Satz des Thales"));
        paintOnto(&pdf, source);
        break;
    }
    }
    if (!drawn || file.error() != QFileDevice::NoError) {
        if (error)
            *error = failure(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = failure(path, file.errorString());
        return false;
    }
    return true;
}
