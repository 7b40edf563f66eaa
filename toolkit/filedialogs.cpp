#include "toolkit/filedialogs.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QToolButton>

namespace {

class FileDialogTexts
{
    Q_DECLARE_TR_FUNCTIONS(FileDialogTexts)
};

// A name for a folder in the folder shown: one part of a path, not "." or "..".
bool isFolderName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar::Null);
}

void askForNewFolder(QFileDialog &dialog)
{
    const QString title = FileDialogTexts::tr("Neuer Ordner");
    bool ok = false;
    const QString name = QInputDialog::getText(&dialog, title, FileDialogTexts::tr("Name des neuen Ordners:"),
                                               QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    if (!ok || name.isEmpty())
        return;
    QDir folder = dialog.directory();
    if (!isFolderName(name) || !folder.mkdir(name)) {
        QMessageBox::warning(&dialog, title,
                             FileDialogTexts::tr("Der Ordner „%1“ kann hier nicht angelegt werden.").arg(name));
        return;
    }
    dialog.setDirectory(folder.filePath(name));
}

// Qt's own button for a new folder names the folder by renaming it, which a
// dialog that renames nothing cannot: ours asks the name first.
void offerNewFolders(QFileDialog &dialog)
{
    auto *own = dialog.findChild<QToolButton *>(QStringLiteral("newFolderButton"));
    QBoxLayout *buttons = nullptr; // the row of Qt's buttons above the files
    for (QBoxLayout *layout : dialog.findChildren<QBoxLayout *>()) {
        if (own && layout->indexOf(own) >= 0)
            buttons = layout;
    }
    auto *button = new QToolButton(&dialog);
    button->setObjectName(QStringLiteral("neuerOrdner"));
    button->setText(FileDialogTexts::tr("Neuer Ordner"));
    button->setToolTip(FileDialogTexts::tr("Einen neuen Ordner anlegen"));
    button->setAccessibleName(FileDialogTexts::tr("Neuer Ordner"));
    if (own) {
        button->setIcon(own->icon());
        button->setToolButtonStyle(own->toolButtonStyle());
        button->setAutoRaise(own->autoRaise());
        own->hide();
    }
    if (buttons)
        buttons->insertWidget(own ? buttons->indexOf(own) : buttons->count(), button);
    else if (QLayout *layout = dialog.layout())
        layout->addWidget(button);
    QObject::connect(button, &QToolButton::clicked, &dialog, [&dialog] { askForNewFolder(dialog); });
}

} // namespace

void keepFilesAsTheyAre(QFileDialog &dialog, bool newFolders)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Read-only, Qt's dialog neither renames nor deletes, and takes no drop.
    dialog.setOption(QFileDialog::ReadOnly);
    for (QAbstractItemView *view : dialog.findChildren<QAbstractItemView *>()) {
        view->setDragDropMode(QAbstractItemView::NoDragDrop);
        view->setDragEnabled(false);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    if (newFolders)
        offerNewFolders(dialog);
}
