#pragma once

#include <QLatin1String>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>

// The six option boxes CB1 to CB6 by their captions, in the window's order.
enum TickBox : int { InkreisBox, AussenkreiseBox, InnenkreiseBox, MoendchenBox, InnenwinkelBox, ErgebnisseBox };
constexpr int TickBoxCount = 6;

// Which of the six option boxes are ticked, indexed by TickBox.
using TickStates = std::array<bool, TickBoxCount>;

// The boxes' captions in the order of TickBox, as the lesson script gives
// them; translated in the context "Options".
constexpr const char *TickCaptions[TickBoxCount] = {
    QT_TRANSLATE_NOOP("Options", "Inkreis"),     QT_TRANSLATE_NOOP("Options", "Außenkreise"),
    QT_TRANSLATE_NOOP("Options", "Innenkreise"), QT_TRANSLATE_NOOP("Options", "Möndchen"),
    QT_TRANSLATE_NOOP("Options", "Innenwinkel"), QT_TRANSLATE_NOOP("Options", "Ergebnisse"),
};
// The captions of C's two boxes beside them.
constexpr const char *TraceCaption = QT_TRANSLATE_NOOP("Options", "Spur von C");
constexpr const char *FreeCaption = QT_TRANSLATE_NOOP("Options", "C frei");

// The figure's colours: as designed, or a set that stays apart under the
// common colour vision deficiencies, with the angles' letters in their marks.
enum class FigurePalette { Design, Safe };

// The palette's name on the command line and in the settings.
inline const char *paletteName(FigurePalette palette)
{
    return palette == FigurePalette::Safe ? "safe" : "design";
}
// The palette of that name (any letter case, as every name the command
// line takes), or none.
inline std::optional<FigurePalette> paletteNamed(QStringView name)
{
    for (const FigurePalette palette : {FigurePalette::Design, FigurePalette::Safe}) {
        if (name.trimmed().compare(QLatin1String(paletteName(palette)), Qt::CaseInsensitive) == 0)
            return palette;
    }
    return std::nullopt;
}
