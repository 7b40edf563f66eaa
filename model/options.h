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

// One optional part of the figure, as its box shows it: the one place that
// names it. Its drawing and its result lines are the painter's, found by
// its box (render/figure.cpp, render/resultlines.cpp).
struct FigurePart
{
    TickBox box;
    // As the lesson script captions the box; translated here only, in the
    // context "Options", for the box, the screen reader and --show.
    const char *caption;
    const char *fileKey; // in a figure file's "boxes"
    const char *control; // the box's design name
    bool startTicked;    // as the lesson starts (the script's #C5 and #C6)
};

inline constexpr FigurePart FigureParts[TickBoxCount] = {
    {InkreisBox, QT_TRANSLATE_NOOP("Options", "Inkreis"), "incircle", "CB1", false},
    {AussenkreiseBox, QT_TRANSLATE_NOOP("Options", "Außenkreise"), "outerCircles", "CB2", false},
    {InnenkreiseBox, QT_TRANSLATE_NOOP("Options", "Innenkreise"), "innerCircles", "CB3", false},
    {MoendchenBox, QT_TRANSLATE_NOOP("Options", "Möndchen"), "lunes", "CB4", false},
    {InnenwinkelBox, QT_TRANSLATE_NOOP("Options", "Innenwinkel"), "angles", "CB5", true},
    {ErgebnisseBox, QT_TRANSLATE_NOOP("Options", "Ergebnisse"), "results", "CB6", true},
};

constexpr bool partsInBoxOrder()
{
    for (int box = 0; box < TickBoxCount; ++box) {
        if (FigureParts[box].box != box)
            return false;
    }
    return true;
}
static_assert(partsInBoxOrder());

constexpr const FigurePart &figurePart(int box)
{
    return FigureParts[box];
}

// The boxes ticked as the lesson starts.
constexpr TickStates startTicks()
{
    TickStates ticks{};
    for (const FigurePart &part : FigureParts)
        ticks[part.box] = part.startTicked;
    return ticks;
}

// The part whose box has that design name; none for another control.
inline const FigurePart *figurePartOf(QStringView control)
{
    for (const FigurePart &part : FigureParts) {
        if (control == QLatin1String(part.control))
            return &part;
    }
    return nullptr;
}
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
