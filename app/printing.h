#pragma once

#include "render/picture.h"

#include <QDate>
#include <QString>

class QPageLayout;
class QPagedPaintDevice;

inline const QString LessonTitle = QStringLiteral("Satz des Thales und Möndchen des Hippokrates");

// The lesson's picture on a page: a drawing (vector, as the PDF export),
// centred and as large as the page allows at its aspect ratio, above a
// small footer with the lesson's title and the date.
void printLesson(QPagedPaintDevice &printer, const PictureSource &source, const QString &title, const QDate &date);

// The same page as a PDF file, written as every file is: beside the target
// and renamed into place once all of it is on the disk; false with the
// German reason otherwise.
bool printLessonToFile(const QString &path, const QPageLayout &layout, int resolution, const PictureSource &source,
                       const QString &title, const QDate &date, QString *error);

// The footer's text: "title · date" with the date as German write it.
QString printFooter(const QString &title, const QDate &date);
