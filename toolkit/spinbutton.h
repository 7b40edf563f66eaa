#pragma once

#include <QTimer>
#include <QWidget>

// Two arrow halves on top of each other. A press on a half fires its own
// event at once and then repeats it while the half is held.
class SpinButton : public QWidget
{
    Q_OBJECT

public:
    enum class Half { None, Top, Bottom };

    explicit SpinButton(QWidget *parent = nullptr);

    // Which half the pointer holds down right now.
    Half heldHalf() const { return held_; }
    // The step the half held down makes: +1 for the top, -1 for the bottom.
    int heldStep() const { return held_ == Half::Top ? 1 : held_ == Half::Bottom ? -1 : 0; }

    static constexpr int RepeatDelayMs = 400;
    static constexpr int RepeatIntervalMs = 100;

signals:
    void topClick();
    void bottomClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fire();

    Half held_ = Half::None;
    QTimer repeat_;
};
