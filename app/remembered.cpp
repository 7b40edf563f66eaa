#include "app/remembered.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

namespace {

// A settings file of ours is a few hundred bytes; a larger one is not ours.
constexpr qint64 MostSettingsBytes = 64 * 1024;

const QString FolderKeys[] = {QStringLiteral("folders/openFigure"), QStringLiteral("folders/save")};
const QString PaletteKey = QStringLiteral("view/palette");
const QString TaskGradeKey = QStringLiteral("tasks/grade");

// Only text of sections and plain keys is ours: valid UTF-8, every line a
// [section], a key=value or blank, and no value that Qt would read as a
// stored object ("@Variant(…)"); a text value that begins with "@" is
// written as "@@…".
bool isPlainSettingsText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError() || text.contains(QChar::Null))
        return false;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(u'[') != trimmed.endsWith(u']'))
            return false;
        const qsizetype equals = trimmed.indexOf(u'=');
        if (!trimmed.startsWith(u'[') && equals <= 0)
            return false;
        const QStringView value = trimmed.mid(equals + 1).trimmed();
        if (equals > 0 && value.startsWith(u'@') && !value.startsWith(u"@@"))
            return false;
    }
    return true;
}

bool readable(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) && isPlainSettingsText(in.read(MostSettingsBytes + 1));
}

bool isPlainPath(const QString &path)
{
    return !path.isEmpty() && QDir::isAbsolutePath(path) && !path.contains(QChar::ReplacementCharacter)
           && !path.contains(QChar::Null);
}

QStringList recentOf(const QStringList &stored)
{
    QStringList recent;
    for (const QString &path : stored) {
        const QString clean = QDir::cleanPath(path);
        if (isPlainPath(path) && !recent.contains(clean) && recent.size() < Remembered::MostRecentFigures)
            recent << clean;
    }
    return recent;
}

} // namespace

Remembered::Remembered(const QString &file)
    : file_(file)
{
    load();
}

QString Remembered::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/zedazud/zedazud.conf");
}

// Only a file that is absent, or readable and well-formed, is read and
// later written; any other is left exactly as it is.
void Remembered::load()
{
    const QFileInfo info(file_);
    if (!info.exists())
        return;
    writable_ = false;
    if (!info.isFile() || info.size() > MostSettingsBytes || !readable(file_))
        return;
    QSettings settings(file_, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return;
    writable_ = true;
    QStringList recent;
    const int count = settings.beginReadArray(QStringLiteral("recentFigures"));
    for (int i = 0; i < std::min(count, MostRecentFigures); ++i) {
        settings.setArrayIndex(i);
        recent << settings.value(QStringLiteral("path")).toString();
    }
    settings.endArray();
    recent_ = recentOf(recent);
    for (int dialog = 0; dialog < 2; ++dialog) {
        const QString folder = settings.value(FolderKeys[dialog]).toString();
        folders_[dialog] = isPlainPath(folder) ? QDir::cleanPath(folder) : QString();
    }
    saveKind_ = settings.value(QStringLiteral("save/kind")).toString().left(32);
    palette_ = paletteNamed(settings.value(PaletteKey).toString()).value_or(FigurePalette::Design);
    bool isNumber = false;
    const int grade = settings.value(TaskGradeKey).toInt(&isNumber);
    taskGrade_ = isNumber && grade >= 0 && grade < TaskGradeCount ? TaskGrade(grade) : TaskGrade::Grade7to8;
}

void Remembered::store() const
{
    if (!writable_ || file_.isEmpty())
        return;
    QSettings settings(file_, QSettings::IniFormat);
    settings.beginWriteArray(QStringLiteral("recentFigures"), int(recent_.size()));
    for (int i = 0; i < recent_.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("path"), recent_[i]);
    }
    settings.endArray();
    for (int dialog = 0; dialog < 2; ++dialog) {
        if (!folders_[dialog].isEmpty())
            settings.setValue(FolderKeys[dialog], folders_[dialog]);
    }
    if (!saveKind_.isEmpty())
        settings.setValue(QStringLiteral("save/kind"), saveKind_);
    settings.setValue(PaletteKey, QLatin1String(paletteName(palette_)));
    settings.setValue(TaskGradeKey, static_cast<int>(taskGrade_));
}

void Remembered::addRecentFigure(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    recent_ = recentOf(QStringList{absolute} + recent_);
    store();
}

void Remembered::forgetRecentFigure(const QString &path)
{
    recent_.removeAll(QFileInfo(path).absoluteFilePath());
    store();
}

void Remembered::clearRecentFigures()
{
    recent_.clear();
    store();
}

QString Remembered::folder(Dialog dialog) const
{
    const QString &folder = folders_[int(dialog)];
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void Remembered::setFolderOf(Dialog dialog, const QString &chosenFile)
{
    const QString folder = QFileInfo(chosenFile).absolutePath();
    if (!isPlainPath(folder))
        return;
    folders_[int(dialog)] = folder;
    store();
}

void Remembered::setSaveKind(const QString &key)
{
    saveKind_ = key;
    store();
}

void Remembered::setPalette(FigurePalette palette)
{
    palette_ = palette;
    store();
}

void Remembered::setTaskGrade(TaskGrade grade)
{
    taskGrade_ = grade;
    store();
}
