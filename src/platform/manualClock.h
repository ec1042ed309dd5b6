#pragma once

#include "platform/clock.h"

#include <QCoreApplication>

namespace tallyra {

/// A clock that stands still until it is advanced.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime now) : now_(std::move(now)) {}

    [[nodiscard]] QDateTime now() const override { return now_; }
    [[nodiscard]] Millis uptime() const override { return uptime_; }

    /// As when the user sets the device's clock, or the device sleeps: no timer comes due.
    void setNow(const QDateTime& now) { now_ = now; }

    /// Runs all that comes due on the way, each at its own time.
    void advance(Millis time)
    {
        const Millis end = uptime_ + time;
        for (auto due = nextDue(); due && *due <= end; due = nextDue()) {
            moveTo(std::max(*due, uptime_));
            runDueTasks();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }
        moveTo(end);
    }

private:
    void moveTo(Millis uptime)
    {
        now_ = now_.addMSecs((uptime - uptime_).count());
        uptime_ = uptime;
    }

    QDateTime now_;
    Millis uptime_ = 0ms;
};

} // namespace tallyra
