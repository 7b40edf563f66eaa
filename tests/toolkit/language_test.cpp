// Which language the desktop's list of languages gives the lesson.
#include "toolkit/language.h"

#include <gtest/gtest.h>

namespace {

TEST(Language, TheFirstOfTheDesktopsLanguagesTheLessonSpeaks)
{
    const struct
    {
        QStringList desktop;
        Language spoken;
    } cases[] = {
        {{"C"}, Language::German},                              // no language named: as designed
        {{}, Language::German},
        {{"de-AT", "de-Latn-AT"}, Language::German},
        {{"en-GB", "en-Latn-GB"}, Language::English},
        {{"fr-FR", "fr-Latn-FR", "fr"}, Language::English},     // another language: English
        {{"fr", "fr-Latn-FR", "fr-FR", "de", "de-DE"}, Language::German}, // LANGUAGE=fr:de
        {{"nl", "en", "de"}, Language::English},
    };
    for (const auto &c : cases)
        EXPECT_EQ(desktopLanguage(c.desktop), c.spoken) << c.desktop.join(u'|').toStdString();
    EXPECT_EQ(languageNamed("EN"), Language::English);
    EXPECT_EQ(languageNamed("de"), Language::German);
    EXPECT_EQ(languageNamed("fr"), std::nullopt);
}

} // namespace
