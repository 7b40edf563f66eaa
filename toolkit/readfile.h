#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// What a name opened for reading turned out to be.
enum class FileKind { Regular, Folder, Pipe, Other };

// A file read whole: what it is, and its bytes up to one beyond the most
// asked for; error is the system's errno where opening or reading failed.
struct FileRead
{
    int error = 0;
    FileKind kind = FileKind::Other;
    qint64 size = 0; // a regular file's size on the disk
    bool read = false; // whether the bytes were read (accepted)
    QByteArray bytes;
};

// Opens path without waiting for a writer, asks accept whether a file of
// that kind and size is to be read, and reads it to its end (at most most
// + 1 bytes). What the name is is asked of the file opened, not of the name.
FileRead readWholeFile(const QString &path, qint64 most, const std::function<bool(FileKind, qint64)> &accept);
