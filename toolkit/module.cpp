/*
 * Looks up one function in a shared library by walking the candidate folders in order until a
 * library loads, reports the program's own version and exports the function. A failure in one
 * folder does not end the search; its reason is kept while the next is tried. The caller gets
 * either a pointer or null with a translated sentence.
 */
#include "toolkit/module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstring>

namespace {

// The words of this file, for the translation.
class Module
{
    Q_DECLARE_TR_FUNCTIONS(Module)
};

// Where the modules lie: where the package installs them, relative to the
// program, and beside the program in the build's own folder.
QStringList moduleFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders;
#ifdef ZEDAZUD_MODULE_DIR
    // The macro must be a string literal, as it is joined at compile time. cleanPath folds "..":
    // /usr/bin with ../lib/x gives /usr/lib/x.
    folders << QDir::cleanPath(programFolder + QStringLiteral("/" ZEDAZUD_MODULE_DIR));
#endif
    folders << programFolder + QStringLiteral("/modules");
    return folders;
}

} // namespace

QFunctionPointer moduleFunction(const char *module, const char *function, QString *why)
{
    const QString name = QStringLiteral("zedazud-") + QLatin1String(module);
    QString problem;
    for (const QString &folder : moduleFolders()) {
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".so");
        if (!QFileInfo::exists(path))
            continue;
        QLibrary library(path); // stays loaded when it goes
        if (!library.load()) {
            problem = library.errorString();
            continue;
        }
        using Version = const char *();
        const auto version = reinterpret_cast<Version *>(library.resolve("zedazudModuleVersion"));
        // Checked before the entry is resolved, so a library without the version function is
        // refused too.
        if (!version || std::strcmp(version(), ZEDAZUD_MODULE_VERSION) != 0) {
            problem = Module::tr("Es gehört zu einer anderen Version von zedazud.");
            continue;
        }
        if (const QFunctionPointer entry = library.resolve(function))
            return entry;
        problem = library.errorString();
    }
    // An empty problem means no folder held the file; otherwise the last folder's failure is told.
    if (why) {
        *why = problem.isEmpty() ? Module::tr("Das Programmteil „%1“ fehlt; installieren Sie das Programm neu.").arg(name)
                                 : Module::tr("Das Programmteil „%1“ lässt sich nicht laden: %2").arg(name, problem);
    }
    return nullptr;
}
