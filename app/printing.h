#pragma once

#include "render/picture.h"

#include <QDate>
#include <QString>

class QPrinter;

inline const QString LessonTitle = QStringLiteral("Satz des Thales und Möndchen des Hippokrates");

// The lesson's picture on a page: a drawing (vector, as the PDF export),
// centred and as large as the page allows at its aspect ratio, above a
// small footer with the lesson's title and the date.
void printLesson(QPrinter &printer, const PictureSource &source, const QString &title, const QDate &date);

// The footer's text: "title · date" with the date as German write it.
QString printFooter(const QString &title, const QDate &date);
