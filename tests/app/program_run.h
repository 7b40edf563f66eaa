#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The built program run with arguments: its exit status and what it printed.
struct ProgramRun
{
    int status = -1;
    QString out;
    QString err;
};

// A program that does not start, or does not end within two minutes, is a
// failed test, and its status is -1.
// Given input, the program reads it through a pipe on its standard input.
// The program is the one built, or a copy of it elsewhere.
inline ProgramRun zedazud(const QStringList &arguments, const QByteArray *input = nullptr,
                          const QString &program = QStringLiteral(ZEDAZUD_BINARY))
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(60000)) {
        ADD_FAILURE() << "zedazud did not start: " << process.errorString().toStdString();
        return {};
    }
    if (input) {
        process.write(*input);
        process.closeWriteChannel();
    }
    if (!process.waitForFinished(120000)) {
        ADD_FAILURE() << "zedazud did not end within two minutes";
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Bad input: status 2, the answer starts with the program's name, and
// nothing is written. OUT in the arguments stands for a file in a new folder.
inline void expectRefused(const char *why, QStringList arguments)
{
    QTemporaryDir folder;
    arguments.replaceInStrings(QStringLiteral("OUT"), folder.filePath(QStringLiteral("x")));
    const ProgramRun run = zedazud(arguments);
    EXPECT_EQ(run.status, 2) << why;
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("zedazud: "))) << why << ": " << run.err.toStdString();
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << why;
}
