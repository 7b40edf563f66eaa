#pragma once

#include <QColor>
#include <QLabel>

#include <functional>

// A panel of the control tree: a coloured area that paints its own
// background and may carry a caption in its own font colour. Its docked
// children are arranged by the layout the design gives it.
class Panel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)

public:
    explicit Panel(QWidget *parent = nullptr);

    QColor color() const;
    void setColor(const QColor &color);
    QColor fontColor() const;
    void setFontColor(const QColor &color);

    // Builds the panel's contents the first time it shows, for a panel that
    // starts hidden and seldom or never shows: its controls cost nothing
    // until then.
    void buildOnFirstShow(std::function<void(Panel *)> build);
    void setVisible(bool visible) override;

signals:
    // After the panel and the layout of its children took a new size.
    void resized();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::function<void(Panel *)> build_;
};
