#include "app/savedialog.h"

#include "toolkit/filedialogs.h"

#include "app/remembered.h"
#include "render/picture.h"
#include "toolkit/exactnames.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QStandardPaths>

#include <algorithm>

namespace {

QString title()
{
    return SaveDialog::tr("Zeichnung speichern");
}

struct Kind
{
    const char *key; // the kind remembered between runs, whatever the language
    const char *filter;
    const char *suffix;
    const char *name; // the name the dialog offers for it, in the window's language
    int level;        // a worksheet's grade; 0 for the drawing
    bool cutOut;      // a picture cut to the figure: the desktop dialog's own kinds
};

constexpr Kind Kinds[] = {
    {"png", QT_TRANSLATE_NOOP("SaveDialog", "PNG-Bild (*.png)"), "png", "thales.png", 0, false},
    {"svg", QT_TRANSLATE_NOOP("SaveDialog", "SVG-Zeichnung (*.svg)"), "svg", "thales.svg", 0, false},
    {"pdf", QT_TRANSLATE_NOOP("SaveDialog", "PDF-Dokument (*.pdf)"), "pdf", "thales.pdf", 0, false},
    {"png-figure", QT_TRANSLATE_NOOP("SaveDialog", "PNG-Bild, nur die Figur (*.png)"), "png", "thales.png", 0, true},
    {"svg-figure", QT_TRANSLATE_NOOP("SaveDialog", "SVG-Zeichnung, nur die Figur (*.svg)"), "svg", "thales.svg", 0, true},
    {"pdf-figure", QT_TRANSLATE_NOOP("SaveDialog", "PDF-Dokument, nur die Figur (*.pdf)"), "pdf", "thales.pdf", 0, true},
    {"gif", QT_TRANSLATE_NOOP("SaveDialog", "Animation (GIF) (*.gif)"), "gif", "thales.gif", 0, false},
    {"worksheet-1", QT_TRANSLATE_NOOP("SaveDialog", "Arbeitsblatt mit Lösungen, Klasse 7–8: Thales (*.pdf)"), "pdf", QT_TRANSLATE_NOOP("SaveDialog", "arbeitsblatt.pdf"), 1, false},
    {"worksheet-2", QT_TRANSLATE_NOOP("SaveDialog", "Arbeitsblatt mit Lösungen, Klasse 8–9: Katheten und Winkel (*.pdf)"), "pdf", QT_TRANSLATE_NOOP("SaveDialog", "arbeitsblatt.pdf"), 2, false},
    {"worksheet-3", QT_TRANSLATE_NOOP("SaveDialog", "Arbeitsblatt mit Lösungen, Klasse 9–10: Möndchen (*.pdf)"), "pdf", QT_TRANSLATE_NOOP("SaveDialog", "arbeitsblatt.pdf"), 3, false},
    {"figure", QT_TRANSLATE_NOOP("SaveDialog", "Figur zum Wiederöffnen (*.zedazud)"), "zedazud", QT_TRANSLATE_NOOP("SaveDialog", "figur.zedazud"), 0, false},
};

const Kind *kindOf(const QString &filter)
{
    for (const Kind &kind : Kinds) {
        if (filter == SaveDialog::tr(kind.filter))
            return &kind;
    }
    return nullptr;
}

const Kind *kindKeyed(const QString &key)
{
    for (const Kind &kind : Kinds) {
        if (key == QLatin1String(kind.key))
            return &kind;
    }
    return nullptr;
}

// The kind chosen last, or the first.
const Kind &startKind(const SaveDialog::Start &start)
{
    const Kind *last = kindKeyed(start.kind);
    return last ? *last : Kinds[0];
}

// Qt's dialog has no cut-out kinds: there a cut-out is the picture of the
// same suffix with "Nur die Figur" ticked. The picture, and its cut-out.
const Kind &pictureOf(const Kind &kind, bool cutOut)
{
    if (kind.level != 0)
        return kind;
    for (const Kind &other : Kinds) {
        if (other.level == 0 && other.cutOut == cutOut && QLatin1String(other.suffix) == QLatin1String(kind.suffix))
            return other;
    }
    return kind;
}

QStringList filtersOf(bool withCutOuts)
{
    QStringList filters;
    for (const Kind &kind : Kinds) {
        // A kind this build cannot write (SVG without Qt SVG) is not offered.
        const std::optional<PictureFormat> format = formatForPath(QStringLiteral("x.") + QLatin1String(kind.suffix));
        if ((withCutOuts || !kind.cutOut) && (!format || formatBuilt(*format)))
            filters << SaveDialog::tr(kind.filter);
    }
    return filters;
}

// Whether the name's extension is one of some kind's.
bool knownSuffix(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return std::any_of(std::begin(Kinds), std::end(Kinds),
                       [&](const Kind &kind) { return suffix == QLatin1String(kind.suffix); });
}

// What a kind and a name write: the kind chosen decides, and a name with
// the extension of another kind writes nothing (it would be a file of
// another format than the one chosen); nor does one whose extension fits
// no kind.
std::optional<SaveDialog::Choice> choiceOf(const Kind &kind, const QString &path, bool crop)
{
    using What = SaveDialog::Choice::What;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String(kind.suffix))
        return std::nullopt;
    if (kind.level != 0)
        return SaveDialog::Choice{What::Worksheet, path, false, kind.level, QLatin1String(kind.key)};
    if (suffix == QLatin1String("gif"))
        return SaveDialog::Choice{What::Animation, path, false, 0, QLatin1String(kind.key)};
    if (suffix == QLatin1String("zedazud"))
        return SaveDialog::Choice{What::Figure, path, false, 0, QLatin1String(kind.key)};
    return SaveDialog::Choice{What::Picture, path, crop, 0, QLatin1String(pictureOf(kind, crop).key)};
}

