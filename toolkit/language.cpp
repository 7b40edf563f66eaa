/*
 * Turns a language code or the desktop's language list into a row of the Editions table, and puts
 * that row into effect for the whole process. LanguageTexts sets the default QLocale, and
 * editionInUse reads the choice back from there. Table lookups without a match fall back to the
 * first row, German.
 */
#include "toolkit/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

const Edition &editionOf(Language language)
{
    for (const Edition &edition : Editions) {
        if (edition.language == language)
            return edition;
    }
    return Editions[0];
}

const Edition &editionInUse()
{
    for (const Edition &edition : Editions) {
        if (QLocale().language() == edition.localeLanguage)
            return edition;
    }
    return Editions[0];
}

std::optional<Language> languageNamed(const QString &code)
{
    for (const Edition &edition : Editions) {
        if (code.trimmed().compare(QLatin1String(edition.code), Qt::CaseInsensitive) == 0)
            return edition.language;
    }
    return std::nullopt;
}

Language desktopLanguage(const QStringList &uiLanguages)
{
    bool named = false;
    for (const QString &tag : uiLanguages) {
        // Only the part before the first hyphen is compared, so "en-US" matches "en". The list
        // "fr-FR", "de-AT" gives German, "fr-FR" alone English, and "C" alone German.
        if (const std::optional<Language> spoken = languageNamed(tag.section(u'-', 0, 0)))
            return *spoken;
        named = named || (tag != QLatin1String("C") && tag != QLatin1String("POSIX") && !tag.isEmpty());
    }
    return named ? Language::English : Language::German;
}

QLocale localeOf(Language language)
{
    const Edition &edition = editionOf(language);
    return QLocale(edition.localeLanguage, edition.territory);
}

QString earlyText(Language language, const char *context, const char *source)
{
    QTranslator translation;
    // German has no translation file, so its source text is returned directly; a failed load or a
    // missing entry ends there too.
    if (const char *file = editionOf(language).translation; file && translation.load(QLatin1String(file))) {
        const QString text = translation.translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

// The lesson's translation where the language is not the source, and Qt's
// own where Qt has one (Qt's source is English).
LanguageTexts::LanguageTexts(Language language)
{
    const Edition &edition = editionOf(language);
    // before_ was default-constructed ahead of this body, so it already holds the previous default
    // locale.
    QLocale::setDefault(localeOf(language));
    if (edition.translation && own_.load(QLatin1String(edition.translation)))
        QCoreApplication::installTranslator(&own_);
    if (qt_.load(localeOf(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

LanguageTexts::~LanguageTexts()
{
    QLocale::setDefault(before_);
    // Removing a translator that was never installed has no effect, so failed loads need no
    // record.
    QCoreApplication::removeTranslator(&own_);
    QCoreApplication::removeTranslator(&qt_);
}
