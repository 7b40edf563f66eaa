#include "app/remembered.h"

#include "interact/figurefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <QCoreApplication>

#include <algorithm>

namespace {

class RememberedTexts
{
    Q_DECLARE_TR_FUNCTIONS(RememberedTexts)
};

// A settings file of ours is a few hundred bytes; a larger one is not ours.
constexpr qint64 MostSettingsBytes = 64 * 1024;

const QString FolderKeys[] = {QStringLiteral("folders/openFigure"), QStringLiteral("folders/save")};
const QString PaletteKey = QStringLiteral("view/palette");
const QString TaskGradeKey = QStringLiteral("tasks/grade");
const QString SaveKindKey = QStringLiteral("save/kind");
const QString SimDelayKey = QStringLiteral("simulation/delay");
const QString SimStepKey = QStringLiteral("simulation/step");

// A settings file is ours when Qt reads it as settings, as valid UTF-8: we
// write no stored objects ("@Variant(…)"), so a file that holds one is not
// ours either. Values are never judged by their text: Qt writes and reads
// them back as they were (a folder ending in "]", a newline, any letter).
bool isOurs(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.read(MostSettingsBytes + 1);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError() || text.contains(QChar::Null) || bytes.contains("@Variant("))
        return false;
    const QSettings settings(file, QSettings::IniFormat);
    return settings.status() == QSettings::NoError;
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

QStringList storedRecent(QSettings &settings)
{
    QStringList recent;
    const int count = settings.beginReadArray(QStringLiteral("recentFigures"));
    for (int i = 0; i < std::min(count, Remembered::MostRecentFigures); ++i) {
        settings.setArrayIndex(i);
        recent << settings.value(QStringLiteral("path")).toString();
    }
    settings.endArray();
    return recentOf(recent);
}

// A whole number stored under key, where it lies from least to most.
std::optional<int> storedNumber(const QSettings &settings, const QString &key, int least, int most)
{
    bool isNumber = false;
    const int value = settings.value(key).toInt(&isNumber);
    return isNumber && value >= least && value <= most ? std::optional<int>(value) : std::nullopt;
}

} // namespace

Remembered::Remembered(const QString &file)
    : file_(file)
{
    load();
}

// On Linux, Qt's place for it: XDG_CONFIG_HOME, or ~/.config. On Windows,
// the user's local application data, unless XDG_CONFIG_HOME names a folder,
// as Git for Windows and other programs there honour it (the tests give
// each run a folder of its own so).
QString Remembered::defaultFile()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#ifdef Q_OS_WIN
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(xdg))
        folder = xdg;
#endif
    return folder + QStringLiteral("/zedazud/zedazud.conf");
}

// Only a file that is absent, or readable and ours, is read and later
// written, and then only the keys that change: what another window wrote
// meanwhile stays. Any other file is left exactly as it is, and said so.
void Remembered::load()
{
    const QFileInfo info(file_);
    if (!info.exists())
        return;
    writable_ = false;
    if (!info.isFile() || info.size() > MostSettingsBytes || !isOurs(file_)) {
        report(RememberedTexts::tr("Die Einstellungen in %1 lassen sich nicht lesen; das Programm merkt sich bis zum "
                           "Ende nichts darin und lässt die Datei, wie sie ist.")
                   .arg(file_));
        return;
    }
    writable_ = true;
    QSettings settings(file_, QSettings::IniFormat);
    recent_ = storedRecent(settings);
    for (int dialog = 0; dialog < 2; ++dialog) {
        const QString folder = settings.value(FolderKeys[dialog]).toString();
        folders_[dialog] = isPlainPath(folder) ? QDir::cleanPath(folder) : QString();
    }
    saveKind_ = settings.value(SaveKindKey).toString().left(32);
    palette_ = paletteNamed(settings.value(PaletteKey).toString()).value_or(FigurePalette::Design);
    bool isNumber = false;
    const int grade = settings.value(TaskGradeKey).toInt(&isNumber);
    taskGrade_ = isNumber && grade >= 0 && grade < TaskGradeCount ? TaskGrade(grade) : TaskGrade::Grade7to8;
    simDelay_ = storedNumber(settings, SimDelayKey, LeastSimDelay, MostSimDelay);
    simStep_ = storedNumber(settings, SimStepKey, 0, MostSimStep);
}

void Remembered::store(const QString &key, const QVariant &value) const
{
    if (!writable_ || file_.isEmpty())
        return;
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    checkWritten(settings);
}

void Remembered::checkWritten(const QSettings &settings) const
{
    if (settings.status() != QSettings::NoError)
        report(RememberedTexts::tr("Die Einstellungen lassen sich nicht in %1 schreiben; was das Programm sich merkt, "
                           "gilt nur bis zum Ende.")
                   .arg(file_));
}

// The recent figures as the file holds them now, another window's too, with
// this change made to them.
void Remembered::storeRecent(const std::function<QStringList(QStringList)> &change)
{
    if (!writable_ || file_.isEmpty()) {
        recent_ = recentOf(change(recent_));
        return;
    }
    QSettings settings(file_, QSettings::IniFormat);
    recent_ = recentOf(change(storedRecent(settings)));
    settings.remove(QStringLiteral("recentFigures"));
    settings.beginWriteArray(QStringLiteral("recentFigures"), int(recent_.size()));
    for (int i = 0; i < recent_.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("path"), recent_[i]);
    }
    settings.endArray();
    settings.sync();
    checkWritten(settings);
}

void Remembered::report(const QString &problem) const
{
    if (reported_)
        return;
    problem_ = problem;
    if (reporter_) {
        reported_ = true;
        reporter_(problem);
    }
}

void Remembered::setReporter(std::function<void(const QString &)> reporter)
{
    reporter_ = std::move(reporter);
    if (!problem_.isEmpty() && !reported_) {
        reported_ = true;
        reporter_(problem_);
    }
}

void Remembered::addRecentFigure(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    storeRecent([&](QStringList recent) {
        recent.removeAll(absolute);
        return QStringList{absolute} + recent;
    });
}

void Remembered::forgetRecentFigure(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    storeRecent([&](QStringList recent) {
        recent.removeAll(absolute);
        return recent;
    });
}

void Remembered::clearRecentFigures()
{
    storeRecent([](const QStringList &) { return QStringList(); });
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
    store(FolderKeys[int(dialog)], folder);
}

void Remembered::setSaveKind(const QString &key)
{
    saveKind_ = key;
    store(SaveKindKey, key);
}

void Remembered::setPalette(FigurePalette palette)
{
    palette_ = palette;
    store(PaletteKey, QLatin1String(paletteName(palette_)));
}

void Remembered::setSimDelay(int delay)
{
    simDelay_ = delay;
    store(SimDelayKey, delay);
}

void Remembered::setSimStep(int step)
{
    simStep_ = step;
    store(SimStepKey, step);
}

void Remembered::setTaskGrade(TaskGrade grade)
{
    taskGrade_ = grade;
    store(TaskGradeKey, static_cast<int>(taskGrade_));
}
