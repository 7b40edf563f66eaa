#include "app/helpwindow.h"

#include "app/about.h"

#include "control/lessoncontroller.h"

#include "interact/drag.h"
#include "model/view.h"
#include "numtext/numtext.h"
#include "render/picture.h"
#include "toolkit/language.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <QTextBrowser>
#include <QVBoxLayout>

// The help lives in resources of this library; a static library must
// register them itself.
static void initResources()
{
    Q_INIT_RESOURCE(help);
}

namespace {

// The words of this file, for the translation.
class HelpTexts
{
    Q_DECLARE_TR_FUNCTIONS(HelpTexts)
};

} // namespace

namespace {

// A small figure with the lunes, drawn by the lesson's own paint cycle.
QImage helpFigure(FigurePalette palette)
{
    const QSize size(360, 240);
    PictureSource source;
    source.palette = palette;
    placeStartHandles(source.state, size);
    source.state.F().setX((source.state.A().x() + 2 * source.state.B().x()) / 3);
    source.panel = size;
    source.paintBox = size;
    source.ticks = {false, false, false, true, true, false};
    const QImage image = renderPicture(source).image;
    // Only the figure, without the empty rows above it.
    int top = 0;
    while (top < image.height() - 1) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(top));
        if (std::any_of(line, line + image.width(), [](QRgb p) { return (p & 0xFFFFFF) != 0xFFFFFF; }))
            break;
        ++top;
    }
    return image.copy(0, std::max(0, top - 8), image.width(), image.height() - std::max(0, top - 8));
}

// The angle marks alone, cut to the figure: what "Innenwinkel" colours.
QImage angleFigure(FigurePalette palette)
{
    const QSize size(360, 240);
    PictureSource source;
    source.palette = palette;
    placeStartHandles(source.state, size);
    source.state.F().setX((2 * source.state.A().x() + source.state.B().x()) / 3);
    source.panel = size;
    source.paintBox = size;
    source.ticks[InnenwinkelBox] = true;
    return renderPicture(source).image.copy(figureBounds(source, 8));
}

// C set free inside, on and outside the circle, side by side, each with its
// angles and a line under it: the converse of the theorem.
QImage converseFigure(FigurePalette palette)
{
    const QSize size(240, 180);
    const struct
    {
        double height; // C's height over AB, in radii
        const char *caption;
    } places[] = {{0.55, QT_TRANSLATE_NOOP("HelpTexts", "innen: γ > 90°")},
                  {1, QT_TRANSLATE_NOOP("HelpTexts", "auf dem Kreis: γ = 90°")},
                  {1.45, QT_TRANSLATE_NOOP("HelpTexts", "außen: γ < 90°")}};
    std::vector<QImage> pictures;
    QRect bounds;
    for (const auto &place : places) {
        PictureSource source;
        source.palette = palette;
        placeStartHandles(source.state, size);
        LessonState &state = source.state;
        state.F().setX((2 * state.A().x() + 3 * state.B().x()) / 5); // F clear of M
        const int radius = (state.B().x() - state.A().x()) / 2;
        setApexFree(state, true);
        placeApex(state, {state.F().x(), state.A().y() - int(place.height * radius)}, state.A().y(), ApexCatch::Exact);
        source.panel = size;
        source.paintBox = size;
        source.ticks[InnenwinkelBox] = true;
        pictures.push_back(renderPicture(source).image);
        bounds |= paintedBounds(pictures.back(), 8);
    }
    const int captionHeight = 22;
    QImage row(bounds.width() * 3, bounds.height() + captionHeight, QImage::Format_RGB32);
    row.fill(Qt::white);
    QPainter painter(&row);
    painter.setFont(QFont(QStringLiteral("Verdana"), 9));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int left = int(i) * bounds.width();
        painter.drawImage(left, 0, pictures[i], bounds.x(), bounds.y(), bounds.width(), bounds.height());
        painter.drawText(QRect(left, bounds.height(), bounds.width(), captionHeight), Qt::AlignCenter,
                         HelpTexts::tr(places[i].caption));
    }
    return row;
}

