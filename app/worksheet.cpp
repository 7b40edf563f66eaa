#include "app/worksheet.h"

#include "interact/drag.h"
#include "model/view.h"
#include "numtext/numtext.h"
#include "proof/proofs.h"
#include "render/picture.h"
#include "tasks/catalogue.h"
#include "tasks/sheettasks.h"
#include "toolkit/canvas.h"
#include "toolkit/commitfile.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The words of this file, for the translation.
class SheetTexts
{
    Q_DECLARE_TR_FUNCTIONS(SheetTexts)
};

} // namespace

namespace {

const QSize DesignArea = DesignPanelSize;
constexpr int Resolution = 96; // a pixel of the page is a pixel of the lesson's text
constexpr int Margin = 15;     // millimetres
constexpr int LineHeight = 18;
constexpr int TitlePoints = 12, TextPoints = 9;
constexpr int WorkRoom = 45;   // pixels (12 mm) under a task, room to work
constexpr int LeastWorkRoom = 34; // 9 mm: as little where two figures then share a page
constexpr int BoundsMargin = 4; // lesson pixels around a figure's cut-out
// Page pixels for a lesson pixel at true scale: 2 lesson pixels are 1 mm.
const double TrueScale = trueScaleAt(Resolution);

PictureSource figureSource(SheetFigure figure, TickStates ticks, FigurePalette palette, bool grey = false)
{
    PictureSource source{lessonWithHandlesAt(DesignArea, figurePoints(figure)), DesignArea, DesignArea, ticks};
    source.palette = palette;
    source.fitMarks = true;
    source.grey = grey;
    return source;
}

// Text and figures on the pages, top to bottom; a figure may stand at the
// left with its text in a column beside it.
class PageWriter
{
public:
    PageWriter(QPdfWriter &writer, Canvas &canvas)
        : writer_(writer)
        , canvas_(canvas)
        , size_(writer.pageLayout().paintRectPixels(Resolution).size())
    {
    }

    int room() const { return size_.height() - y_; }
    bool atTop() const { return y_ == 0; }
    int width() const { return size_.width(); }

    void line(const QString &text, int points = TextPoints, bool bold = false)
    {
        setFont(points, bold);
        canvas_.setBrushStyle(BrushStyle::Clear);
        canvas_.TextOut(left_, y_, text);
        y_ += lineHeight(points);
    }

    // A text wider than its column, in lines broken at the separator.
    void paragraph(const QString &text, const QString &separator = QStringLiteral(" "))
    {
        for (const QString &shown : brokenLines(text, size_.width() - left_, separator))
            line(shown);
    }

    // How high paragraph writes the text in a column this wide.
    int paragraphHeight(const QString &text, int columnWidth, const QString &separator = QStringLiteral(" "))
    {
        return static_cast<int>(brokenLines(text, columnWidth, separator).size()) * LineHeight;
    }

    void skip(int pixels) { y_ += pixels; }

    // The figure's cut-out at true scale, centred across the page.
    void figure(const PictureSource &source, const QRect &bounds)
    {
        paintPartAt(canvas_, source, bounds, QPointF((size_.width() - figureWidth(bounds)) / 2.0, y_), TrueScale);
        y_ += figureHeight(bounds);
    }

    // The figure's cut-out at the left; what follows stands in the column
    // to its right until endColumn.
    void figureBeside(const PictureSource &source, const QRect &bounds)
    {
        paintPartAt(canvas_, source, bounds, QPointF(0, y_), TrueScale);
        columnBottom_ = y_ + figureHeight(bounds);
        left_ = figureWidth(bounds) + ColumnGap;
    }

    // Back to the page's whole width, below the figure and its column.
    void endColumn()
    {
        y_ = std::max(y_, columnBottom_);
        left_ = 0;
    }

    void newPage()
    {
        writer_.newPage();
        y_ = 0;
    }

    static int lineHeight(int points) { return points > TextPoints ? LineHeight * 3 / 2 : LineHeight; }
    static int figureHeight(const QRect &bounds) { return static_cast<int>(std::ceil(bounds.height() * TrueScale)); }
    static int figureWidth(const QRect &bounds) { return static_cast<int>(std::ceil(bounds.width() * TrueScale)); }

