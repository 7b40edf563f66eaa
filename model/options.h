#pragma once

#include <QtGlobal>

#include <array>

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
