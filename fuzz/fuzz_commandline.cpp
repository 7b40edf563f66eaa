// The command line's reading: any argument vector (the input's pieces
// between zero bytes). What it accepts must be a job whose numbers are
// sound before anything is computed with them: a size within bounds, points
// within reach with B at least the least diameter right of A, F inside AB
// once the state is settled, and a worksheet's figures inside its drawing
// area. A small accepted picture is painted too, and its result lines hold
// no NaN or infinity.
#include "app/commandline.h"
#include "app/worksheet.h"
#include "fuzzwindow.h"
#include "interact/drag.h"
#include "model/view.h"
#include "render/picture.h"
#include "thales/settle.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr qsizetype MostArguments = 32;
constexpr int PaintedPixels = 256 * 256; // larger pictures are read, not painted

void require(bool sound)
{
    if (!sound)
        std::abort();
}

void checkPicture(const CommandLineJob &job)
{
    const RenderRequest &request = job.request;
    require(request.size.width() >= 1 && request.size.height() >= 1);
    require(request.size.width() <= MaxRenderSide && request.size.height() <= MaxRenderSide);
    if (request.points) {
        const std::array<int, 3> &p = *request.points;
        for (int x : p)
            require(x >= -ClampLimit && x <= ClampLimit);
        require(qint64(p[1]) - p[0] >= LeastDiameter);
    }
    LessonState state = requestedState(request);
    settleLesson(state, request.size.width());
    if (qint64(state.B().x()) - state.A().x() > 10)
        require(state.F().x() >= state.A().x() + 5 && state.F().x() <= state.B().x() - 5);
    if (request.size.width() * request.size.height() > PaintedPixels)
        return;
    for (const ReadoutText &line : renderPicture({state, request.size, request.size, request.ticks}).readouts)
        require(!line.text.contains(QLatin1String("nan"), Qt::CaseInsensitive)
                && !line.text.contains(QLatin1String("inf"), Qt::CaseInsensitive));
}

void checkWorksheet(const CommandLineJob &job)
{
    require(job.count >= 1 && job.count <= MaxWorksheetFigures);
    require(job.level >= LeastSheetLevel && job.level <= MostSheetLevel);
    for (const SheetFigure &f : sheetFigures(job.count, job.level, job.seed)) {
        require(f.af > 0 && f.af < f.ab);
        const std::array<int, 3> p = figurePoints(f);
        require(p[0] > 0 && p[0] < p[2] && p[2] < p[1] && p[1] < 826);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    const QList<QByteArray> pieces =
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)).split('\0');
    if (pieces.size() > MostArguments)
        return -1; // not a command line anyone types
    QStringList arguments{QStringLiteral("zedazud")};
    for (const QByteArray &piece : pieces)
        arguments << QString::fromUtf8(piece);
    const Command read = readCommand(arguments);
    const CommandLineJob *job = std::get_if<CommandLineJob>(&read);
    if (!job) {
        if (const Refusal *refusal = std::get_if<Refusal>(&read))
            require(!refusal->message().isEmpty());
        return 0;
    }
    if (job->kind == CommandLineJob::Kind::Worksheet)
        checkWorksheet(*job);
    else
        checkPicture(*job);
    return 0;
}
