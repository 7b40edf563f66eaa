#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

// A file written beside its target and renamed into place only once every
// byte is on the disk: a short or failed write, a failed flush or fsync
// keeps the old file whole and leaves no temporary one. Where the file
// system has unnamed temporary files, a killed write leaves nothing at all;
// elsewhere the temporary file has a name, which an interrupt, a terminate
// or a hang-up signal removes before the program ends.
//
// Write through it as through any device (QPdfWriter, QSvgGenerator,
// QImage::save, giflib's output); every write is checked, and the first
// failure is kept for commit() to report.
class CommitFile : public QIODevice
{
public:
    explicit CommitFile(const QString &target);
    ~CommitFile() override; // discards whatever was not committed
    CommitFile(const CommitFile &) = delete;
    CommitFile &operator=(const CommitFile &) = delete;

    // Creates the temporary file and opens the device for writing; false
    // with errorText() when it cannot.
    bool create();
    // Flushes, syncs and renames into place; false with errorText() when
    // any write failed before or any step fails now (the target stays).
    bool commit();
    // Gives up the temporary file; the target stays as it was.
    void discard();
    // Marks the write as failed for a reason of the caller's (a German
    // sentence), unless one is kept already; commit() then keeps the target.
    void fail(const QString &reason);

    // "Die Datei „…“ kann nicht geschrieben werden: <the reason>."
    QString errorText() const;

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override;

private:
    bool flushBuffer();
    bool writeAll(const char *data, qint64 length);
    bool failWith(int error);
    bool linkIntoPlace();
    bool writeInPlace();
    // Makes the temporary file under a fresh name beside the target with
    // make (false with errno when it cannot), trying another name where one
    // is taken; false with errno on any other failure.
    bool nameTemporary(const std::function<bool(const QByteArray &)> &make);

    QString target_;
    QByteArray finalPath_; // the target, or where a link to it points
    QByteArray tempPath_;  // empty while the temporary file has no name
    int fd_ = -1;
    int slot_ = -1; // the signal cleanup's entry for a named temporary file
    QByteArray buffer_;
    QString reason_;
};

// How a write ended, for every writer: the file whole on the disk, or not,
// with the German sentence that says why (path and reason). A write the
// user cancelled has none, and neither has one refused before it began
// (the writer's caller says why in its own words).
struct WriteResult
{
    enum class End { Written, Failed, Cancelled, Refused };
    End end = End::Written;
    QString error;

    static WriteResult failed(QString error) { return {End::Failed, std::move(error)}; }
    explicit operator bool() const { return end == End::Written; }
};

// The one way every writer writes a file: draw writes into the committed
// file, which is renamed into place if every byte of it reached the disk.
// Memory that draw cannot have fails the write, not the program.
WriteResult writeCommitted(const QString &path, const std::function<void(CommitFile &)> &draw);

// The system's reason for an errno value as a German sentence, for the
// messages of every write.
QString systemReason(int error);

// The sentence for memory that could not be had.
QString outOfMemoryReason();

// "Die Datei „path“ kann nicht geschrieben werden: reason" — the one form of
// every write's failure.
QString writeFailure(const QString &path, const QString &reason);
