#pragma once

#include <QFileDialog>

#include <optional>

class QCheckBox;

// The dialog that asks where to save the drawing: one filter per kind of
// file, each with a name of its own (thales.png, thales.gif,
// arbeitsblatt.pdf …); a name without an extension gets the chosen
// filter's; it opens in the pictures folder. Three of the filters write a
// worksheet with answers for one grade each. A name whose extension no kind
// has is answered with a German sentence, and the dialog stays open. Qt's
// own dialog, so it speaks the program's German on every desktop.
class SaveDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit SaveDialog(QWidget *parent = nullptr);

    // The folder it opens in: the user's pictures folder, or home without one.
    static QString startFolder();

    // What is to be written where, once the dialog is accepted: the kind
    // comes from the chosen filter, or for a GIF from the name's extension.
    struct Choice
    {
        enum class What { Picture, Animation, Worksheet };
        What what = What::Picture;
        QString path;
        bool crop = false; // a picture cut to the figure
        int level = 0;     // a worksheet's grade
    };
    Choice choice() const;

    // The grade of the worksheet chosen, or none for the drawing.
    std::optional<int> worksheetLevel() const;
    // Whether a picture is cut to the figure ("Nur die Figur").
    bool crop() const;

    // The sentence for a name whose extension no kind of file has.
    static QString unknownKindText(const QString &name);

protected:
    void accept() override;

private:
    QCheckBox *crop_;
};
