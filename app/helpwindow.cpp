#include "app/helpwindow.h"

#include "app/about.h"

#include "model/view.h"
#include "render/picture.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>

#include <algorithm>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// A small figure with the lunes, drawn by the lesson's own paint cycle.
QImage helpFigure()
{
    const QSize size(360, 240);
    PictureSource source;
    placeStartHandles(source.state, size);
    source.state.F().setX((source.state.A().x() + 2 * source.state.B().x()) / 3);
    source.panel = size;
    source.paintBox = size;
    source.ticks = {false, false, false, false, true, true, false};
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
QImage angleFigure()
{
    const QSize size(360, 240);
    PictureSource source;
    placeStartHandles(source.state, size);
    source.state.F().setX((2 * source.state.A().x() + source.state.B().x()) / 3);
    source.panel = size;
    source.paintBox = size;
    source.ticks[InnenwinkelBox] = true;
    return renderPicture(source).image.copy(figureBounds(source, 8));
}

QString helpText()
{
    QFile file(QStringLiteral(":/help/hilfe.html"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QDialog(parent)
    , browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Hilfe: Satz des Thales"));
    browser_->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("figur.png")), helpFigure());
    browser_->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("winkel.png")),
                                      angleFigure());
    browser_->setHtml(helpText());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *about = buttons->addButton(QStringLiteral("Über zedazud"), QDialogButtonBox::HelpRole);
    about->setObjectName(QStringLiteral("AboutButton"));
    connect(about, &QPushButton::clicked, this, [this] { showAbout(this); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
    resize(640, 700);
}

QString HelpWindow::text() const
{
    return browser_->toPlainText();
}
