#pragma once

#include <QFileDialog>

// The dialog that asks where to save the drawing: one filter per format,
// a name without an extension gets the chosen filter's, and it opens in
// the pictures folder. Qt's own dialog, so it speaks the program's German
// on every desktop.
// The filter that writes a worksheet with answers instead of the drawing.
inline constexpr char WorksheetFilter[] = "Arbeitsblatt mit Lösungen (*.pdf)";

class SaveDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit SaveDialog(QWidget *parent = nullptr);

    // The folder it opens in: the user's pictures folder, or home without one.
    static QString startFolder();
};
