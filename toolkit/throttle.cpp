/*
 * A text goes straight out when no timer runs and the interval has passed; otherwise it waits for
 * flush().
 */
#include "toolkit/throttle.h"

#include <algorithm>
#include <utility>

Throttle::Throttle(int intervalMs, std::function<void(const QString &)> deliver, QObject *parent)
    : QObject(parent)
    , interval_(intervalMs)
    , deliver_(std::move(deliver))
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Throttle::flush);
}

void Throttle::offer(const QString &text)
{
    if (!timer_.isActive() && (!since_.isValid() || since_.elapsed() >= interval_)) {
        since_.start();
        deliver_(text);
        return;
    }
    waiting_ = text;
    // A running timer keeps its deadline: with 250 ms, an offer 100 ms after a delivery waits 150,
    // however many follow.
    if (!timer_.isActive())
        timer_.start(static_cast<int>(std::max<qint64>(0, interval_ - since_.elapsed())));
}

void Throttle::flush()
{
    timer_.stop();
    if (!waiting_)
        return;
    since_.start();
    // Emptied before the call, so a text offered from within deliver_ is kept.
    const QString text = *std::exchange(waiting_, std::nullopt);
    deliver_(text);
}