    static constexpr int ColumnGap = 19; // 5 mm between a figure and its column

private:
    // The text in lines no wider than the column, broken at the separator
    // (between words; between the data's parts, which stay whole).
    QStringList brokenLines(const QString &text, int columnWidth, const QString &separator = QStringLiteral(" "))
    {
        setFont(TextPoints, false);
        QStringList lines;
        QString shown;
        for (const QString &piece : withUnitsKept(text).split(separator, Qt::SkipEmptyParts)) {
            const QString longer = shown.isEmpty() ? piece : shown + separator + piece;
            if (!shown.isEmpty() && canvas_.textWidth(longer) > columnWidth) {
                lines << apartAgain(shown) + separator.trimmed();
                shown = QStringLiteral("    ") + piece;
            } else {
                shown = longer;
            }
        }
        if (!shown.isEmpty())
            lines << apartAgain(shown);
        return lines;
    }

    // A number and its unit stay on one line; written, they stand apart
    // with a plain space, as a pupil copying the sheet's text types them.
    static QString apartAgain(QString line) { return line.replace(QChar(0x00A0), QLatin1Char(' ')); }

    void setFont(int points, bool bold)
    {
        canvas_.setTransform(QTransform());
        canvas_.setFontName(DesignFontName);
        canvas_.setSeparateLetters(true); // the text a pupil copies reads "Figur", not a ligature
        canvas_.setFontSize(points);
        canvas_.setFontStyle({bold, false, false, false});
        canvas_.setFontColor(qRgb(0, 0, 0));
    }

    QPdfWriter &writer_;
    Canvas &canvas_;
    QSize size_;
    int y_ = 0;
    int left_ = 0;
    int columnBottom_ = 0;
};

// Where each figure of the sheet lies in its drawing area, measured once.
std::vector<QRect> figureBoundsOf(const WorksheetRequest &sheet)
{
    std::vector<QRect> bounds;
    for (const SheetFigure &figure : sheet.figures)
        bounds.push_back(drawnBounds(figure, sheetTicks(sheet.level), sheet.palette));
    return bounds;
}

// A column beside a figure narrower than this (55 mm) would break every
// task into many short lines: the text then stands under the figure.
constexpr int LeastColumn = 208;

// How one figure's exercise is laid out: its texts beside the figure where
// the column is wide enough, under it otherwise.
struct ExerciseLayout
{
    const WorksheetRequest &sheet;
    std::size_t index;
    QRect bounds;

    SheetFigure figure() const { return sheet.figures[index]; }
    // The data line (the first) breaks only between its parts ("AB = 75 mm").
    static QString separatorOf(qsizetype line) { return line == 0 ? QStringLiteral(", ") : QStringLiteral(" "); }
    QStringList texts() const { return QStringList{sheetDataLine(figure(), sheet.level)} + sheetTasks(sheet.level); }
    int column(const PageWriter &page) const { return page.width() - PageWriter::figureWidth(bounds) - PageWriter::ColumnGap; }
    bool beside(const PageWriter &page) const { return column(page) >= LeastColumn; }

    // Its height with workRoom under each task.
    int height(PageWriter &page, int workRoom) const
    {
        const QStringList lines = texts();
        const int width = beside(page) ? column(page) : page.width();
        int text = 0;
        for (qsizetype i = 0; i < lines.size(); ++i)
            text += page.paragraphHeight(lines[i], width, separatorOf(i));
        text += static_cast<int>(lines.size() - 1) * workRoom;
        const int figure = PageWriter::figureHeight(bounds);
        const int heading = PageWriter::lineHeight(TextPoints), gap = LineHeight / 2;
        return heading + (beside(page) ? std::max(figure, text) : figure + text) + gap;
    }

    void write(PageWriter &page, int workRoom) const
    {
        page.line(SheetTexts::tr("Figur %1 (Maßstab 1:1)").arg(index + 1), TextPoints, true);
        const PictureSource source = figureSource(figure(), sheetTicks(sheet.level), sheet.palette, sheet.mono);
        if (beside(page))
            page.figureBeside(source, bounds);
        else
            page.figure(source, bounds);
        const QStringList lines = texts();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            page.paragraph(lines[i], separatorOf(i));
            if (i > 0) // room to work under each task
                page.skip(workRoom);
        }
        page.endColumn();
        page.skip(LineHeight / 2);
    }
};

// The height of the exercises from index on, count of them, with workRoom
// under each task.
int exercisesHeight(PageWriter &page, const WorksheetRequest &sheet, const std::vector<QRect> &bounds,
                    std::size_t index, std::size_t count, int workRoom)
{
    int height = 0;
    for (std::size_t i = index; i < index + count; ++i)
        height += ExerciseLayout{sheet, i, bounds[i]}.height(page, workRoom);
    return height;
}

