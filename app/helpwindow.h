#pragma once

#include "model/options.h"

#include <QDialog>

class LessonController;
class QTextBrowser;

// The lesson's help: the theorem, why it holds, Hippocrates' lunes and how
// to use the window, with pictures the program draws itself in the colours
// the lesson shows, and named by them.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(const LessonController &lesson, QWidget *parent = nullptr);

    QString text() const;
    void showPalette(FigurePalette palette);

private:
    QTextBrowser *browser_;
};
