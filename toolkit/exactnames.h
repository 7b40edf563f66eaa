#pragma once

#include <QString>
#include <QtGlobal>

// Qt shows a file name whose bytes are no valid text in the system's
// encoding with U+FFFD for each such byte; given back, that text opens or
// writes a file of other bytes. A path is exact when it stands for the
// bytes it is opened or written under: none of its folders holds an entry
// that shows as one of its parts under other bytes.
bool isExactFileName(const QString &path);
// The first part of the path (a folder's name or the file's) that is not
// exact; empty where the path is.
QString inexactPart(const QString &path);

// The sentence for a name that is not exact (%1), in the context
// "FileNames", and the same translated with the name.
inline constexpr const char *InexactNameSource =
    QT_TRANSLATE_NOOP("FileNames", "„%1“ ist kein gültiger Name in der Zeichenkodierung des Systems; eine Datei würde "
                                   "unter einem anderen Namen geschrieben oder gelesen. Bitte einen Namen aus gültigen "
                                   "Zeichen wählen.");
QString inexactNameText(const QString &name);
