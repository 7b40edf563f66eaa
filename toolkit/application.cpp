#include "toolkit/application.h"

#include "toolkit/canvas.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPainterPath>
#include <QSettings>
#include <QWidget>

#include <exception>

namespace {

// The words of this file, for the translation.
class Errors
{
    Q_DECLARE_TR_FUNCTIONS(Errors)
};

} // namespace

Application::Application(int &argc, char **argv, Language language)
    : QApplication(argc, argv)
    , texts_(language)
{
    installFontSubstitutes();
    // Qt's file dialog keeps its history in a file of Qt's own (QtProject.conf)
    // that every Qt program shares; the program keeps what it remembers in
    // its own file, so Qt's has nowhere to be written.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    handler_ = [](const QString &message) {
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), message);
    };
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Stays false when the receiver throws, so the event then counts as not handled.
    bool handled = false;
    // The exception ends here and does not unwind through Qt's event loop.
    if (const std::optional<QString> failure = failureOf([&] { handled = QApplication::notify(receiver, event); }))
        showException(*failure);
    return handled;
}

std::optional<QString> failureOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return Errors::tr("Unbekannter Fehler");
    }
    return std::nullopt;
}

void Application::setExceptionHandler(ExceptionHandler handler)
{
    handler_ = std::move(handler);
}

void Application::showException(const QString &message)
{
    // An empty handler drops the message silently.
    if (handler_)
        handler_(message);
}

void showError(const QString &message)
{
    if (auto *application = qobject_cast<Application *>(QCoreApplication::instance()))
        application->showException(message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

void showNote(QWidget *parent, bool warning, const QString &title, const QString &text, const QString &name)
{
    auto *box = new QMessageBox(warning ? QMessageBox::Warning : QMessageBox::Information, title, text,
                                QMessageBox::Ok, parent);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void installFontSubstitutes()
{
    // The fonts a program brings in a folder beside it, where the system has
    // none of them (the Windows edition brings DejaVu).
    const QDir brought(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString &file : brought.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(brought.filePath(file));
    QFont::insertSubstitution(DesignFontName, QStringLiteral("DejaVu Sans"));
    // The controls' letters ask for slight hinting, as the figure's do:
    // Windows hints them fully otherwise, a pixel wider here and there than
    // the design's places hold.
    QFont font = QGuiApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QGuiApplication::setFont(font);
}

bool lettersDrawable()
{
    // Where Qt finds no font it draws every letter as the same box: the
    // outlines of two letters as unlike as A and O then agree.
    const QFont font(DesignFontName);
    QPainterPath a, o;
    a.addText(0, 0, font, QStringLiteral("A"));
    o.addText(0, 0, font, QStringLiteral("O"));
    return a != o;
}

void shareColumnWidth(QWidget *column)
{
    for (QWidget *control : column->findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractButton *>(control) || qobject_cast<QComboBox *>(control)
            || qobject_cast<QLineEdit *>(control))
            control->setSizePolicy(QSizePolicy::Ignored, control->sizePolicy().verticalPolicy());
    }
}

void applyFontHeights(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    // findChildren leaves out the root itself.
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        const QVariant height = widget->property("fontHeight");
        // Without the property a widget keeps the font it has.
        if (!height.isValid())
            continue;
        QFont font = widget->font();
        font.setPixelSize(height.toInt());
        widget->setFont(font);
    }
}

void layOutNow(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        // A parent's layout sets the sizes its children then divide up, hence the order from the
        // root down.
        if (QLayout *layout = widget->layout())
            layout->activate();
    }
}
