#pragma once

#include <QByteArray>
#include <QtGlobal>

// The tests read the German edition, whatever language the machine speaks,
// and so does every program they start; a test of the English edition asks
// for it by --lang or by a language of its own.
inline void readTheGermanEdition()
{
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
}
