#pragma once

#include <QByteArray>
#include <QLocale>
#include <QtGlobal>

// The tests read the German edition, whatever language the machine speaks,
// and so does every program they start; a test of the English edition asks
// for it by --lang or by a language of its own.
inline void readTheGermanEdition()
{
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
#ifdef Q_OS_WIN
    // Windows takes its locale from its own settings, not from LC_ALL.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
#endif
}
