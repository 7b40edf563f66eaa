#include "app/savedialog.h"

#include <QDir>
#include <QStandardPaths>

namespace {

struct Filter
{
    const char *name;
    const char *suffix;
};

constexpr Filter Filters[] = {
    {"PNG-Bild (*.png)", "png"},
    {"SVG-Zeichnung (*.svg)", "svg"},
    {"PDF-Dokument (*.pdf)", "pdf"},
    {"Animation (GIF) (*.gif)", "gif"},
    {WorksheetFilter, "pdf"},
};

} // namespace

SaveDialog::SaveDialog(QWidget *parent)
    : QFileDialog(parent, QStringLiteral("Zeichnung speichern"), startFolder())
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    QStringList names;
    for (const Filter &filter : Filters)
        names << QString::fromUtf8(filter.name);
    setNameFilters(names);
    setDefaultSuffix(QString::fromLatin1(Filters[0].suffix));
    // Qt changes the typed name's extension with the filter; a name typed
    // without one gets the filter's.
    connect(this, &QFileDialog::filterSelected, this, [this](const QString &chosen) {
        for (const Filter &filter : Filters) {
            if (chosen == QString::fromUtf8(filter.name))
                setDefaultSuffix(QString::fromLatin1(filter.suffix));
        }
    });
    selectFile(QStringLiteral("thales.png"));
}

QString SaveDialog::startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}
