/*
 * Drives the program's dialogs with real key and mouse events and checks the static helpers of
 * SaveDialog on plain strings. A modal dialog blocks the call that opens it, so those tests first
 * queue a QTimer::singleShot whose callback finds the dialog through activeModalWidget, looks at
 * it and closes it; the locals it captures are read once the blocked call returns. Expected kinds
 * pass through built(), so one table serves builds with and without Qt SVG. Files and folders the
 * tests make live in a QTemporaryDir.
 */
#include "window_fixture.h"

#include "app/about.h"
#include "app/savedialog.h"
#include "toolkit/filedialogs.h"
#include "toolkit/spinedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QListView>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

namespace {

// The kinds a build writes: one without Qt SVG (the Windows edition's)
// offers no SVG.
QStringList built(QStringList kinds)
{
#ifndef ZEDAZUD_HAVE_SVG
    // Case is ignored because the lists hold both filters such as "SVG-Zeichnung (*.svg)" and file
    // names such as "thales.svg". The list is a by-value copy, so the caller's own stays whole.
    kinds.removeIf([](const QString &kind) { return kind.contains(QLatin1String("svg"), Qt::CaseInsensitive); });
#endif
    return kinds;
}

// Puts the name in a list of one and asks whether it survives the filter above. Without Qt SVG
// "thales.svg" gives false and "thales.png" still true; the table loops use this to skip rows.
bool built(const char *name)
{
    return !built(QStringList{QString::fromUtf8(name)}).isEmpty();
}

// Gathers the captions with the mnemonic mark & removed, so that "&Speichern" compares equal to
// "Speichern". Callers look texts up with contains and so do not depend on the order in which
// findChildren returns the buttons.
QStringList buttonTexts(QWidget *dialog)
{
    QStringList texts;
    for (const QPushButton *button : dialog->findChildren<QPushButton *>())
        texts << button->text().remove(u'&');
    return texts;
}

// The test asks for standard buttons by their enum values, so their captions come from Qt: finding
// "Speichern" and "Abbrechen" shows that German translations are in force. Neither dialog has to
// be shown, since the child widgets exist once it is constructed.
TEST(Dialogs, QtsOwnDialogsSpeakGerman)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Zeichnung speichern"), QStringLiteral("x"),
                    QMessageBox::Save | QMessageBox::Cancel);
    EXPECT_TRUE(buttonTexts(&box).contains("Speichern")) << buttonTexts(&box).join(u'|').toStdString();
    EXPECT_TRUE(buttonTexts(&box).contains("Abbrechen"));

    SaveDialog dialog;
    EXPECT_TRUE(buttonTexts(&dialog).contains("Speichern")) << buttonTexts(&dialog).join(u'|').toStdString();
    EXPECT_TRUE(buttonTexts(&dialog).contains("Abbrechen"));
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels << label->text().remove(u'&');
    EXPECT_TRUE(labels.contains("Suchen in:")) << labels.join(u'|').toStdString();
}

// Two folders, alpha (with a file in it) and beta, in a dialog that shows
// them; what is on the disk afterwards.
struct TwoFolders
{
    // Created before the constructor body runs and removed with its contents when the struct goes
    // out of scope.
    QTemporaryDir root;
    // Uses EXPECT_TRUE for the file because the ASSERT macros return from the function, which a
    // constructor does not allow.
    TwoFolders()
    {
        QDir(root.path()).mkpath(QStringLiteral("alpha"));
        QDir(root.path()).mkpath(QStringLiteral("beta"));
        QFile work(root.filePath(QStringLiteral("alpha/arbeit.zedazud")));
        EXPECT_TRUE(work.open(QIODevice::WriteOnly));
    }
    bool untouched() const
    {
        // The count of two entries catches what the three named checks would miss, such as a
        // folder renamed or a copy made beside them. It also means this has to be asked before the
        // test creates gamma, which would make three.
        return QFileInfo(root.filePath(QStringLiteral("alpha/arbeit.zedazud"))).isFile()
               && QFileInfo(root.filePath(QStringLiteral("beta"))).isDir()
               && !QFileInfo::exists(root.filePath(QStringLiteral("beta/alpha")))
               && QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size() == 2;
    }
};