// The offered name follows the chosen kind while the user has not typed
// one of their own (Qt's dialog gives an offered name the new kind's
// extension first).
QString offeredName(const Kind &kind)
{
    return SaveDialog::tr(kind.name);
}

void offerNameOf(QFileDialog &dialog, const Kind &kind)
{
    bool offered = false;
    for (const QString &file : dialog.selectedFiles()) {
        for (const Kind &other : Kinds)
            offered = offered || QFileInfo(file).completeBaseName() == QFileInfo(offeredName(other)).completeBaseName();
    }
    if (offered || dialog.selectedFiles().isEmpty())
        dialog.selectFile(offeredName(kind));
}

// A name completed with the kind's extension may name a file the desktop's
// dialog did not ask about.
bool mayReplace(QWidget *parent, const QString &typed, const QString &path)
{
    if (typed == path || !QFileInfo::exists(path))
        return true;
    return QMessageBox::question(parent, title(),
                                 SaveDialog::tr("„%1“ gibt es schon. Soll die Datei ersetzt werden?")
                                     .arg(QFileInfo(path).fileName()))
        == QMessageBox::Yes;
}

} // namespace

SaveDialog::SaveDialog(QWidget *parent, const Start &start)
    : QFileDialog(parent, title(), start.folder.isEmpty() ? startFolder() : start.folder)
    , crop_(new QCheckBox(tr("Nur die Figur (ohne den leeren Rand der Zeichenfläche)"), this))
{
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    keepFilesAsTheyAre(*this, true);
    setNameFilters(filtersOf(false));
    crop_->setObjectName(QStringLiteral("crop"));
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(crop_, grid->rowCount(), 0, 1, grid->columnCount());
    connect(this, &QFileDialog::filterSelected, this, &SaveDialog::offerKind);
    const Kind &last = startKind(start);
    const Kind &offered = pictureOf(last, false);
    crop_->setChecked(last.cutOut);
    selectFile(offeredName(offered));
    selectNameFilter(SaveDialog::tr(offered.filter));
    offerKind(SaveDialog::tr(offered.filter));
}

// Each kind has its suffix for a name typed without one, and its own name;
// the cut-out is a picture's.
void SaveDialog::offerKind(const QString &filter)
{
    const Kind *kind = kindOf(filter);
    if (!kind)
        return;
    setDefaultSuffix(QString::fromLatin1(kind->suffix));
    offerNameOf(*this, *kind);
    crop_->setEnabled(kind->level == 0 && QLatin1String(kind->suffix) != QLatin1String("gif")
                      && QLatin1String(kind->suffix) != QLatin1String("zedazud"));
}

