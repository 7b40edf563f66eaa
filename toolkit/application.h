#pragma once

#include "toolkit/language.h"

#include <QApplication>

#include <functional>
#include <optional>

// The application object. An exception that escapes an event handler is
// caught here, at the event boundary, and shown to the user; the window
// stays open. Tests replace the message box with a recorder.
class Application : public QApplication
{
    Q_OBJECT

public:
    using ExceptionHandler = std::function<void(const QString &message)>;

    // The window speaks language; Qt's own dialogs do too.
    Application(int &argc, char **argv, Language language = Language::German);

    bool notify(QObject *receiver, QEvent *event) override;

    void setExceptionHandler(ExceptionHandler handler);
    void showException(const QString &message);

private:
    ExceptionHandler handler_;
    LanguageTexts texts_;
};

// The message of an exception that escapes work, the same as the event
// boundary shows; none when work ends normally. For work that must be
// followed by more whatever happens in it.
std::optional<QString> failureOf(const std::function<void()> &work);

// Shows a message as an exception that reached the event boundary is shown
// (a message box, or the tests' recorder); without the application object,
// on standard error.
void showError(const QString &message);

// A note over parent that leaves the lesson going: not modal, gone when
// closed; name is its object name, for tests and screen readers.
void showNote(QWidget *parent, bool warning, const QString &title, const QString &text, const QString &name);


// Makes the design's font "Verdana" resolve to a free font of the same
// family (DejaVu Sans, Bitstream Vera's successor) on every machine.
void installFontSubstitutes();

// Whether the lesson's font (or what stands in for it) draws letters: with
// no font at all every letter would be an empty box. Asked once the
// application runs.
bool lettersDrawable();

// Gives every widget below root whose design sets a "fontHeight" property
// its font at that character height in pixels (the design counts pixels).
void applyFontHeights(QWidget *root);

// The buttons, lists and fields of a column share its width, whatever their
// captions would like: the column's contents scroll up and down, never
// sideways.
void shareColumnWidth(QWidget *column);

// Lays out the whole tree before the window is shown, parents first, so
// that its first paint already sees the final sizes.
void layOutNow(QWidget *root);
