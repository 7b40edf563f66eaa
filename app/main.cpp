#include "app/commandline.h"
#include "app/tfinter.h"
#include "toolkit/application.h"
#include "toolkit/fontwarmup.h"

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
    const std::optional<WindowStart> start = windowStart(argc, argv);
    if (!start)
        return runHeadless(argc, argv);
    // As the screen's own scaling would: fonts and lines drawn at the
    // device's resolution, crisp at fractional factors too.
    if (start->scale) {
        const double screen = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1;
        qputenv("QT_SCALE_FACTOR", QByteArray::number((screen > 0 ? screen : 1) * *start->scale));
    }

    FontWarmUp fonts;
    Application app(argc, argv);
    fonts.wait();
    nameApplication();
    TFInter FInter;
    FInter.show();
    return app.exec();
}
