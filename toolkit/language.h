#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <optional>

// The languages the lesson speaks: German, the source of every text, and
// English from its translation.
enum class Language { German, English };

// An edition of the lesson: a language and everything that hangs on it.
// A further language is a row here, its .ts file and its help page.
struct Edition
{
    Language language;
    const char *code; // as --lang and the desktop name it
    QLocale::Language localeLanguage; // numbers and dates are written as there
    QLocale::Territory territory;
    const char *translation; // the lesson's texts; none for the source language
    const char *helpPage;    // the help in the program's resources
};

inline constexpr Edition Editions[] = {
    {Language::German, "de", QLocale::German, QLocale::Germany, nullptr, ":/help/hilfe.html"},
    {Language::English, "en", QLocale::English, QLocale::UnitedStates, ":/i18n/zedazud_en.qm", ":/help/help_en.html"},
};

const Edition &editionOf(Language language);

// The edition in use: the one whose language the default locale speaks,
// as LanguageTexts sets it; the source's where none does.
const Edition &editionInUse();

// The language of that code (any case); none for another name.
std::optional<Language> languageNamed(const QString &code);

// The first of the desktop's languages (QLocale::uiLanguages(): LANGUAGE,
// LC_ALL, LANG …) that the lesson speaks; English where the desktop names
// only others; German where it names none (C, POSIX).
Language desktopLanguage(const QStringList &uiLanguages);

// The locale a language writes its numbers and dates in.
QLocale localeOf(Language language);

// A text of the lesson (marked with QT_TRANSLATE_NOOP) in language, before
// the application object that translators need exists: read from the
// translation itself.
QString earlyText(Language language, const char *context, const char *source);

// The lesson's texts and Qt's own (its dialogs, its command line) in one
// language, and its numbers, for as long as this lives: then the locale
// before it is back. It needs the application object.
class LanguageTexts
{
public:
    explicit LanguageTexts(Language language);
    ~LanguageTexts();
    LanguageTexts(const LanguageTexts &) = delete;
    LanguageTexts &operator=(const LanguageTexts &) = delete;

private:
    QLocale before_;
    QTranslator own_;
    QTranslator qt_;
};