// The exercises, page by page: as many on a page as fit with the least
// room to work under their tasks, and as much more room as the page leaves
// them, up to the full room.
void exercises(PageWriter &page, const WorksheetRequest &sheet)
{
    const std::vector<QRect> bounds = figureBoundsOf(sheet);
    for (std::size_t i = 0; i < bounds.size();) {
        std::size_t count = 0;
        while (i + count < bounds.size()
               && exercisesHeight(page, sheet, bounds, i, count + 1, LeastWorkRoom) <= page.room())
            ++count;
        if (count == 0 && !page.atTop()) {
            page.newPage();
            continue;
        }
        count = std::max<std::size_t>(count, 1); // taller than a page: it stands alone
        int room = LeastWorkRoom;
        while (room < WorkRoom && exercisesHeight(page, sheet, bounds, i, count, room + 1) <= page.room())
            ++room;
        for (const std::size_t end = i + count; i < end; ++i)
            ExerciseLayout{sheet, i, bounds[i]}.write(page, room);
    }
}

// One figure's answers, kept together on a page.
void answers(PageWriter &page, const WorksheetRequest &sheet, std::size_t index)
{
    const SheetFigure figure = sheet.figures[index];
    const QStringList key = sheetKey(figure, sheet.level);
    const int height = (1 + static_cast<int>(key.size())) * LineHeight + LineHeight / 2;
    if (height > page.room())
        page.newPage();
    page.line(SheetTexts::tr("Figur %1: %2").arg(index + 1).arg(sheetDataLine(figure, sheet.level)), TextPoints,
              true);
    for (const QString &line : key)
        page.line(line);
    page.skip(LineHeight / 2);
}

// The window's tasks of the sheet's grade, their numbers from its first
// figure, on a page of their own; and their key.
TaskGrade sheetGrade(const WorksheetRequest &sheet)
{
    return TaskGrade(std::clamp(sheet.level, LeastSheetLevel, MostSheetLevel) - LeastSheetLevel);
}

SheetFigure firstOf(const WorksheetRequest &sheet)
{
    return sheet.figures.empty() ? SheetFigure{} : sheet.figures.front();
}

TaskView firstFigure(const WorksheetRequest &sheet)
{
    return taskViewOfSheet(firstOf(sheet).ab, firstOf(sheet).af);
}

void computerTasks(PageWriter &page, const WorksheetRequest &sheet)
{
    page.newPage();
    page.line(SheetTexts::tr("Aufgaben am Computer"), TitlePoints, true);
    const SheetFigure first = firstOf(sheet);
    page.paragraph(SheetTexts::tr("Öffne zedazud, drücke „Aufgaben“ und wähle „%1“. Stelle für jede Aufgabe die Figur "
                                  "ein; das Programm sagt, wann sie gelöst ist. Wo eine Aufgabe Zahlen nennt, stelle "
                                  "vorher Figur 1 ein: AB = %2 mm, AF = %3 mm.")
                       .arg(QCoreApplication::translate("Tasks", gradeCaption(sheetGrade(sheet))))
                       .arg(first.ab)
                       .arg(first.af));
    page.skip(LineHeight / 2);
    const QStringList tasks = taskSheetLines(sheetGrade(sheet), firstFigure(sheet));
    for (int i = 0; i < tasks.size(); ++i) {
        if (page.room() < 5 * LineHeight) // a task and its room stay together
            page.newPage();
        page.paragraph(tasks[i]);
        // A task that asks something leaves room to write the answer.
        if (sheetTaskAsks(sheetGrade(sheet), i))
            page.skip(2 * LineHeight);
    }
}

void computerKey(PageWriter &page, const WorksheetRequest &sheet)
{
    const QStringList key = taskSheetKey(sheetGrade(sheet), firstFigure(sheet));
    if ((2 + static_cast<int>(key.size())) * LineHeight > page.room())
        page.newPage();
    page.line(SheetTexts::tr("Aufgaben am Computer"), TextPoints, true);
    for (const QString &line : key)
        page.paragraph(line);
}

// Both proofs as gap texts under the sheet's first figure, each drawn with
// the marks of the step that shows most of it; and their key, the gaps
// filled with that figure's numbers.
constexpr std::pair<Proof, int> SheetProofs[] = {{Proof::Thales, 1}, {Proof::Lunes, 4}};

