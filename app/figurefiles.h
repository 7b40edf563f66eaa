#pragma once

#include "interact/figurefile.h"
#include "toolkit/commitfile.h"

#include <QString>

#include <variant>

// The figure in the file at path, or the German sentence that names the
// file and says why it holds none (not there, a folder, not readable, too
// large, not a figure of ours, a name that would read another file …).
std::variant<FigureFile, QString> readFigureFile(const QString &path);

// Writes the figure through the writer that never loses an old file.
WriteResult writeFigureFile(const QString &path, const FigureFile &figure);
