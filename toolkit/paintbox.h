#pragma once

#include <QImage>
#include <QWidget>

class QTouchEvent;

#include <cstdint>
#include <optional>
#include <vector>

// The drawing area. It copies its source bitmap pixel for pixel, clipped
// to its own size, and forwards the mouse, a finger or a pen to whoever
// listens, all as the mouse's signals; it decides nothing itself. A pointer
// is captured from a press to its release, so moves outside the box still
// arrive, with outside coordinates.
class PaintBox : public QWidget
{
    Q_OBJECT

public:
    enum class Pointer { Mouse, Touch, Pen };

    explicit PaintBox(QWidget *parent = nullptr);

    // Which pointer the signal being delivered comes from.
    Pointer pointer() const { return pointer_; }

    // The bitmap that paint copies; it must outlive the box or be reset.
    void setSource(const QImage *image);
    // A transparent picture shown over the source until the source changes.
    void drawOver(const QImage &overlay);
    // After the source was drawn anew: repaints only the parts of the box
    // that now differ from what it was last asked to show. A moving figure
    // changes a few per cent of its pixels a tick, and the copy to the
    // screen then costs as little. Rows the caller knows to be unchanged
    // (by source row; may be null) are not looked at.
    void sourceChanged(const std::vector<unsigned char> *unchangedRows = nullptr);
    // A point ringed while the keyboard is in use on the box: from a Tab
    // into it or a key pressed on it until the next mouse press there.
    // None without; the mouse never sees the ring.
    void setFocusMark(std::optional<QPoint> point);
    std::optional<QPoint> focusMark() const { return focusMark_; }
    bool focusMarkShown() const;

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void tabletEvent(QTabletEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void touch(QTouchEvent *event);
    void setKeyboardInUse(bool inUse);
    void updateDevicePixels(const QRect &pixels);

    Pointer pointer_ = Pointer::Mouse;
    std::optional<int> finger_; // the touch point that is the pointer
    QPoint fingerAt_;
    const QImage *source_ = nullptr;
    std::optional<QPoint> focusMark_;
    QImage overlay_;
    bool keyboardInUse_ = false;
    // A fingerprint of every block of the source as last asked to show:
    // BlockWidth device pixels of one row each. Empty: show it whole.
    std::vector<std::uint64_t> shownBlocks_;
    QSize shownSize_;
};