LessonState firstProofState(const WorksheetRequest &sheet)
{
    return lessonWithHandlesAt(DesignArea, figurePoints(firstOf(sheet)));
}

void proofPages(PageWriter &page, const WorksheetRequest &sheet)
{
    const ProofFigure figure = proofFigureOf(firstProofState(sheet), sheetTicks(sheet.level));
    for (const auto &[proof, shownStep] : SheetProofs) {
        page.newPage();
        page.line(SheetTexts::tr("Beweis: %1").arg(proofName(proof)), TitlePoints, true);
        page.paragraph(SheetTexts::tr("Figur 1: %1. Fülle die Lücken mit den Zahlen der Figur; miss, wo nötig, nach.")
                           .arg(sheetDataLine(firstOf(sheet), sheet.level)));
        PictureSource source = figureSource(firstOf(sheet), sheetTicks(sheet.level), sheet.palette, sheet.mono);
        source.proofMarks = proofStep(proof, shownStep, figure).marks;
        for (ProofMark &mark : source.proofMarks)
            mark.value.clear(); // the figure of a gap text gives no numbers away
        page.figure(source, figureBounds(source, BoundsMargin)); // the step's areas reach beyond the figure's own
        page.skip(LineHeight / 2);
        for (int step = 0; step < proofStepCount(proof); ++step) {
            page.paragraph(QStringLiteral("%1. ").arg(step + 1)
                           + proofStep(proof, step, figure, ProofNumbers::Gaps).sentence);
            page.skip(LineHeight / 2);
        }
    }
}

void proofKey(PageWriter &page, const WorksheetRequest &sheet)
{
    const ProofFigure figure = proofFigureOf(firstProofState(sheet), sheetTicks(sheet.level));
    for (const auto &[proof, shownStep] : SheetProofs) {
        if (6 * LineHeight > page.room())
            page.newPage();
        page.line(SheetTexts::tr("Beweis: %1").arg(proofName(proof)), TextPoints, true);
        for (int step = 0; step < proofStepCount(proof); ++step)
            page.paragraph(QStringLiteral("%1. ").arg(step + 1)
                           + proofStep(proof, step, figure, ProofNumbers::Key).sentence);
        page.skip(LineHeight / 2);
    }
}

void drawWorksheet(QIODevice *file, const WorksheetRequest &sheet)
{
    QPdfWriter writer(file);
    writer.setResolution(Resolution);
    writer.setTitle(SheetTexts::tr("Satz des Thales – Arbeitsblatt"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(Margin, Margin, Margin, Margin), QPageLayout::Millimeter));
    Canvas canvas(&writer);
    canvas.setMonochrome(sheet.mono);
    PageWriter page(writer, canvas);
    page.line(SheetTexts::tr("Satz des Thales und Möndchen des Hippokrates – Arbeitsblatt"), TitlePoints, true);
    page.line(SheetTexts::tr("Name: ______________________     Datum: ______________"));
    page.line(SheetTexts::tr("Maßstab 1:1: Die Figuren sind in wahrer Größe gezeichnet; du kannst nachmessen."));
    page.skip(LineHeight / 2);
    exercises(page, sheet);
    if (sheet.tasks)
        computerTasks(page, sheet);
    if (sheet.proofs)
        proofPages(page, sheet);
    page.newPage();
    page.line(SheetTexts::tr("Lösungen"), TitlePoints, true);
    for (std::size_t i = 0; i < sheet.figures.size(); ++i)
        answers(page, sheet, i);
    if (sheet.tasks)
        computerKey(page, sheet);
    if (sheet.proofs)
        proofKey(page, sheet);
}

} // namespace

std::array<int, 3> figurePoints(SheetFigure figure)
{
    const int a = (DesignArea.width() - 2 * figure.ab) / 2;
    return {a, a + 2 * figure.ab, a + 2 * figure.af};
}

TickStates sheetTicks(int level)
{
    TickStates shown{};
    shown[InnenwinkelBox] = true;
    shown[MoendchenBox] = level == 3;
    return shown;
}

QRect drawnBounds(SheetFigure figure, TickStates ticks, FigurePalette palette)
{
    return figureBounds(figureSource(figure, ticks, palette), BoundsMargin);
}

WriteResult writeWorksheet(const QString &path, const WorksheetRequest &sheet)
{
    return writeCommitted(path, [&](CommitFile &file) { drawWorksheet(&file, sheet); });
}