// Every file dialog the program shows opens and saves and changes nothing
// else on the disk: a drop of alpha onto beta, F2 and Delete leave both
// folders as they were, and no question about deleting comes up. The save
// dialog still makes a new folder, named first.
TEST(Dialogs, TheFileDialogsMoveRenameAndDeleteNothing)
{
    TwoFolders disk;
    QFileDialog open(nullptr, QStringLiteral("Figur öffnen"), disk.root.path());
    keepFilesAsTheyAre(open, false);
    SaveDialog save(nullptr, {disk.root.path(), {}});
    // The cast gives both entries of the braced list the same pointer type, without which the loop
    // would not compile.
    for (QFileDialog *dialog : {&open, static_cast<QFileDialog *>(&save)}) {
        dialog->setDirectory(disk.root.path());
        dialog->show();
        // Model and list are child widgets and objects of Qt's own dialog, found by type and by
        // the object name Qt gives the list. The assertion below stops the test before either null
        // pointer could be used.
        auto *model = dialog->findChild<QFileSystemModel *>();
        auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
        ASSERT_TRUE(model && list);
        QModelIndex alpha, beta;
        // QFileSystemModel reads folders in the background, so the indexes are asked for again
        // until both are valid. The assignments inside the condition leave the last result in
        // alpha and beta for the steps below.
        QTRY_VERIFY((alpha = model->index(disk.root.filePath(QStringLiteral("alpha")))).isValid()
                    && (beta = model->index(disk.root.filePath(QStringLiteral("beta")))).isValid());
        // An item without the editable flag cannot be renamed in place, and one without the drop
        // flag takes no drop from the view.
        EXPECT_FALSE(model->flags(alpha) & (Qt::ItemIsEditable | Qt::ItemIsDropEnabled));
        EXPECT_FALSE(model->flags(beta) & Qt::ItemIsDropEnabled);
        EXPECT_FALSE(list->dragEnabled());

        QMimeData dragged;
        dragged.setUrls({QUrl::fromLocalFile(disk.root.filePath(QStringLiteral("alpha")))});
        // Calls the model directly, past the view and its drag settings, so the model itself has
        // to refuse the move. Row and column -1 with beta as parent mean a drop onto beta itself;
        // a move carried out would show up as beta/alpha in untouched().
        model->dropMimeData(&dragged, Qt::MoveAction, -1, -1, beta);
        list->setCurrentIndex(alpha);
        QTest::keyClick(list, Qt::Key_F2);
        // A rename in place would put a line edit inside the list's viewport. One that exists but
        // is hidden does no harm, so visibility is what counts.
        for (const QLineEdit *editor : list->viewport()->findChildren<QLineEdit *>())
            EXPECT_FALSE(editor->isVisible()) << "no rename";
        bool asked = false;
        // Queued before Delete is pressed, because a question would block that key press. The
        // callback answers Yes, so a deletion that was on offer would really happen and
        // untouched() would see it too.
        QTimer::singleShot(200, [&] {
            if (auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                asked = true;
                question->button(QMessageBox::Yes) ? question->button(QMessageBox::Yes)->click() : question->accept();
            }
        });
        QTest::keyClick(list, Qt::Key_Delete);
        // Longer than the timer's 200 ms, so the callback has run before asked is read and before
        // that variable goes out of scope.
        QTest::qWait(300);
        EXPECT_FALSE(asked) << "no question about deleting";
        EXPECT_TRUE(disk.untouched());
        dialog->hide();
    }

    // The save dialog's own new folder: the name asked, the folder made and shown.
    auto *newFolder = save.findChild<QToolButton *>(QStringLiteral("neuerOrdner"));
    ASSERT_NE(newFolder, nullptr);
    // The button belongs to the save dialog alone; the open dialog must not have it.
    EXPECT_EQ(open.findChild<QToolButton *>(QStringLiteral("neuerOrdner")), nullptr);
    save.show();
    // The click below blocks while the name is asked, so the answer is queued first. If no input
    // dialog comes up the callback does nothing, and the check for the folder gamma fails.
    QTimer::singleShot(100, [] {
        if (auto *ask = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            ask->setTextValue(QStringLiteral("gamma"));
            ask->accept();
        }
    });
    newFolder->click();
    EXPECT_TRUE(QFileInfo(disk.root.filePath(QStringLiteral("gamma"))).isDir());
    // Making the folder also takes the dialog into it.
    EXPECT_EQ(save.directory().absolutePath(), QDir(disk.root.filePath(QStringLiteral("gamma"))).absolutePath());
}