// The colour each part has in either palette, as the help names it: a word
// that needs no ending where the help uses it.
struct ColourWord
{
    const char *part;
    const char *design;
    const char *safe;
};
constexpr ColourWord ColourWords[] = {
    {"alpha", QT_TRANSLATE_NOOP("HelpTexts", "blau"), QT_TRANSLATE_NOOP("HelpTexts", "blau")},
    {"beta", QT_TRANSLATE_NOOP("HelpTexts", "grün"), QT_TRANSLATE_NOOP("HelpTexts", "orange")},
    {"rightAngle", QT_TRANSLATE_NOOP("HelpTexts", "gelb"), QT_TRANSLATE_NOOP("HelpTexts", "schwarz")},
    {"gamma", QT_TRANSLATE_NOOP("HelpTexts", "orange"), QT_TRANSLATE_NOOP("HelpTexts", "grau")},
    {"trace", QT_TRANSLATE_NOOP("HelpTexts", "violett"), QT_TRANSLATE_NOOP("HelpTexts", "violett")},
    {"incircle", QT_TRANSLATE_NOOP("HelpTexts", "rot"), QT_TRANSLATE_NOOP("HelpTexts", "hellbraun")},
    {"outerCircles", QT_TRANSLATE_NOOP("HelpTexts", "blau"), QT_TRANSLATE_NOOP("HelpTexts", "dunkelblau")},
    {"innerCircles", QT_TRANSLATE_NOOP("HelpTexts", "grün"), QT_TRANSLATE_NOOP("HelpTexts", "türkis")},
    {"centres", QT_TRANSLATE_NOOP("HelpTexts", "gelb"), QT_TRANSLATE_NOOP("HelpTexts", "hellgrün")},
    {"handles", QT_TRANSLATE_NOOP("HelpTexts", "rot"), QT_TRANSLATE_NOOP("HelpTexts", "rot")},
    {"luneAC", QT_TRANSLATE_NOOP("HelpTexts", "gelb"), QT_TRANSLATE_NOOP("HelpTexts", "gelb")},
    {"luneBC", QT_TRANSLATE_NOOP("HelpTexts", "rot"), QT_TRANSLATE_NOOP("HelpTexts", "hellblau")},
};

QString withColourWords(QString html, FigurePalette palette)
{
    for (const ColourWord &word : ColourWords) {
        const char *name = palette == FigurePalette::Safe ? word.safe : word.design;
        html.replace(u'{' + QLatin1String(word.part) + u'}', HelpTexts::tr(name));
    }
    return html;
}

QString helpText()
{
    // The page of the language in use.
    QFile file(QLatin1String(editionInUse().helpPage));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

HelpWindow::HelpWindow(const LessonController &lesson, QWidget *parent)
    : QDialog(parent)
    , browser_(new QTextBrowser(this))
{
    initResources();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(HelpTexts::tr("Hilfe: Satz des Thales"));
    showPalette(lesson.palette());
    connect(&lesson, &LessonController::paletteChanged, this, &HelpWindow::showPalette);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *about = buttons->addButton(HelpTexts::tr("Über zedazud"), QDialogButtonBox::HelpRole);
    about->setObjectName(QStringLiteral("AboutButton"));
    connect(about, &QPushButton::clicked, this, [this] { showAbout(this); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
    resize(640, 700);
}

// The pictures and the colour words of the palette the window shows; the
// page keeps its place.
void HelpWindow::showPalette(FigurePalette palette)
{
    const int scrolled = browser_->verticalScrollBar()->value();
    QTextDocument *page = browser_->document();
    page->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("figur.png")), helpFigure(palette));
    page->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("winkel.png")), angleFigure(palette));
    page->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("umkehrung.png")), converseFigure(palette));
    browser_->setHtml(withColourWords(helpText(), palette));
    browser_->verticalScrollBar()->setValue(scrolled);
}

QString HelpWindow::text() const
{
    return browser_->toPlainText();
}
