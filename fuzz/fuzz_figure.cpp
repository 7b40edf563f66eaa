// A figure's file: any bytes. What the reader accepts must be a figure
// whose numbers are sound, which written again reads back the same, and
// which opened at the design's size keeps A left of B and C above AB.
#include "interact/figurefile.h"
#include "model/view.h"

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool sound)
{
    if (!sound)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::variant<FigureFile, QString> read = readFigureText(text);
    if (const QString *why = std::get_if<QString>(&read)) {
        require(!why->isEmpty());
        return 0;
    }
    const FigureFile &figure = std::get<FigureFile>(read);
    const std::variant<FigureFile, QString> again = readFigureText(figureText(figure));
    require(std::holds_alternative<FigureFile>(again) && std::get<FigureFile>(again) == figure);
    const double scale = viewScaleFor(DesignPanelSize);
    const FigureStep step = figureStepAt(figure, scale);
    require(step.points[0].x() <= step.points[1].x());
    require(!step.freeApexY || *step.freeApexY < baseLineY(scale));
    require(traceAt(figure, scale).size() <= figure.trace.size());
    return 0;
}
