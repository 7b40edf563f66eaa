#include "app/savedialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

struct Kind
{
    const char *filter;
    const char *suffix;
    const char *name; // the name the dialog offers for it
    int level;        // a worksheet's grade; 0 for the drawing
};

constexpr Kind Kinds[] = {
    {"PNG-Bild (*.png)", "png", "thales.png", 0},
    {"SVG-Zeichnung (*.svg)", "svg", "thales.svg", 0},
    {"PDF-Dokument (*.pdf)", "pdf", "thales.pdf", 0},
    {"Animation (GIF) (*.gif)", "gif", "thales.gif", 0},
    {"Arbeitsblatt mit Lösungen, Klasse 7–8: Thales (*.pdf)", "pdf", "arbeitsblatt.pdf", 1},
    {"Arbeitsblatt mit Lösungen, Klasse 8–9: Katheten und Winkel (*.pdf)", "pdf", "arbeitsblatt.pdf", 2},
    {"Arbeitsblatt mit Lösungen, Klasse 9–10: Möndchen (*.pdf)", "pdf", "arbeitsblatt.pdf", 3},
};

const Kind *kindOf(const QString &filter)
{
    for (const Kind &kind : Kinds) {
        if (filter == QString::fromUtf8(kind.filter))
            return &kind;
    }
    return nullptr;
}

} // namespace

SaveDialog::SaveDialog(QWidget *parent)
    : QFileDialog(parent, QStringLiteral("Zeichnung speichern"), startFolder())
    , crop_(new QCheckBox(QStringLiteral("Nur die Figur (ohne den leeren Rand der Zeichenfläche)"), this))
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const Kind &kind : Kinds)
        filters << QString::fromUtf8(kind.filter);
    setNameFilters(filters);
    setDefaultSuffix(QString::fromLatin1(Kinds[0].suffix));
    crop_->setObjectName(QStringLiteral("crop"));
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(crop_, grid->rowCount(), 0, 1, grid->columnCount());
    // Each kind has its suffix for a name typed without one, and its own
    // name while the offered one is not changed; the cut-out is a picture's.
    connect(this, &QFileDialog::filterSelected, this, [this](const QString &chosen) {
        const Kind *kind = kindOf(chosen);
        if (!kind)
            return;
        setDefaultSuffix(QString::fromLatin1(kind->suffix));
        bool offered = false;
        for (const QString &file : selectedFiles()) {
            for (const Kind &other : Kinds)
                offered = offered || QFileInfo(file).fileName() == QLatin1String(other.name);
        }
        if (offered || selectedFiles().isEmpty())
            selectFile(QString::fromLatin1(kind->name));
        crop_->setEnabled(kind->level == 0 && QLatin1String(kind->suffix) != QLatin1String("gif"));
    });
    selectFile(QString::fromLatin1(Kinds[0].name));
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
    Choice chosen;
    chosen.path = selectedFiles().value(0);
    if (const std::optional<int> level = worksheetLevel()) {
        chosen.what = Choice::What::Worksheet;
        chosen.level = *level;
    } else if (QFileInfo(chosen.path).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0) {
        chosen.what = Choice::What::Animation;
    } else {
        chosen.crop = crop();
    }
    return chosen;
}

bool SaveDialog::crop() const
{
    return crop_->isEnabled() && crop_->isChecked();
}

QString SaveDialog::unknownKindText(const QString &name)
{
    return QStringLiteral("„%1“ hat keine Endung, die zedazud schreiben kann. Die Zeichnung wird als PNG-Bild "
                          "(.png), SVG-Zeichnung (.svg) oder PDF-Dokument (.pdf) gespeichert, die Animation als "
                          "GIF (.gif) und das Arbeitsblatt mit Lösungen als PDF (.pdf). Bitte gib einen Namen "
                          "mit einer dieser Endungen an.")
        .arg(name);
}

// A name that fits no kind, or not the chosen one, is answered here and the
// dialog stays open for another.
void SaveDialog::accept()
{
    const QStringList files = selectedFiles();
    const Kind *kind = kindOf(selectedNameFilter());
    if (!files.isEmpty() && kind) {
        const QString suffix = QFileInfo(files.first()).suffix().toLower();
        bool known = false;
        for (const Kind &other : Kinds)
            known = known || suffix == QLatin1String(other.suffix);
        if (!known || (kind->level != 0 && suffix != QLatin1String("pdf"))) {
            QMessageBox::warning(this, windowTitle(), unknownKindText(QFileInfo(files.first()).fileName()));
            return;
        }
    }
    QFileDialog::accept();
}
