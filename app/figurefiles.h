#pragma once

#include "interact/figurefile.h"
#include "toolkit/commitfile.h"

#include <QString>

#include <variant>

// Where a figure's file may come from: the window opens regular files
// only; a teacher's script may also hand the command line a pipe
// (/dev/stdin, <(…)), which is read to its end once.
enum class FigureSource { Window, CommandLine };

// The figure in the file at path, or the German sentence that names the
// file and says why it holds none (not there, a folder, a device or a
// socket, not readable, too large, not a figure of ours, a name that would
// read another file …). Opening never waits: a named pipe nobody writes to
// is empty at once.
std::variant<FigureFile, QString> readFigureFile(const QString &path,
                                                 FigureSource source = FigureSource::Window);

// Writes the figure through the writer that never loses an old file.
WriteResult writeFigureFile(const QString &path, const FigureFile &figure);
