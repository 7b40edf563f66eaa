#include "toolkit/panel.h"

#include <QAccessibleWidget>

#include <utility>

namespace {

// A panel as assistive technology sees it: a pane named by its caption,
// whose children are the controls it shows. A control hidden by the lesson,
// and all below it, is not offered at all.
class PanelAccessible : public QAccessibleWidget
{
public:
    explicit PanelAccessible(QWidget *panel)
        : QAccessibleWidget(panel, QAccessible::Pane)
    {
    }

    QString text(QAccessible::Text what) const override
    {
        // The cast holds because the factory makes this object only for the class name Panel, and
        // a Panel is a QLabel.
        if (what == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text().trimmed();
        return QAccessibleWidget::text(what);
    }

    int childCount() const override { return static_cast<int>(shownChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = shownChildren();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(shownChildren().indexOf(static_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> shownChildren() const
    {
        QList<QWidget *> shown;
        for (QObject *object : widget()->children()) {
            if (!object->isWidgetType())
                continue;
            auto *child = static_cast<QWidget *>(object);
            // A control beyond the panel's edge (one that comes into view
            // only in a wider window) is not offered until it is in view.
            if (!child->isWindow() && !child->isHidden() && widget()->rect().intersects(child->geometry()))
                shown << child;
        }
        return shown;
    }
};

QAccessibleInterface *panelAccessible(const QString &className, QObject *object)
{
    // Qt asks again with the base class's name when it gets null, so classes derived from Panel
    // end up here too.
    if (className == QLatin1String("Panel") && object && object->isWidgetType())
        return new PanelAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

Panel::Panel(QWidget *parent)
    : QLabel(parent)
{
    static const bool accessible = (QAccessible::installFactory(panelAccessible), true);
    Q_UNUSED(accessible);
    setAutoFillBackground(true);
    setColor(QColor(0xF0, 0xF0, 0xF0));
}

QColor Panel::color() const
{
    return palette().color(QPalette::Window);
}

void Panel::setColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

QColor Panel::fontColor() const
{
    return palette().color(QPalette::WindowText);
}

void Panel::setFontColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void Panel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    emit resized();
}

void Panel::buildOnFirstShow(std::function<void(Panel *)> build)
{
    build_ = std::move(build);
}

// Built while still hidden, the new controls show with the panel.
void Panel::setVisible(bool visible)
{
    // build_ is emptied before the builder runs, so a setVisible(true) from inside it does not
    // build twice. Hiding the panel leaves the builder waiting.
    if (visible && build_)
        std::exchange(build_, nullptr)(this);
    QLabel::setVisible(visible);
}
