#include "toolkit/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

std::optional<Language> languageNamed(const QString &code)
{
    const QString name = code.trimmed().toLower();
    if (name == QLatin1String("de"))
        return Language::German;
    if (name == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

Language desktopLanguage(const QStringList &uiLanguages)
{
    bool named = false;
    for (const QString &tag : uiLanguages) {
        if (const std::optional<Language> spoken = languageNamed(tag.section(u'-', 0, 0)))
            return *spoken;
        named = named || (tag != QLatin1String("C") && tag != QLatin1String("POSIX") && !tag.isEmpty());
    }
    return named ? Language::English : Language::German;
}

QLocale localeOf(Language language)
{
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::German, QLocale::Germany);
}

QString englishTranslation()
{
    return QStringLiteral(":/i18n/zedazud_en.qm");
}

QString earlyText(Language language, const char *context, const char *source)
{
    QTranslator english;
    if (language == Language::English && english.load(englishTranslation())) {
        const QString text = english.translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

// German is the source: it needs Qt's texts only. English needs ours only,
// Qt's own being English.
LanguageTexts::LanguageTexts(Language language)
{
    QLocale::setDefault(localeOf(language));
    if (language == Language::English && own_.load(englishTranslation()))
        QCoreApplication::installTranslator(&own_);
    if (language == Language::German
        && qt_.load(localeOf(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

LanguageTexts::~LanguageTexts()
{
    QLocale::setDefault(before_);
    QCoreApplication::removeTranslator(&own_);
    QCoreApplication::removeTranslator(&qt_);
}
