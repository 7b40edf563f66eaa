// What a teacher finds again in the next run: the recent figures in their
// menu, each dialog in the folder it was left in, the kind of file saved
// last; no file of Qt's own behind the user's back; and a name that would
// read or write another file refused.
#include "window_fixture.h"

#include "app/remembered.h"
#include "app/savedialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <functional>

namespace {

QString configFolder()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME");
}

class Remembering : public WindowTest
{
protected:
    void SetUp() override
    {
        Remembered(Remembered::defaultFile()).clearRecentFigures();
        WindowTest::SetUp();
    }

    // A figure unlike the start, saved as name; its picture.
    QImage saveFigure(const QString &name, int fx)
    {
        placeHandles(120, 580, fx);
        const QImage picture = window->shownPicture().copy();
        EXPECT_TRUE(window->exports().writeFigure(folder.filePath(name)));
        return picture;
    }

    QMenu *recentMenu() const { return window->findChild<QMenu *>(QStringLiteral("recentFigures")); }
    QStringList entries() const
    {
        QStringList texts;
        for (const QAction *action : recentMenu()->actions()) {
            if (!action->text().isEmpty())
                texts << action->text();
        }
        return texts;
    }
    QString entry(const QString &name) const
    {
        return QStringLiteral("%1 – %2").arg(name, QDir::toNativeSeparators(QDir(folder.path()).absolutePath()));
    }

    // Runs answer on the next modal dialog while work opens it.
    void withModal(const std::function<void(QWidget *)> &answer, const std::function<void()> &work) const
    {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTimer::singleShot(0, [answer] {
            if (QWidget *modal = QApplication::activeModalWidget())
                answer(modal);
        });
        work();
    }
    // The text of the message box work shows, which is closed.
    QString told(const std::function<void()> &work) const
    {
        QString text;
        withModal(
            [&text](QWidget *modal) {
                if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                    text = box->text();
                    box->accept();
                }
            },
            work);
        return text;
    }

    QTemporaryDir folder;
};

// Every figure opened or saved joins the menu, newest first; an entry opens
// its figure as one step; the next run offers the same list.
TEST_F(Remembering, TheRecentFiguresOpenFromTheirMenuAndLastIntoTheNextRun)
{
    const QImage early = saveFigure("früh.zedazud", 200);
    saveFigure("spät.zedazud", 450);
    ASSERT_TRUE(window->openFigure(folder.filePath("früh.zedazud")));
    ASSERT_TRUE(window->openFigure(folder.filePath("spät.zedazud")));

    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(recentMenu()->isVisible());
    const QStringList shown{"Figur &öffnen …",          "Zuletzt geöffnete Figuren",
                            "&1 " + entry("spät.zedazud"), "&2 " + entry("früh.zedazud"),
                            "&Liste leeren"};
    EXPECT_EQ(entries(), shown);
    QTest::keyClick(recentMenu(), Qt::Key_2);
    EXPECT_EQ(window->shownPicture(), early);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(window->shownPicture(), early);

    window = std::make_unique<TFInter>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(entries().mid(2, 2), (QStringList{"&1 " + entry("früh.zedazud"), "&2 " + entry("spät.zedazud")}));
    recentMenu()->close();
}

