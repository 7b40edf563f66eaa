#pragma once

// How much of a filled part the finished picture shows in the part's own
// colour, counted pixel by pixel within the outline the painter reports.

#include "render/drawnparts.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The colour key of a filled part by its name in the painter's report.
inline std::string colourOfPart(const QString &name)
{
    static const std::pair<const char *, const char *> keys[] = {
        {"lune AC", "luneAC"}, {"lune BC", "luneBC"}, {"alpha at A", "alpha"}, {"alpha at C", "alpha"},
        {"beta at B", "beta"}, {"beta at C", "beta"}, {"right angle at C", "rightAngle"}, {"gamma at C", "gamma"},
        {"dot A", "handles"}, {"dot B", "handles"}, {"dot F", "handles"}, {"dot C", "handles"},
        {"dot M", "centreM"}, {"dot I", "centres"}, {"dot S", "centres"}, {"dot T", "centres"},
        {"dot U", "centres"}, {"dot V", "centres"},
    };
    for (const auto &[part, key] : keys) {
        if (name == QLatin1String(part))
            return key;
    }
    return {};
}

// The share of a filled part's inner pixels (those a pixel or more inside
// its outline, off the pen that draws it) that show its own colour in the
// finished picture; none where a mark or a lune is a sliver of fewer than
// 60 (an angle of a few degrees, all pen and dot).
inline std::optional<double> visibleShare(const QImage &picture, const DrawnPart &part, QRgb own,
                                          const std::vector<QRect> &ownLetters = {})
{
    const QRect box = part.box().toAlignedRect().intersected(picture.rect());
    QImage mask(box.size() + QSize(2, 2), QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.translate(QPoint(1, 1) - box.topLeft());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(part.outline.translated(-0.5, -0.5));
    painter.end();
    const auto within = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (qGray(mask.pixel(x + 1 + dx, y + 1 + dy)) < 128)
                    return false;
            }
        }
        return true;
    };
    int inside = 0, shown = 0;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            const QPoint at(box.left() + x, box.top() + y);
            if (!within(x, y) || std::any_of(ownLetters.begin(), ownLetters.end(), [&](const QRect &r) { return r.contains(at); }))
                continue;
            ++inside;
            shown += (picture.pixel(at) | 0xFF000000) == own;
        }
    }
    if (inside < (part.name.startsWith(QLatin1String("dot ")) ? 10 : 60))
        return std::nullopt;
    return double(shown) / inside;
}

// Whether another point's dot lies on this one: two points of the figure
// at one place, which no drawing can show apart.
inline bool dotOnDot(const DrawnParts &drawn, const DrawnPart &dot)
{
    return dot.name.startsWith(QLatin1String("dot ")) && std::any_of(drawn.begin(), drawn.end(), [&](const DrawnPart &p) {
               return &p != &dot && p.name.startsWith(QLatin1String("dot ")) && p.box().intersects(dot.box());
           });
}

// Each filled part's share of its own colour in a finished picture, the
// colours by their keys, the letter that labels it (an angle's, in its
// mark) left out; two points' dots on one another, slivers and parts
// beyond the picture aside.
inline std::vector<std::pair<std::string, double>> ownColourShares(const QImage &image, const DrawnParts &drawn,
                                                                   const std::map<std::string, QRgb> &colour)
{
    std::vector<std::pair<std::string, double>> shares;
    for (const DrawnPart &part : drawn) {
        const std::string key = colourOfPart(part.name);
        if (part.kind != DrawnKind::Area || key.empty() || !image.rect().contains(part.box().toRect())
            || dotOnDot(drawn, part))
            continue;
        std::vector<QRect> letters;
        for (const DrawnPart &text : drawn) {
            if (text.kind == DrawnKind::Text && text.touches.contains(part.name))
                letters.push_back(text.box().toAlignedRect());
        }
        if (const std::optional<double> seen = visibleShare(image, part, colour.at(key), letters))
            shares.emplace_back(part.name.toStdString(), *seen);
    }
    return shares;
}