// Ctrl+O in the window opens a dialog that changes nothing on the disk.
TEST_F(WindowTest, TheWindowsOpenDialogIsReadOnly)
{
    // Two flags tell the failures apart: seen stays false when no file dialog came up, readOnly
    // when one came up that could change files.
    bool readOnly = false, seen = false;
    QTimer::singleShot(200, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            seen = true;
            readOnly = dialog->testOption(QFileDialog::ReadOnly) && !dialog->findChild<QListView *>()->dragEnabled();
            // Closes the dialog so that the blocked key press below can return.
            dialog->reject();
        }
    });
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(readOnly);
}

// Walks the type box from the first kind to the last with the Down key and checks what the dialog
// offers at each stop, then walks back to the PDF picture to save under a bare name.
TEST(Dialogs, EachKindOfFileHasItsFilterItsNameAndItsSuffix)
{
    SaveDialog dialog;
    const QStringList kinds{"PNG-Bild (*.png)",
                            "SVG-Zeichnung (*.svg)",
                            "PDF-Dokument (*.pdf)",
                            "Animation (GIF) (*.gif)",
                            "Arbeitsblatt mit Lösungen, Klasse 7–8: Thales (*.pdf)",
                            "Arbeitsblatt mit Lösungen, Klasse 8–9: Katheten und Winkel (*.pdf)",
                            "Arbeitsblatt mit Lösungen, Klasse 9–10: Möndchen (*.pdf)",
                            "Figur zum Wiederöffnen (*.zedazud)"};
    EXPECT_EQ(dialog.nameFilters(), built(kinds));
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(SaveDialog::startFolder()).absolutePath());
    // These are the object names Qt gives the name field and the type box in its own dialog.
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *filter = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    ASSERT_TRUE(name && filter);

    // The offered name follows the kind; the worksheets say their grade.
    const struct
    {
        const char *name;
        // The rows stand in the order of the filters above, since the loop moves one filter down
        // for each row it checks. An empty level means that the kind is no worksheet.
        std::optional<int> level;
    } offered[] = {{"thales.png", {}},       {"thales.svg", {}},       {"thales.pdf", {}}, {"thales.gif", {}},
                   {"arbeitsblatt.pdf", 1}, {"arbeitsblatt.pdf", 2}, {"arbeitsblatt.pdf", 3}, {"figur.zedazud", {}}};
    auto *crop = dialog.findChild<QCheckBox *>(QStringLiteral("crop"));
    ASSERT_NE(crop, nullptr);
    // Ticked once and left so: the loop then shows that crop() depends on the kind as well as on
    // the box. It is true for thales.png and false for thales.gif and figur.zedazud.
    crop->setChecked(true);
    for (const auto &kind : offered) {
        // Skipping the row skips the Down key too. The box has no such entry in that build, so row
        // and filter stay in step.
        if (!built(kind.name))
            continue;
        EXPECT_EQ(name->text(), kind.name);
        EXPECT_EQ(dialog.worksheetLevel(), kind.level) << kind.name;
        // The cut-out is a picture's: not an animation's or a worksheet's.
        EXPECT_EQ(dialog.crop(), QString::fromLatin1(kind.name).startsWith("thales.")
                                     && !QString::fromLatin1(kind.name).endsWith(".gif"))
            << kind.name;
        QTest::keyClick(filter, Qt::Key_Down);
    }

    // A name typed without an extension gets the chosen kind's.
    while (filter->currentIndex() > built(kinds).indexOf(QStringLiteral("PDF-Dokument (*.pdf)")))
        QTest::keyClick(filter, Qt::Key_Up);
    // The Up keys have stopped at the PDF picture, index 2 with SVG and 1 without. The worksheets
    // share its suffix but come later in the list.
    EXPECT_EQ(dialog.defaultSuffix(), "pdf");
    QTemporaryDir folder;
    // An empty folder, so no existing zeichnung.pdf can bring up a question about overwriting.
    dialog.setDirectory(folder.path());
    name->setText(QStringLiteral("zeichnung"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedFiles(), QStringList(folder.filePath("zeichnung.pdf")));
}

