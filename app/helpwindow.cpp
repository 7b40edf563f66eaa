#include "app/helpwindow.h"

#include "lesson/reset.h"
#include "render/picture.h"

#include <QFile>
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
    return renderPicture(source).image;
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
    browser_->setHtml(helpText());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 700);
}

QString HelpWindow::text() const
{
    return browser_->toPlainText();
}
