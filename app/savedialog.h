#pragma once

#include <QFileDialog>

#include <optional>

class QCheckBox;
class Remembered;

// The dialog that asks where to save the drawing: one filter per kind of
// file, each with a name of its own (thales.png, thales.gif,
// arbeitsblatt.pdf …); a name without an extension gets the chosen
// filter's; it opens in the folder it was last left in, else the pictures
// folder, with the kind chosen last. Three of the filters write a
// worksheet with answers for one grade each. A name whose extension no kind
// has is answered with a German sentence, and the dialog stays open. Qt's
// own dialog, so it speaks the program's German; ask() prefers the
// desktop's own dialog where the desktop offers one.
class SaveDialog : public QFileDialog
{
    Q_OBJECT

public:
    // Where it opens, and the kind it offers first by its key ("png",
    // "png-figure", "worksheet-2" …); the pictures folder and PNG when empty.
    struct Start
    {
        QString folder;
        QString kind;
    };

    explicit SaveDialog(QWidget *parent = nullptr, const Start &start = {});

    // What is to be written where, once the dialog is accepted: the kind
    // comes from the chosen filter, or for a GIF from the name's extension.
    struct Choice
    {
        enum class What { Picture, Animation, Worksheet, Figure };
        What what = What::Picture;
        QString path;
        bool crop = false; // a picture cut to the figure
        int level = 0;     // a worksheet's grade
        QString kind;      // the key of the kind chosen
    };

    // Asks where to save: in the desktop's own file dialog where it offers
    // one (a GNOME or KDE desktop, a portal), else in this one, where the
    // last choice left it (or with the kind keyed by firstKind offered
    // first: "figure" where the figure itself is to be saved); the folder
    // and kind chosen are remembered. Nothing when the user cancels.
    static std::optional<Choice> ask(QWidget *parent, Remembered &remembered, const QString &firstKind = {});

    // The folder it opens in: the user's pictures folder, or home without one.
    static QString startFolder();

    Choice choice() const;

    // The grade of the worksheet chosen, or none for the drawing.
    std::optional<int> worksheetLevel() const;
    // Whether a picture is cut to the figure ("Nur die Figur").
    bool crop() const;

    // The sentence for a name whose extension no kind of file has.
    // Why a name does not fit the kind chosen (its filter): no kind's
    // extension, or another kind's.
    static QString refusalText(const QString &filter, const QString &path);
    static QString unknownKindText(const QString &name);

    // The desktop's dialog has no room for the cut-out box: there the
    // cut-out pictures are kinds of their own.
    static QStringList desktopFilters();
    // What a name chosen under one of those filters writes; nothing when
    // its extension fits no kind. A name without one gets the kind's.
    static std::optional<Choice> desktopChoice(const QString &filter, const QString &path);

protected:
    void accept() override;

private:
    void offerKind(const QString &filter);

    QCheckBox *crop_;
};
