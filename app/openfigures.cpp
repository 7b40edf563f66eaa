/*
 * Brings figures into the lesson from the file dialog, a drop or the recent menu, all of which end
 * in open. open reads the file completely before it touches the lesson, then tells the document
 * and the remembered list. The menu is one object kept for the window's life and refilled before
 * each showing, so it follows changes to the list.
 */
#include "app/openfigures.h"

#include "app/figuredocument.h"
#include "app/figurefiles.h"
#include "app/remembered.h"
#include "control/lessoncontroller.h"
#include "numtext/numtext.h"
#include "toolkit/application.h"
#include "toolkit/filedialogs.h"
#include "toolkit/paintbox.h"

#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>

namespace {

// The one local file a drag carries, or none.
QString droppedFile(const QMimeData *data)
{
    // Two files at once or a web link give an empty path, which the event filter takes as not
    // meant for it.
    if (!data || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return QString();
    return data->urls().first().toLocalFile();
}

// "&1 stunde.zedazud – /home/lehrerin/Unterricht": the number to choose it
// by, its name, and where it lies.
QString entryText(int number, const QString &path)
{
    const QFileInfo info(path);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    // A single & in a menu marks the shortcut letter, so "a&b.zedazud" is written "a&&b.zedazud".
    // Name and folder go in with one call of arg, so a "%3" within a file's name is not taken for
    // the folder's place.
    return OpenFigures::tr("&%1 %2 – %3").arg(number).arg(info.fileName().replace(u'&', QLatin1String("&&")), folder);
}

} // namespace

// The window owns this object and the menu. The lesson, the remembered settings and the document
// are held by reference and must outlive both.
OpenFigures::OpenFigures(QWidget *window, LessonController &lesson, Remembered &remembered, FigureDocument &document)
    : QObject(window)
    , window_(window)
    , lesson_(lesson)
    , remembered_(remembered)
    , document_(document)
    , menu_(new QMenu(window))
{
    menu_->setObjectName(QStringLiteral("recentFigures"));
    connect(new QShortcut(QKeySequence::Open, window), &QShortcut::activated, this, &OpenFigures::openWithDialog);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), window), &QShortcut::activated, this,
            [this] { showRecentMenu(window_->mapFromGlobal(QCursor::pos())); });
    // Only with this policy does the window send customContextMenuRequested.
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(window, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // The drawing area's buttons belong to the figure.
        if (!qobject_cast<PaintBox *>(window_->childAt(at)))
            showRecentMenu(at);
    });
    window->setAcceptDrops(true);
    // Drag and drop events go to the window itself; the filter sees them first, without a subclass
    // of the window.
    window->installEventFilter(this);
}

bool OpenFigures::open(const QString &path)
{
    const std::variant<FigureFile, QString> read = readFigureFile(path);
    if (const QString *why = std::get_if<QString>(&read)) {
        QMessageBox::warning(window_, tr("Figur öffnen"), *why);
        // A file that is gone leaves the recent list; one that exists but cannot be read keeps its
        // entry.
        if (!QFileInfo::exists(path))
            remembered_.forgetRecentFigure(path);
        return false;
    }
    // From here on the read has succeeded, so the lesson changes before the document and the
    // recent list learn the path.
    const double moved = lesson_.openFigure(std::get<FigureFile>(read));
    document_.opened(path);
    // Smaller shifts, such as 0.3 mm, are made without a note.
    if (moved >= 0.5) {
        // Said without stopping the lesson: the figure is there to be seen.
        showNote(window_, false, tr("Figur öffnen"),
                 tr("Die Figur lag zum Teil außerhalb der Zeichenfläche. Sie ist um %1 mm "
                    "verschoben, damit sie ganz zu sehen ist; ihre Längen sind dieselben.")
                     .arg(DecimalText(moved, 1, 0)),
                 QStringLiteral("figureMoved"));
    }
    remembered_.addRecentFigure(path);
    return true;
}

void OpenFigures::openWithDialog()
{
    QString folder = remembered_.folder(Remembered::Dialog::OpenFigure);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QFileDialog dialog(window_, tr("Figur öffnen"), folder, tr("Figur (*.zedazud)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly);
    // Qt builds its own dialog's widgets only where the desktop has none;
    // the desktop's dialog opens and moves nothing, Qt's is made so.
    if (dialog.layout())
        keepFilesAsTheyAre(dialog, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // The folder is remembered once a file is chosen, even if opening it then fails.
    remembered_.setFolderOf(Remembered::Dialog::OpenFigure, path);
    open(path);
}

void OpenFigures::saved(const QString &path)
{
    document_.saved(path);
    remembered_.addRecentFigure(path);
}

QMenu *OpenFigures::recentMenu()
{
    // clear also deletes the actions the menu owns, so entries of the last showing do not pile up.
    menu_->clear();
    menu_->addAction(tr("Figur &öffnen …"), QKeySequence::Open, this, &OpenFigures::openWithDialog);
    menu_->addSection(tr("Zuletzt geöffnete Figuren"));
    const QStringList recent = remembered_.recentFigures();
    for (int i = 0; i < recent.size(); ++i) {
        // The entry's action runs long after this list is gone, so it captures its own copy of the
        // path.
        const QString path = recent[i];
        menu_->addAction(entryText(i + 1, path), this, [this, path] { open(path); });
    }
    if (recent.isEmpty())
        menu_->addAction(tr("(noch keine)"))->setEnabled(false);
    menu_->addSeparator();
    QAction *clear = menu_->addAction(tr("&Liste leeren"), this, [this] { remembered_.clearRecentFigures(); });
    clear->setEnabled(!recent.isEmpty());
    return menu_;
}

void OpenFigures::showRecentMenu(const QPoint &at)
{
    // The shortcut passes the mouse's place, which may lie outside the window: in a window of 800
    // by 600, (-40, 700) becomes (0, 599).
    const QPoint inside(std::clamp(at.x(), 0, window_->width() - 1), std::clamp(at.y(), 0, window_->height() - 1));
    // popup returns at once while the menu is still open, so the menu must outlive this call.
    recentMenu()->popup(window_->mapToGlobal(inside));
}

// A drag of one local file is taken, and opened on the drop.
bool OpenFigures::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_ || (event->type() != QEvent::DragEnter && event->type() != QEvent::Drop))
        return false;
    // A drag enter event derives from QDropEvent too, so the cast holds for both types let through
    // above.
    auto *drop = static_cast<QDropEvent *>(event);
    const QString path = droppedFile(drop->mimeData());
    if (path.isEmpty())
        return false;
    // The drag enter must be accepted as well, or Qt sends no drop afterwards.
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        open(path);
    // True keeps the event from the window's own handlers.
    return true;
}
