#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

// What one paint drew, part by part, in the drawing's pixels: so that the
// painter can place a letter where it covers nothing, and a reader (a test,
// a screen reader) can ask what lies over what.
enum class DrawnKind {
    Line, // a stroke: a side, the altitude, an arc, a circle's outline
    Area, // a filled shape: a lune, an angle mark, a dot
    Text, // a letter or a result line, its box
};

struct DrawnPart
{
    DrawnKind kind;
    QString name;      // "AC", "α bei A", "Punkt C", "Zeile 58" …
    QPolygonF outline; // a Line's points in drawing order; an Area's or a Text's outline
    // A Line's or an Area's: the points it passes through or stands on
    // ("A", "C" for AC). A Text's: the points and parts it labels.
    QStringList touches;
    // A Text's: it stands on a white box of its own that hides what lies under it.
    bool onWhite = false;
    // The outline's bounding box, where the painter keeps it at hand.
    QRectF bounds = QRectF();

    QRectF box() const { return bounds.isNull() ? outline.boundingRect() : bounds; }
};

using DrawnParts = std::vector<DrawnPart>;

// Whether the part covers any of the box: a Line crosses it, an Area or a
// Text shares some of it.
bool overlaps(const DrawnPart &part, const QRectF &box);

// Whether a text labels the part: the part is named among what the text
// labels, or passes through a point it labels.
bool labels(const DrawnPart &text, const DrawnPart &part);

// The parts a text's box lies over that it does not label.
std::vector<const DrawnPart *> clashesOf(const DrawnParts &drawn, const DrawnPart &text);

// Outlines of the shapes the figure draws, from a centre and a radius; the
// angles in degrees, counterclockwise as seen on the screen (y down), each
// step at most 6 degrees.
QPolygonF circleOutline(QPointF centre, double radius);
QPolygonF arcOutline(QPointF centre, double radius, double fromDegrees, double spanDegrees);
QPolygonF pieOutline(QPointF centre, double radius, double fromDegrees, double spanDegrees);
QPolygonF boxOutline(const QRectF &box);
