#include "app/commandline.h"
#include "app/tfinter.h"
#include "toolkit/application.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("zedazud"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEDAZUD_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Satz des Thales"));
}

// Without a window Qt's own notices are noise: only our messages reach the terminal.
void quietNotices(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The command line draws without a window, so it needs no display.
int runHeadless(int argc, char *argv[])
{
    qInstallMessageHandler(quietNotices);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    nameApplication();
    installFontSubstitutes();
    return runCommandLine(app.arguments());
}

} // namespace

int main(int argc, char *argv[])
{
    if (hasCommandLine(argc, argv))
        return runHeadless(argc, argv);

    Application app(argc, argv);
    nameApplication();
    TFInter FInter;
    FInter.show();
    return app.exec();
}
