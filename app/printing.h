#pragma once

#include "render/picture.h"

#include <QDate>
#include <QString>

class QPageLayout;
class QPagedPaintDevice;
class QWidget;

// The title under a printed figure, in the language in use.
QString lessonTitle();

// The lesson's figure on a page: a drawing (vector, as the PDF export) of
// the figure and its labels, at true scale (2 pixels of the drawing a
// millimetre, so the printed AB measures what its result line says) where
// the page allows, else as large as it allows; the page turned to the
// figure's shape; centred above a small footer with the lesson's title, the
// date and the scale.
void printLesson(QPagedPaintDevice &printer, const PictureSource &source, const QString &title, const QDate &date);

// The same page as a PDF file, written as every file is: beside the target
// and renamed into place once all of it is on the disk.
WriteResult printLessonToFile(const QString &path, const QPageLayout &layout, int resolution,
                              const PictureSource &source, const QString &title, const QDate &date);

// Asks for a printer over parent and prints the lesson's page on it; a
// printer that writes a PDF file writes it as every file is written, and a
// failure is told in a message box.
void printWithDialog(QWidget *parent, const PictureSource &source);

// "Maßstab 1:1", or "Maßstab 1:1,37 (verkleinert)" for a figure printed
// that much smaller than true scale.
QString scaleText(double reduction);

// The footer's text: "title · date" with the date as German write it.
QString printFooter(const QString &title, const QDate &date);
