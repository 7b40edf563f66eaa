#pragma once

#include <QDialog>

class QTextBrowser;

// The lesson's help in German: the theorem, why it holds, Hippocrates'
// lunes and how to use the window, with a picture the program draws itself.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    QString text() const;

private:
    QTextBrowser *browser_;
};
