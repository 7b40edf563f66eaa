// The window's own writes onto a disk that runs full: the save dialog and
// printing into a file keep the old file and show the system's reason.
#include "window_fixture.h"

#include "app/printing.h"
#include "smalltmpfs.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QTimer>

namespace {

// Both tests write known bytes to a file on a small tmpfs, call leaveFree(4096), try to replace
// that file through the window or printLessonToFile, and check the outcome after emptyAgain. The
// old file has to go first, while the disk still has room for it.
const QByteArray OldContent = "the drawing saved last week";
const QString DiskFull = QStringLiteral("Auf dem Datenträger ist kein Platz mehr.");

class FullDisk : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Skipping inside SetUp keeps the test body from running, so the tests can rely on a
        // mounted disk.
        if (!disk.mounted())
            GTEST_SKIP() << "mounting a tmpfs needs root";
    }

    // The local QFile closes on return, which flushes the bytes to the disk before the caller
    // fills it.
    QString putOldFile(const char *name)
    {
        const QString path = disk.path() + QLatin1Char('/') + QLatin1String(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(OldContent);
        return path;
    }

    void expectOldFileAlone(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), OldContent);
        // Listing hidden files too makes a leftover temporary file fail the check, even one whose
        // name starts with a dot.
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QFileInfo(path).fileName()));
    }

    SmallTmpfs disk;
};

TEST_F(FullDisk, TheSaveDialogShowsTheReasonAndKeepsTheOldFile)
{
    const QString target = putOldFile("thales.pdf");
    ASSERT_TRUE(disk.leaveFree(4096));
    QString warning;
    // Queued before Ctrl+S is sent, because the modal dialog runs its own event loop and this
    // lambda has to act from inside it. A failed ASSERT_NE leaves only the lambda; warning then
    // stays empty and the checks below fail.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectNameFilter(QStringLiteral("PDF-Dokument (*.pdf)"));
        dialog->setDirectory(disk.path());
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->setText(QStringLiteral("thales.pdf"));
        // Saving over a file asks first; then the write's answer follows.
        QTimer::singleShot(0, [&] {
            if (auto *ask = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                ask->button(QMessageBox::Yes)->click();
            // Queued before the click on Yes returns to the event loop, so it runs once the write
            // has put up its message box.
            QTimer::singleShot(0, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    warning = box->text();
                    box->accept();
                }
            });
        });
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    disk.emptyAgain();
    EXPECT_TRUE(warning.contains(DiskFull)) << warning.toStdString();
    EXPECT_TRUE(warning.contains(target)) << warning.toStdString();
    expectOldFileAlone(target);
}

TEST_F(FullDisk, PrintingIntoAFileKeepsTheOldFile)
{
    const QString target = putOldFile("druck.pdf");
    ASSERT_TRUE(disk.leaveFree(4096));
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
    const WriteResult full = printLessonToFile(target, a4, 1200, window->currentPicture(), lessonTitle(),
                                               QDate(2026, 12, 14));
    disk.emptyAgain();
    // A WriteResult tests false on failure, and its error then carries the system's text.
    EXPECT_FALSE(full);
    EXPECT_TRUE(full.error.contains(DiskFull)) << full.error.toStdString();
    expectOldFileAlone(target);

    // With room, the same call writes the page.
    const WriteResult written = printLessonToFile(target, a4, 1200, window->currentPicture(), lessonTitle(),
                                                  QDate(2026, 12, 14));
    // Succeeding with identical arguments shows that the missing room caused the first failure.
    EXPECT_TRUE(written) << written.error.toStdString();
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

} // namespace
