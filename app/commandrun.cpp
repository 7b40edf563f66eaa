// Doing what the command line asked for, and the one place that prints.
#include "app/commandline.h"

#include "app/commandoptions.h"
#include "app/lessonanimation.h"
#include "app/worksheet.h"
#include "proof/proofs.h"
#include "render/picture.h"
#include "toolkit/commitfile.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>

namespace {

void printTo(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

void sayOnError(const QString &text)
{
    printTo(stderr, QStringLiteral("zedazud: %1\n").arg(text));
}

// Standard output, which may have been closed before the program started:
// what is printed there then reaches no one, and that is a failure.
class Output
{
public:
    explicit Output(bool closed)
        : closed_(closed)
    {
    }

    void print(const QString &text)
    {
        printed_ = true;
        errno = 0;
        printTo(stdout, text);
        // A text longer than the buffer meets a full disk while printed:
        // its reason is known only now.
        if (std::ferror(stdout) && !failure_)
            failure_ = errno;
    }

    // Whether everything printed reached standard output; if not, says why.
    bool reached() const
    {
        errno = 0;
        if (closed_ && printed_) {
            sayOnError(CommandLine::tr("Die Ausgabe lässt sich nicht schreiben: Die Standardausgabe ist geschlossen."));
            return false;
        }
        if (std::fflush(stdout) == 0 && !std::ferror(stdout))
            return true;
        const int error = failure_ ? failure_ : errno;
        sayOnError(CommandLine::tr("Die Ausgabe lässt sich nicht schreiben: %1")
                       .arg(error ? systemReason(error) : CommandLine::tr("Die Ausgabe ist gescheitert.")));
        return false;
    }

private:
    bool closed_;
    bool printed_ = false;
    int failure_ = 0;
};

// A line on the terminal that keeps count, once a write has taken a second.
class ProgressLine
{
public:
    ProgressLine() { clock_.start(); }
    ~ProgressLine()
    {
        if (shown_)
            std::fputc('\n', stderr);
    }
    bool operator()(int done, int total)
    {
        const qint64 now = clock_.elapsed();
        if (now < 1000 || (now - shownAt_ < 200 && done < total))
            return true;
        shown_ = true;
        shownAt_ = now;
        printTo(stderr, QStringLiteral("\r") + CommandLine::tr("zedazud: Bild %1 von %2").arg(done).arg(total));
        std::fflush(stderr);
        return true;
    }

private:
    QElapsedTimer clock_;
    bool shown_ = false;
    qint64 shownAt_ = 0;
};

// The exit status of a write, with its reason on standard error.
int failedWith(const WriteResult &written)
{
    if (written)
        return 0;
    sayOnError(written.error);
    return 1;
}

int animate(const CommandLineJob &job)
{
    const RenderRequest &request = job.request;
    PictureSource start{requestedState(request), request.size, request.size, request.ticks};
    start.palette = request.palette;
    ProgressLine progress;
    const WriteResult written = writeLessonAnimation(request.file, start, job.step, job.delay, std::ref(progress));
    if (written.end == WriteResult::End::Refused) {
        sayOnError(CommandLine::tr("Ein Umlauf hätte mehr als %1 Bilder; bitte eine größere --step wählen.")
                       .arg(MaxAnimationFrames));
        return 2;
    }
    return failedWith(written);
}

int render(const RenderRequest &request, Output &out)
{
    PictureSource source{requestedState(request), request.size, request.size, request.ticks, request.crop,
                         request.palette};
    if (const std::optional<ProofStep> step = proofStepShown(source.state, source.ticks))
        source.proofMarks = step->marks; // a figure file kept on a step of a proof
    std::vector<ReadoutText> readouts; // those of the paint that was written, vector or raster
    if (const WriteResult written = writePicture(request.file, *formatForPath(request.file), source, &readouts); !written)
        return failedWith(written);
    if (request.readouts) {
        for (const ReadoutText &line : topToBottom(readouts))
            out.print(QStringLiteral("%1\t%2\n").arg(line.y).arg(line.text));
    }
    return 0;
}

int writeSheet(const CommandLineJob &job, Output &out)
{
    const WorksheetRequest sheet{sheetFigures(job.count, job.level, job.seed), job.level, job.mono, job.request.palette,
                                 job.tasks, job.proofs};
    if (const WriteResult written = writeWorksheet(job.request.file, sheet); !written)
        return failedWith(written);
    out.print(CommandLine::tr("Startwert: %1 (--seed %1 macht dasselbe Arbeitsblatt)\n").arg(job.seed));
    return 0;
}

int runJob(CommandLineJob job, Output &out)
{
    // The figure's file is read here, once: a pipe gives it only once.
    std::variant<RenderRequest, QString> read = withFigureRead(job.request);
    if (const QString *why = std::get_if<QString>(&read)) {
        sayOnError(*why);
        return 2;
    }
    job.request = std::get<RenderRequest>(std::move(read));
    switch (job.kind) {
    case CommandLineJob::Kind::Render:
        return render(job.request, out);
    case CommandLineJob::Kind::Animate:
        return animate(job);
    case CommandLineJob::Kind::Worksheet:
        return writeSheet(job, out);
    }
    return 2;
}

// The exit status of a command, and what it prints.
int carryOut(const Command &command, Output &out)
{
    if (const auto *job = std::get_if<CommandLineJob>(&command))
        return runJob(*job, out);
    if (const auto *refusal = std::get_if<Refusal>(&command)) {
        sayOnError(refusal->message());
        if (refusal->usage)
            printTo(stderr, CommandLine::tr("Mehr dazu: zedazud --help") + u'\n');
        return 2;
    }
    if (std::holds_alternative<HelpRequest>(command))
        out.print(commandLineHelp());
    else if (std::holds_alternative<VersionRequest>(command))
        out.print(QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                QCoreApplication::applicationVersion()));
    return 0; // the window is not the command line's
}

} // namespace

int runCommandLine(const Command &command, bool outputClosed)
{
    Output out(outputClosed);
    int status = 0;
    try {
        status = carryOut(command, out);
    } catch (const std::bad_alloc &) {
        sayOnError(outOfMemoryReason());
        status = 1;
    }
    return out.reached() ? status : std::max(status, 1);
}
