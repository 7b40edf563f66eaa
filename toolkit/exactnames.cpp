#include "toolkit/exactnames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>

namespace {

class FileNames
{
    Q_DECLARE_TR_FUNCTIONS(FileNames)
};

// Whether name, in folder, shows an entry of other bytes than its own. The
// folder is read by its bytes: Qt's own listing leaves such entries out.
bool showsOtherBytes(const QString &folder, const QString &name)
{
    DIR *entries = ::opendir(QFile::encodeName(folder).constData());
    if (!entries)
        return false;
    const QByteArray own = QFile::encodeName(name);
    bool other = false;
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray bytes(entry->d_name);
        other = other || (bytes != own && QFile::decodeName(bytes) == name);
    }
    ::closedir(entries);
    return other;
}

} // namespace

QString inexactPart(const QString &path)
{
    if (!path.contains(QChar::ReplacementCharacter))
        return {};
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QStringList parts = absolute.split(u'/', Qt::SkipEmptyParts);
    QString folder = QStringLiteral("/");
    for (const QString &part : parts) {
        if (part.contains(QChar::ReplacementCharacter) && showsOtherBytes(folder, part))
            return part;
        folder = QDir(folder).filePath(part);
    }
    return {};
}

bool isExactFileName(const QString &path)
{
    return inexactPart(path).isEmpty();
}

QString inexactNameText(const QString &name)
{
    return FileNames::tr(InexactNameSource).arg(name);
}
