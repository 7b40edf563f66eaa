#pragma once

// What a picture's report of its parts shows out of place, for the tests
// of the screen's pictures and of the worksheets' figures alike.
#include "render/drawnparts.h"

#include <QSize>

#include <algorithm>
#include <string>
#include <vector>

// What one picture's report shows out of place: a text over another, over
// a line or a mark it does not label (on a white ground of its own: over
// the whole of one), or cut by the picture's edge. A letter of a point or
// an angle that lies beyond the picture is not looked at.
// One thing out of place: a text, and what it lies over (none: it is cut).
struct DrawnFault
{
    const DrawnPart *text;
    const DrawnPart *over;

    std::string said() const
    {
        return text->name.toStdString() + (over ? " over " + over->name.toStdString() : " cut by the edge");
    }
};

inline std::vector<DrawnFault> drawnFaults(const DrawnParts &drawn, QSize size)
{
    std::vector<DrawnFault> faults;
    const QRectF picture(QPointF(0, 0), QSizeF(size));
    // A point's dot, or an angle's mark, not wholly within the picture.
    const auto pointOutside = [&](const DrawnPart &text) {
        return std::any_of(drawn.begin(), drawn.end(), [&](const DrawnPart &part) {
            const bool own = part.name == QStringLiteral("dot ") + text.name || text.touches.contains(part.name);
            return own && part.kind == DrawnKind::Area && !picture.contains(part.box());
        });
    };
    for (const DrawnPart &text : drawn) {
        if (text.kind != DrawnKind::Text || pointOutside(text))
            continue;
        if (!picture.contains(text.box()))
            faults.push_back({&text, nullptr});
        for (const DrawnPart *other : clashesOf(drawn, text)) {
            const bool hidden = !text.onWhite || text.box().contains(other->box());
            if ((other->kind == DrawnKind::Text && &text < other) || (other->kind != DrawnKind::Text && hidden))
                faults.push_back({&text, other});
        }
    }
    return faults;
}

inline std::vector<std::string> faultsOf(const DrawnParts &drawn, QSize size)
{
    std::vector<std::string> said;
    for (const DrawnFault &fault : drawnFaults(drawn, size))
        said.push_back(fault.said());
    return said;
}