// The desktop's own dialog has only filters: the cut-out pictures are kinds
// of their own there, and a name typed without an extension gets its kind's.
TEST(Dialogs, TheDesktopsDialogOffersTheCutOutsAsKindsOfTheirOwn)
{
    // Eleven kinds against the eight of the program's own dialog: the three cut-outs come on top,
    // as there is no box to tick.
    EXPECT_EQ(SaveDialog::desktopFilters(),
              built({"PNG-Bild (*.png)", "SVG-Zeichnung (*.svg)", "PDF-Dokument (*.pdf)",
                           "PNG-Bild, nur die Figur (*.png)", "SVG-Zeichnung, nur die Figur (*.svg)",
                           "PDF-Dokument, nur die Figur (*.pdf)", "Animation (GIF) (*.gif)",
                           "Arbeitsblatt mit Lösungen, Klasse 7–8: Thales (*.pdf)",
                           "Arbeitsblatt mit Lösungen, Klasse 8–9: Katheten und Winkel (*.pdf)",
                           "Arbeitsblatt mit Lösungen, Klasse 9–10: Möndchen (*.pdf)",
                           "Figur zum Wiederöffnen (*.zedazud)"}));
    using What = SaveDialog::Choice::What;
    // Each row gives a filter and a typed name, then the expected choice. Where what is empty, the
    // path, crop and level after it are not compared. The level is 0 for all but worksheets;
    // "/t/b.PDF" shows that an ending in capitals counts and is kept as typed.
    const struct
    {
        const char *filter;
        const char *typed;
        std::optional<What> what; // none: the name is answered and asked again
        const char *path;
        bool crop;
        int level;
    } cases[] = {
        {"PNG-Bild (*.png)", "/t/bild", What::Picture, "/t/bild.png", false, 0},
        {"PNG-Bild, nur die Figur (*.png)", "/t/bild", What::Picture, "/t/bild.png", true, 0},
        {"SVG-Zeichnung, nur die Figur (*.svg)", "/t/bild.svg", What::Picture, "/t/bild.svg", true, 0},
        {"PDF-Dokument, nur die Figur (*.pdf)", "/t/b.PDF", What::Picture, "/t/b.PDF", true, 0},
        // The kind chosen decides: a name of another kind's is answered.
        {"PNG-Bild (*.png)", "/t/bild.svg", {}, "", false, 0},
        {"PNG-Bild, nur die Figur (*.png)", "/t/film.gif", {}, "", false, 0},
        {"Figur zum Wiederöffnen (*.zedazud)", "/t/stunde.pdf", {}, "", false, 0},
        {"Animation (GIF) (*.gif)", "/t/film", What::Animation, "/t/film.gif", false, 0},
        {"Arbeitsblatt mit Lösungen, Klasse 8–9: Katheten und Winkel (*.pdf)", "/t/blatt", What::Worksheet,
         "/t/blatt.pdf", false, 2},
        {"Arbeitsblatt mit Lösungen, Klasse 9–10: Möndchen (*.pdf)", "/t/blatt.png", {}, "", false, 0},
        {"Figur zum Wiederöffnen (*.zedazud)", "/t/stunde", What::Figure, "/t/stunde.zedazud", false, 0},
        {"PNG-Bild (*.png)", "/t/stunde.zedazud", {}, "", false, 0},
        {"PNG-Bild (*.png)", "/t/bild.jpg", {}, "", false, 0},
        {"Bilder (*.jpg)", "/t/bild.png", {}, "", false, 0},
    };
    for (const auto &c : cases) {
        // Judged by the filter alone: "/t/bild.svg" under the PNG filter runs in both builds and
        // is refused in both.
        if (!built(c.filter))
            continue;
        const auto chosen = SaveDialog::desktopChoice(QString::fromUtf8(c.filter), QString::fromUtf8(c.typed));
        // Has to be an ASSERT: below, both optionals are dereferenced, which needs them to agree
        // on holding a value.
        ASSERT_EQ(chosen.has_value(), c.what.has_value()) << c.filter << " " << c.typed;
        if (!chosen)
            continue;
        EXPECT_EQ(chosen->what, *c.what) << c.typed;
        EXPECT_EQ(chosen->path, c.path);
        EXPECT_EQ(chosen->crop, c.crop) << c.filter << " " << c.typed;
        EXPECT_EQ(chosen->level, c.level) << c.typed;
    }
}

