#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The built program run with arguments: its exit status and what it printed.
struct ProgramRun
{
    int status = -1;
    QString out;
    QString err;
};

inline ProgramRun zedazud(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(ZEDAZUD_BINARY), arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}
