/*
 * Settles the window's opening scale, its place and a possible message in one pass, without
 * touching a window. A screen factor below the least, with no scale or fit asked for, is answered
 * first; then an unknown screen size; and only then is the scale weighed against the room. The
 * scale returned is the window's own share: the screen's factor multiplies it, so limits on the
 * total are divided by that factor first.
 */
#include "app/windowscale.h"

#include <QLocale>

#include <algorithm>

namespace {

QString factorText(double scale, Language language)
{
    // Three significant digits with the language's decimal sign: 1.2345 reads "1,23" in German.
    return localeOf(language).toString(scale, 'g', 3);
}

} // namespace

WindowScale chooseWindowScale(const WindowStart &start, QSize window, const std::optional<ScreenRoom> &room,
                              double screenFactor, Language language)
{
    WindowScale chosen;
    chosen.scale = start.scale.value_or(1);
    // A screen scaled below 1 (QT_SCALE_FACTOR) would shrink the window
    // below its design too: it is scaled back up to the design's size.
    if (!start.scale && !start.fit && screenFactor < LeastScale) {
        // With a least scale of 1 and a screen factor of 0.8 this gives 1.25, and 1.25 × 0.8 is 1
        // again.
        chosen.scale = LeastScale / screenFactor;
        chosen.note = earlyText(language, "WindowScale",
                                QT_TRANSLATE_NOOP("WindowScale", "zedazud: Mit QT_SCALE_FACTOR %1 wäre das Fenster "
                                                                 "kleiner, als es sich auslegen lässt; es öffnet sich "
                                                                 "in seiner eigenen Größe.\n"))
                          .arg(factorText(screenFactor, language));
        // The two factors multiply to LeastScale here, so the place is reckoned with that total.
        if (room)
            chosen.place = centredPlace(*room, window, LeastScale);
        return chosen;
    }
    if (!room) {
        if (start.fit)
            chosen.note = earlyText(language, "WindowScale",
                                    QT_TRANSLATE_NOOP("WindowScale", "zedazud: Die Größe des Bildschirms ist nicht zu "
                                                                     "erfahren; das Fenster öffnet sich ohne --scale "
                                                                     "fit in seiner eigenen Größe.\n"));
        // The scale stays as asked, with neither limit applied, and place stays empty.
        return chosen;
    }
    // A window below its design's size is laid out with its texts cut: the
    // least factor, with the screen's own, is 1.
    const double least = LeastScale / screenFactor;
    chosen.scale = std::max(chosen.scale, least);
    // If the window fits at 1.5 in total and the screen's factor is 2, our share is 0.75.
    const double fits = std::clamp(fittingScale(*room, window) / screenFactor, least, MostScale);
    // Asks the unclamped value, since fits has already been raised to least and can't show that
    // the screen is too small.
    if (start.fit && fittingScale(*room, window) < LeastScale) {
        chosen.scale = least;
        chosen.note = earlyText(language, "WindowScale",
                                QT_TRANSLATE_NOOP("WindowScale", "zedazud: Der Bildschirm (%1 × %2) ist kleiner als "
                                                                 "das Fenster in seiner eigenen Größe, der kleinsten, "
                                                                 "in der es sich auslegen lässt; es öffnet sich so.\n"))
                          .arg(room->area.width())
                          .arg(room->area.height());
    } else if (start.fit) {
        chosen.scale = fits;
    } else if (chosen.scale > fits) {
        // The note quotes the scale asked for, so it must be built before fits replaces it.
        chosen.note = earlyText(language, "WindowScale",
                                QT_TRANSLATE_NOOP("WindowScale", "zedazud: Mit --scale %1 passt das Fenster nicht auf "
                                                                 "den Bildschirm (%2 × %3); es öffnet sich mit dem "
                                                                 "größten Faktor, der passt: %4.\n"))
                          .arg(factorText(chosen.scale, language))
                          .arg(room->area.width())
                          .arg(room->area.height())
                          .arg(factorText(fits, language));
        chosen.scale = fits;
    }
    chosen.place = centredPlace(*room, window, chosen.scale * screenFactor);
    return chosen;
}
