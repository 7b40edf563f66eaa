#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <optional>

class Panel;
class QWidget;

// A window whose border cannot be dragged: outside the maximised and
// full-screen states it keeps its design size. Its drawing area then takes
// a new size only through a change of state, and that is reported once the
// size stays; a passing one, which the policy undoes, is not.
class DesignSizePolicy : public QObject
{
    Q_OBJECT

public:
    DesignSizePolicy(QWidget *window, QSize designSize, Panel *area);

    // The area's size as it is now is the one in use.
    void acceptAreaSize();
    // The window's place now (of its inside, which no frame offsets) is
    // where it goes back to when it leaves the full-screen or maximised
    // state it enters next.
    void rememberPlace();

signals:
    void areaResized();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inDesignState() const;
    bool offDesignSize() const;
    void areaChanged();
    void settle();
    void returnToPlace();

    QWidget *window_;
    QSize designSize_;
    Panel *area_;
    QSize acceptedAreaSize_;
    std::optional<QPoint> place_;
};
