#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

// Passes a text on at most once an interval: a text that comes sooner waits,
// and when the interval is over only the newest waiting one is passed on. A
// reader that cannot keep up (a screen reader during an animation) gets a
// few states a second and always the last one.
class Throttle : public QObject
{
public:
    Throttle(int intervalMs, std::function<void(const QString &)> deliver, QObject *parent = nullptr);

    void offer(const QString &text);
    // Passes a waiting text on now.
    void flush();

private:
    int interval_;
    std::function<void(const QString &)> deliver_;
    QTimer timer_;
    QElapsedTimer since_;
    std::optional<QString> waiting_;
};
