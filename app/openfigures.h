#pragma once

#include <QObject>
#include <QString>

class FigureDocument;
class LessonController;
class QMenu;
class QWidget;
class Remembered;

// How the window opens figures: the dialog of Ctrl+O, a file dropped onto
// the window, the menu of recent figures (Ctrl+Shift+O, or the window's
// context menu outside the drawing area) and a file named on the command
// line. Each opening is one step of the lesson; a file that holds no
// figure is told in a message box and the lesson stays as it was. Every
// figure opened or saved joins the recent ones.
class OpenFigures : public QObject
{
    Q_OBJECT

public:
    OpenFigures(QWidget *window, LessonController &lesson, Remembered &remembered, FigureDocument &document);

    bool open(const QString &path);
    void openWithDialog();
    // A figure just saved at path.
    void saved(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The menu of recent figures, built anew from what is remembered.
    QMenu *recentMenu();
    void showRecentMenu(const QPoint &at);

    QWidget *window_;
    LessonController &lesson_;
    Remembered &remembered_;
    FigureDocument &document_;
    QMenu *menu_;
};
