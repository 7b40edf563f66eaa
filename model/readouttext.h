#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

// One result line as the figure wrote it: its row and its whole text, and
// where two lines share a caption, what a screen reader says for it, which
// names what it measures ("Außenkreisradius um S = 21,6").
struct ReadoutText
{
    int y = 0;
    QString text;
    QString spoken = QString();

    const QString &heard() const { return spoken.isEmpty() ? text : spoken; }

    bool operator==(const ReadoutText &) const = default;
};

// The result lines as a reader meets them: top to bottom, lines of one row
// in writing order.
inline std::vector<ReadoutText> topToBottom(std::vector<ReadoutText> lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const auto &a, const auto &b) { return a.y < b.y; });
    return lines;
}