// A name of another kind than the one chosen is answered with the kind
// chosen, never written in another format.
TEST(Dialogs, ANameOfAnotherKindIsAnsweredNotWrittenAsThatKind)
{
    // There are two answers. An ending that belongs to another kind is told together with the kind
    // chosen; an ending of no kind, like .jpg below, gets a different sentence. Both quote the
    // file name without its folder.
    EXPECT_EQ(SaveDialog::refusalText(QStringLiteral("Figur zum Wiederöffnen (*.zedazud)"), QStringLiteral("/t/stunde.pdf")),
              QStringLiteral("„stunde.pdf“ hat die Endung einer anderen Art als der gewählten, „Figur zum Wiederöffnen "
                             "(*.zedazud)“. Wähle die Art, die zur Endung passt, oder ändere die Endung."));
    EXPECT_TRUE(SaveDialog::refusalText(QStringLiteral("PNG-Bild (*.png)"), QStringLiteral("/t/bild.jpg"))
                    .startsWith(QStringLiteral("„bild.jpg“ hat keine Endung, die zedazud schreiben kann.")));
}

// A name no kind of file has: a whole German sentence naming every kind,
// and the dialog stays open for another name.
TEST(Dialogs, AnUnknownExtensionIsExplainedAndTheDialogStaysOpen)
{
    QWidget parent;
    // Declared after its parent and so destroyed before it, which keeps the parent from deleting a
    // dialog that lives on the stack.
    SaveDialog dialog(&parent);
    QTemporaryDir folder;
    dialog.setDirectory(folder.path());
    dialog.show();
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    name->setText(QStringLiteral("test.jpg"));
    QString said;
    // With a delay of 0 the callback runs as soon as an event loop does, here the message box's
    // own, opened by the Return key below. If no box appears, said stays empty and the checks on
    // it fail.
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            said = box->text();
            box->accept();
        }
    });
    QTest::keyClick(name, Qt::Key_Return);
    for (const char *kind : {"PNG-Bild (.png)", "SVG-Zeichnung (.svg)", "PDF-Dokument (.pdf)", "GIF (.gif)",
                             "Arbeitsblatt mit Lösungen als PDF (.pdf)", "„test.jpg“"})
        EXPECT_TRUE(said.contains(QString::fromUtf8(kind))) << kind << ": " << said.toStdString();
    EXPECT_TRUE(said.endsWith(u'.'));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// Opens the box through showAbout and closes it from a queued callback with Escape, as a user
// would.
TEST(Dialogs, EscapeClosesTheAboutBox)
{
    QWidget parent;
    bool closedByEscape = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Inside the lambda this leaves the callback, not the test; closedByEscape then stays
        // false.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Über zedazud");
        QTest::keyClick(box, Qt::Key_Escape);
        closedByEscape = !box->isVisible();
        if (!closedByEscape)
            box->done(0); // so the test ends either way
    });
    // Returns once the box is closed, so the flag is set by the time it is read.
    showAbout(&parent);
    EXPECT_TRUE(closedByEscape);
}

// Steps the value once by key and once by mouse, since either way of stepping could leave the
// number selected.
TEST(Dialogs, ASpinEditStepLeavesItsNumberUnselected)
{
    QWidget window;
    auto *edit = new SpinEdit(&window);
    edit->setRange(1, 50);
    edit->resize(40, 19);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    // Four pixels in from the top right corner, at (36, 4) in a field 40 wide, which is on the up
    // button.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, 4));
    // The range starts at 1, the Up key makes it 2 and the click 3, so this also proves that both
    // steps arrived.
    EXPECT_EQ(edit->value(), 3);
    EXPECT_TRUE(edit->findChild<QLineEdit *>()->selectedText().isEmpty());
}

} // namespace
