#include "app/commandline.h"
#include "app/tfinter.h"
#include "app/windowscale.h"
#include "toolkit/application.h"
#include "toolkit/fontwarmup.h"
#include "toolkit/pngimage.h"
#include "toolkit/screenroom.h"
#include "toolkit/standardstreams.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

// The program's icon on the window (_NET_WM_ICON), for the task bar and the
// window switcher. It lives in resources of a static library, which must
// register them itself, from outside any namespace.
static QIcon lessonIcon()
{
    Q_INIT_RESOURCE(icons);
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        QFile png(QStringLiteral(":/icons/zedazud-%1.png").arg(size));
        if (png.open(QIODevice::ReadOnly))
            icon.addPixmap(QPixmap::fromImage(pngImage(png.readAll())));
    }
    return icon;
}

namespace {

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("zedazud"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEDAZUD_VERSION));
    QGuiApplication::setApplicationDisplayName(QCoreApplication::translate("Startup", "Satz des Thales"));
    // The menu entry the window belongs to: a desktop groups it with its
    // launcher (the entry's StartupWMClass is the window's class, "zedazud").
    QGuiApplication::setDesktopFileName(QStringLiteral("de.zedazud.Zedazud"));
}

// Without a window Qt's own notices are noise: only our messages reach the terminal.
void quietNotices(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Without a font that draws letters every letter of the window, the
// pictures and the sheets would be an empty box: said on the terminal,
// where the system's own font still shows it, and the run ends.
int noLetters()
{
    std::fputs(qPrintable(QCoreApplication::translate("Startup", "zedazud: Es ist keine Schrift zu finden, die "
                                                                "Buchstaben zeichnet; ohne sie wären alle Texte leere "
                                                                "Kästchen. Bitte eine Schrift installieren, etwa DejaVu "
                                                                "(Paket fonts-dejavu-core).")
                              + u'\n'),
               stderr);
    return 1;
}

// The command line draws without a window, so it needs no display. What
// it says, it says in the language installed here.
int runHeadless(int argc, char *argv[], const Command &command, Language language, bool outputClosed)
{
    qInstallMessageHandler(quietNotices);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    nameApplication();
    installFontSubstitutes();
    const LanguageTexts texts(language);
    if (std::holds_alternative<CommandLineJob>(command) && !lettersDrawable())
        return noLetters();
    return runCommandLine(command, outputClosed);
}

// The window needs a display; without one Qt would end with an abort and a
// core dump. Say so in the pupil's language and end politely instead.
constexpr char NoDisplay[] = QT_TRANSLATE_NOOP("Startup", "zedazud: Das Fenster kann nicht geöffnet werden: Es ist "
                                                        "keine Anzeige erreichbar (DISPLAY oder WAYLAND_DISPLAY "
                                                        "fehlt oder ist nicht erreichbar). Ohne Fenster arbeiten "
                                                        "--render, --animate und --worksheet; siehe zedazud --help.\n");

bool displayNamed()
{
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// While the window connects: a fatal word from Qt means no display could be
// reached (a DISPLAY that names no server, a platform that did not load).
// A handler has nothing but its type to go by: one for each edition.
template<std::size_t edition>
void startupNotices(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    std::fputs(earlyText(Editions[edition].language, "Startup", NoDisplay).toLocal8Bit().constData(), stderr);
    std::_Exit(1);
}

template<std::size_t... edition>
QtMessageHandler startupNoticesIn(Language language, std::index_sequence<edition...>)
{
    constexpr QtMessageHandler handlers[] = {startupNotices<edition>...};
    for (std::size_t i = 0; i < std::size(Editions); ++i) {
        if (Editions[i].language == language)
            return handlers[i];
    }
    return handlers[0];
}

// As the screen's own scaling would: fonts and lines drawn at the device's
// resolution, crisp at fractional factors too. The screen is measured
// before the application starts, which fixes the factor.
std::optional<WindowScale> scaleWindow(const WindowStart &start, Language language)
{
    const double asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1;
    const double screen = asked > 0 ? asked : 1;
    if (!start.scale && !start.fit && screen >= LeastScale)
        return std::nullopt;
    const WindowScale scaled = chooseWindowScale(start, TFInter::DesignSize, screenRoom(), screen, language);
    std::fputs(scaled.note.toLocal8Bit().constData(), stderr);
    qputenv("QT_SCALE_FACTOR", QByteArray::number(screen * scaled.scale));
    return scaled;
}

int runWindow(int argc, char *argv[], const WindowStart &start, Language language)
{
    const std::optional<WindowScale> scaled = scaleWindow(start, language);
    if (!displayNamed()) {
        std::fputs(earlyText(language, "Startup", NoDisplay).toLocal8Bit().constData(), stderr);
        return 1;
    }
    FontWarmUp fonts;
    qInstallMessageHandler(startupNoticesIn(language, std::make_index_sequence<std::size(Editions)>()));
    Application app(argc, argv, language);
    qInstallMessageHandler(nullptr);
    fonts.wait();
    if (!lettersDrawable())
        return noLetters();
    nameApplication();
    TFInter FInter;
    if (start.palette)
        FInter.lesson().setPalette(*start.palette);
    if (scaled && scaled->place)
        FInter.setGeometry(QRect(*scaled->place, TFInter::DesignSize));
    FInter.show();
    if (!start.figure.isEmpty())
        QTimer::singleShot(0, &FInter, [&FInter, &start] { FInter.openFigure(start.figure); });
    // Reading the icon's pictures waits until the window is on the screen.
    QTimer::singleShot(0, &app, [&app] { app.setWindowIcon(lessonIcon()); });
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    const ClosedStreams closed = reopenClosedStreams();
    // The language first, then the one reading of the command line, which
    // opens no file: each file is opened once, where its job runs.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Language language = languageAsked(arguments).value_or(desktopLanguage(QLocale::system().uiLanguages()));
    const Command command = readCommand(argc, argv);
    if (const auto *start = std::get_if<WindowStart>(&command))
        return runWindow(argc, argv, *start, language);
    return runHeadless(argc, argv, command, language, closed.output);
}
