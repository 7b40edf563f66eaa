/*
 * Turns the lesson script into a list of topic titles and into the look of the window. The
 * functions share the state's script cursor: findBlock leaves it on the first tag line and
 * applyBlock reads on from there, so applyBlock must follow findBlock. A script that ends too
 * early leaves through lineAt's ListIndexError.
 */
#include "lesson/reset.h"

namespace {

// Which character of the mask shows which group panel, in the order they
// are set. A panel with a least mask length is hidden by a shorter mask.
struct MaskPanel
{
    Control panel;
    int position;
    int leastLength;
};

constexpr MaskPanel MaskPanels[] = {
    {Control::P23, 2, 0}, {Control::P24, 3, 0},   {Control::P21, 9, 0},   {Control::P20, 10, 0}, {Control::P28, 6, 0}, {Control::P29, 7, 0},
    {Control::P27, 5, 0}, {Control::P25, 4, 0},   {Control::P13, 12, 12}, {Control::P15, 13, 13}, {Control::P19, 11, 0},
};

bool maskShows(const QString &mask, const MaskPanel &entry)
{
    // Positions count from 1: P23, at position 2, reads mask[1].
    if (mask.size() < entry.leastLength || mask.size() < entry.position)
        return false;
    return mask[entry.position - 1] == u'1';
}

} // namespace

QStringList listeerstellen(LessonState &state)
{
    QStringList topics;
    state.ScriptCursor = 1;
    for (;;) {
        QString line = lineAt(state.LessonScript, state.ScriptCursor++);
        if (line.isEmpty())
            line = QStringLiteral(" ");
        if (line.startsWith(u'['))
            break;
        auto at = topics.begin();
        // Stops at the first title not less than the line; of titles differing in case alone, the
        // first read stays.
        while (at != topics.end() && at->compare(line, Qt::CaseInsensitive) < 0)
            ++at;
        if (at == topics.end() || at->compare(line, Qt::CaseInsensitive) != 0)
            topics.insert(at, line);
    }
    return topics;
}

std::optional<QString> findBlock(LessonState &state)
{
    // indexOf compares whole lines, so lesson 3 does not stop at "[35".
    const QString key = QLatin1Char('[') + QString::number(state.LessonNo);
    const int header = state.LessonScript.indexOf(key);
    if (header < 0)
        return std::nullopt;
    state.ScriptCursor = header + 1;
    const QString mask = lineAt(state.LessonScript, state.ScriptCursor);
    ++state.ScriptCursor;
    return mask;
}

void applyBlock(LessonState &state, ScriptTarget &target, const QString &mask)
{
    target.setVisible(Control::P9, false);
    for (const MaskPanel &entry : MaskPanels)
        target.setVisible(entry.panel, maskShows(mask, entry));
    // Set before the reader runs, so it stays set even if a read throws.
    state.AppliedBlock = QString::number(state.LessonNo);
    target.setRowCount(Control::SG1, 6);
    ScriptReader reader(state, target);
    reader.runTagSection();
    reader.runDescriptionSection();
}