// The menu is the window's context menu too, but not the drawing area's,
// whose right button belongs to the figure.
TEST_F(Remembering, TheContextMenuOutsideTheDrawingAreaOffersTheRecentFigures)
{
    const auto rightClick = [](QWidget *widget) {
        const QPoint at(widget->width() / 2, widget->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QCoreApplication::sendEvent(widget, &event);
    };
    rightClick(control("PaintBox1"));
    EXPECT_TRUE(recentMenu() == nullptr || !recentMenu()->isVisible());
    rightClick(control("CB1"));
    ASSERT_NE(recentMenu(), nullptr);
    EXPECT_TRUE(recentMenu()->isVisible());
    EXPECT_EQ(entries().value(2), QStringLiteral("(noch keine)"));
    recentMenu()->close();
}

// A recent figure that is gone is told by name and leaves the list; the
// list can be emptied.
TEST_F(Remembering, AFigureThatIsGoneIsToldAndForgottenAndTheListEmpties)
{
    saveFigure("weg.zedazud", 300);
    saveFigure("da.zedazud", 350);
    ASSERT_TRUE(window->openFigure(folder.filePath("weg.zedazud")));
    ASSERT_TRUE(window->openFigure(folder.filePath("da.zedazud")));
    ASSERT_TRUE(QFile::remove(folder.filePath("weg.zedazud")));
    const LessonState before = window->lesson().state();

    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    const QString said = told([&] { QTest::keyClick(recentMenu(), Qt::Key_2); });
    EXPECT_TRUE(said.contains(folder.filePath("weg.zedazud")) && said.endsWith("Die Datei gibt es nicht."))
        << said.toStdString();
    EXPECT_EQ(window->lesson().state(), before);
    EXPECT_EQ(Remembered(Remembered::defaultFile()).recentFigures(), QStringList{folder.filePath("da.zedazud")});

    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(recentMenu(), Qt::Key_L);
    EXPECT_TRUE(Remembered(Remembered::defaultFile()).recentFigures().isEmpty());
}

// Ctrl+O opens where the last figure was chosen, Ctrl+S where the last file
// was saved and with its kind: the worksheet of the grade chosen last.
// Qt's dialog writes nothing of its own into the configuration folder.
TEST_F(Remembering, EachDialogOpensWhereItWasLeftWithTheKindChosenLast)
{
    saveFigure("stunde.zedazud", 260);
    const auto chooseIn = [](QWidget *modal, const QString &name) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
    withModal([&](QWidget *modal) { chooseIn(modal, folder.filePath("stunde.zedazud")); },
              [&] { QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier); });
    QString openedIn;
    withModal(
        [&](QWidget *modal) {
            openedIn = static_cast<QFileDialog *>(modal)->directory().absolutePath();
            static_cast<QFileDialog *>(modal)->reject();
        },
        [&] { QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier); });
    EXPECT_EQ(openedIn, QDir(folder.path()).absolutePath());

    const QString sheet = QString::fromUtf8("Arbeitsblatt mit Lösungen, Klasse 9–10: Möndchen (*.pdf)");
    withModal(
        [&](QWidget *modal) {
            auto *dialog = static_cast<QFileDialog *>(modal);
            dialog->selectNameFilter(sheet);
            chooseIn(modal, folder.filePath("blatt.pdf"));
        },
        // A figure is open: "Speichern unter" asks where and as what.
        [&] { QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); });
    ASSERT_TRUE(QFileInfo(folder.filePath("blatt.pdf")).size() > 0);

    window = std::make_unique<TFInter>();
    window->show();
    QString filter;
    withModal(
        [&](QWidget *modal) {
            auto *dialog = static_cast<SaveDialog *>(modal);
            openedIn = dialog->directory().absolutePath();
            filter = dialog->selectedNameFilter();
            dialog->reject();
        },
        [&] { QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); });
    EXPECT_EQ(openedIn, QDir(folder.path()).absolutePath());
    EXPECT_EQ(filter, sheet);
    // Ctrl+S on a figure never saved saves the figure: its kind comes first.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    withModal(
        [&](QWidget *modal) {
            filter = static_cast<SaveDialog *>(modal)->selectedNameFilter();
            static_cast<SaveDialog *>(modal)->reject();
        },
        [&] { QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier); });
    EXPECT_EQ(filter, QStringLiteral("Figur zum Wiederöffnen (*.zedazud)"));
    EXPECT_FALSE(QFileInfo::exists(configFolder() + QStringLiteral("/QtProject.conf")));
    EXPECT_TRUE(QFileInfo::exists(configFolder() + QStringLiteral("/zedazud/zedazud.conf")));
}

// A picture cut to the figure comes back as PNG with "Nur die Figur" ticked.
TEST_F(Remembering, ACutOutPictureIsOfferedAgainAsOne)
{
    SaveDialog dialog(nullptr, {folder.path(), QStringLiteral("png-figure")});
    EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("PNG-Bild (*.png)"));
    EXPECT_TRUE(dialog.crop());
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(folder.path()).absolutePath());
    EXPECT_EQ(SaveDialog(nullptr, {QString(), QStringLiteral("no such kind")}).selectedNameFilter(),
              QStringLiteral("PNG-Bild (*.png)"));
}

#ifndef Q_OS_WIN // names as bytes that are no text: Linux's
// A file whose name is no valid UTF-8 is shown by Qt with U+FFFD: opening
// that text is refused by name, and so is saving over it, rather than
// reading or writing a file of other bytes.
TEST_F(Remembering, ANameOfInvalidBytesIsRefusedNotTakenForAnother)
{
    const QByteArray invalid = QFile::encodeName(folder.path()) + "/bild\xe4.zedazud";
    saveFigure("vorlage.zedazud", 310);
    ASSERT_EQ(::link(QFile::encodeName(folder.filePath("vorlage.zedazud")).constData(), invalid.constData()), 0);
    const QString shown = QFile::decodeName(invalid);
    ASSERT_TRUE(shown.contains(QChar::ReplacementCharacter));

    const LessonState before = window->lesson().state();
    bool opened = true;
    const QString said = told([&] { opened = window->openFigure(shown); });
    EXPECT_FALSE(opened);
    EXPECT_TRUE(said.endsWith("Der Name ist in der Zeichenkodierung des Systems ungültig; es würde eine andere "
                              "Datei gelesen."))
        << said.toStdString();
    EXPECT_EQ(window->lesson().state(), before);

    // Saving onto that name: refused in the dialog, which stays open.
    SaveDialog dialog(nullptr, {folder.path(), QStringLiteral("figure")});
    dialog.show();
    const QString refused = told([&] {
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        edit->setText(QFileInfo(shown).fileName());
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_TRUE(refused.contains("kein gültiger Name in der Zeichenkodierung")) << refused.toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(QFileInfo::exists(shown)); // no file of U+FFFD's own bytes
    ::unlink(invalid.constData());
}
#endif

} // namespace
