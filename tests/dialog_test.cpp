/*
 * Checks the dialogs and a spin field from outside, by reading their child widgets and sending
 * them key presses and mouse clicks. The tests share no state: each builds its own widgets, on an
 * application object that has to exist before the first of them. Captions are compared in German,
 * so the results depend on the translation being in place.
 */
#include "window_fixture.h"

#include "app/about.h"
#include "app/savedialog.h"
#include "toolkit/spinedit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QStringList buttonTexts(QWidget *dialog)
{
    // The & that marks a shortcut letter is dropped, so "&Speichern" compares equal to "Speichern"
    // whichever letter carries it.
    QStringList texts;
    for (const QPushButton *button : dialog->findChildren<QPushButton *>())
        texts << button->text().remove(u'&');
    return texts;
}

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

TEST(Dialogs, OneFilterPerFormatAndItsSuffix)
{
    SaveDialog dialog;
    EXPECT_EQ(dialog.nameFilters(),
              QStringList({"PNG-Bild (*.png)", "SVG-Zeichnung (*.svg)", "PDF-Dokument (*.pdf)",
                           "Animation (GIF) (*.gif)", "Arbeitsblatt mit Lösungen (*.pdf)"}));
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(SaveDialog::startFolder()).absolutePath());
    // These are the object names inside Qt's own file dialog. A native dialog has no such
    // children, and the assertion below then ends the test before a null pointer is used.
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *filter = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    ASSERT_TRUE(name && filter);
    EXPECT_EQ(name->text(), "thales.png");

    // The chosen filter changes the name's extension and the suffix of a name typed without one.
    QTest::keyClick(filter, Qt::Key_Down);
    EXPECT_EQ(name->text(), "thales.svg");
    QTest::keyClick(filter, Qt::Key_Down);
    EXPECT_EQ(dialog.defaultSuffix(), "pdf");
    // A fresh folder holds no arbeitsblatt.pdf, so accepting the name cannot meet an existing
    // file.
    QTemporaryDir folder;
    dialog.setDirectory(folder.path());
    name->setText(QStringLiteral("arbeitsblatt"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedFiles(), QStringList(folder.filePath("arbeitsblatt.pdf")));
    QTest::keyClick(filter, Qt::Key_Down);
    EXPECT_EQ(dialog.defaultSuffix(), "gif");
}

TEST(Dialogs, EscapeClosesTheAboutBox)
{
    QWidget parent;
    bool closedByEscape = false;
    // Queued before showAbout, which returns only when its modal box has closed; the timer fires
    // inside that box's event loop.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Über zedazud");
        QTest::keyClick(box, Qt::Key_Escape);
        closedByEscape = !box->isVisible();
        if (!closedByEscape)
            box->done(0); // so the test ends either way
    });
    showAbout(&parent);
    EXPECT_TRUE(closedByEscape);
}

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
    // x 36, y 4 lies in the upper right corner, on the step-up button. From the range's lowest
    // value 1, the key gives 2 and this click 3.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, 4));
    EXPECT_EQ(edit->value(), 3);
    EXPECT_TRUE(edit->findChild<QLineEdit *>()->selectedText().isEmpty());
}

} // namespace