namespace {

std::optional<SaveDialog::Choice> askOwn(QWidget *parent, const SaveDialog::Start &start)
{
    SaveDialog own(parent, start);
    if (own.exec() != QDialog::Accepted || own.selectedFiles().isEmpty())
        return std::nullopt;
    return own.choice();
}

std::optional<SaveDialog::Choice> askDesktop(QFileDialog &desktop, QWidget *parent, const SaveDialog::Start &start)
{
    desktop.setAcceptMode(QFileDialog::AcceptSave);
    desktop.setFileMode(QFileDialog::AnyFile);
    desktop.setNameFilters(SaveDialog::desktopFilters());
    QObject::connect(&desktop, &QFileDialog::filterSelected, &desktop, [&desktop](const QString &chosen) {
        if (const Kind *kind = kindOf(chosen))
            offerNameOf(desktop, *kind);
    });
    desktop.selectNameFilter(SaveDialog::tr(startKind(start).filter));
    desktop.selectFile(offeredName(startKind(start)));
    // The desktop's dialog closes on any name: one that fits no kind, or
    // would write another file, is answered, and the dialog opens again.
    while (desktop.exec() == QDialog::Accepted && !desktop.selectedFiles().isEmpty()) {
        const QString typed = desktop.selectedFiles().constFirst();
        const std::optional<SaveDialog::Choice> chosen = SaveDialog::desktopChoice(desktop.selectedNameFilter(), typed);
        const bool exact = isExactFileName(typed);
        if (chosen && exact && mayReplace(parent, typed, chosen->path))
            return chosen;
        if (!exact)
            QMessageBox::warning(parent, title(), inexactNameText(inexactPart(typed)));
        else if (!chosen)
            QMessageBox::warning(parent, title(), SaveDialog::refusalText(desktop.selectedNameFilter(), typed));
        desktop.selectFile(typed);
    }
    return std::nullopt;
}

} // namespace

std::optional<SaveDialog::Choice> SaveDialog::ask(QWidget *parent, Remembered &remembered, const QString &firstKind)
{
    const Start start{remembered.folder(Remembered::Dialog::Save),
                      firstKind.isEmpty() ? remembered.saveKind() : firstKind};
    QFileDialog desktop(parent, title(), start.folder.isEmpty() ? startFolder() : start.folder);
    // Qt builds its own dialog's widgets only where the desktop has none.
    const std::optional<Choice> chosen = desktop.layout() ? askOwn(parent, start) : askDesktop(desktop, parent, start);
    if (chosen) {
        remembered.setFolderOf(Remembered::Dialog::Save, chosen->path);
        remembered.setSaveKind(chosen->kind);
    }
    return chosen;
}

QStringList SaveDialog::desktopFilters()
{
    return filtersOf(true);
}

std::optional<SaveDialog::Choice> SaveDialog::desktopChoice(const QString &filter, const QString &path)
{
    const Kind *kind = kindOf(filter);
    if (!kind)
        return std::nullopt;
    const bool named = QFileInfo(path).fileName().contains(u'.');
    return choiceOf(*kind, named ? path : path + u'.' + QLatin1String(kind->suffix), kind->cutOut);
}

QString SaveDialog::startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

std::optional<int> SaveDialog::worksheetLevel() const
{
    const Kind *kind = kindOf(selectedNameFilter());
    if (!kind || kind->level == 0)
        return std::nullopt;
    return kind->level;
}

SaveDialog::Choice SaveDialog::choice() const
{
    const QString path = selectedFiles().value(0);
    const Kind *kind = kindOf(selectedNameFilter());
    if (const std::optional<Choice> chosen = kind ? choiceOf(*kind, path, crop()) : std::nullopt)
        return *chosen;
    // The writer answers a name no kind has.
    return Choice{Choice::What::Picture, path, crop(), 0, QStringLiteral("png")};
}

bool SaveDialog::crop() const
{
    return crop_->isEnabled() && crop_->isChecked();
}

QString SaveDialog::refusalText(const QString &filter, const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (!knownSuffix(path))
        return unknownKindText(name);
    return tr("„%1“ hat die Endung einer anderen Art als der gewählten, „%2“. Wähle die Art, die zur Endung passt, "
              "oder ändere die Endung.")
        .arg(name, filter);
}

QString SaveDialog::unknownKindText(const QString &name)
{
    return tr("„%1“ hat keine Endung, die zedazud schreiben kann. Die Zeichnung wird als PNG-Bild (.png), "
              "SVG-Zeichnung (.svg) oder PDF-Dokument (.pdf) gespeichert, die Animation als GIF (.gif), das "
              "Arbeitsblatt mit Lösungen als PDF (.pdf) und die Figur zum Wiederöffnen als .zedazud. Bitte gib "
              "einen Namen mit einer dieser Endungen an.")
        .arg(name);
}

// A name that fits no kind, or not the chosen one, or would write another
// file, is answered here and the dialog stays open for another.
void SaveDialog::accept()
{
    const QStringList files = selectedFiles();
    const Kind *kind = kindOf(selectedNameFilter());
    if (!files.isEmpty() && !isExactFileName(files.first())) {
        QMessageBox::warning(this, windowTitle(), inexactNameText(inexactPart(files.first())));
        return;
    }
    if (!files.isEmpty() && kind && !choiceOf(*kind, files.first(), false)) {
        QMessageBox::warning(this, windowTitle(), refusalText(selectedNameFilter(), files.first()));
        return;
    }
    QFileDialog::accept();
}
