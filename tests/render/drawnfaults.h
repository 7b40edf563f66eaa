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
// the whole of one), or cut by the picture's edge. A letter of a point that
// lies beyond the picture is not looked at.
inline std::vector<std::string> faultsOf(const DrawnParts &drawn, QSize size)
{
    std::vector<std::string> faults;
    const QRectF picture(QPointF(0, 0), QSizeF(size));
    const auto pointOutside = [&](const DrawnPart &text) {
        return std::any_of(drawn.begin(), drawn.end(), [&](const DrawnPart &dot) {
            return dot.name == QStringLiteral("dot ") + text.name && !picture.contains(dot.box());
        });
    };
    for (const DrawnPart &text : drawn) {
        if (text.kind != DrawnKind::Text || pointOutside(text))
            continue;
        const std::string name = text.name.toStdString();
        if (!picture.contains(text.box()))
            faults.push_back(name + " cut by the edge");
        for (const DrawnPart *other : clashesOf(drawn, text)) {
            const bool hidden = !text.onWhite || text.box().contains(other->box());
            if ((other->kind == DrawnKind::Text && &text < other) || (other->kind != DrawnKind::Text && hidden))
                faults.push_back(name + " over " + other->name.toStdString());
        }
    }
    return faults;
}

