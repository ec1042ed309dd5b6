#pragma once

#include "platform/owner.h"

#include <QDateTime>
#include <QEasingCurve>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <optional>
#include <vector>

namespace tallyra {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

/// A handle on a timer or a transition. Dropping the handle does not cancel it.
class Timer {
public:
    void cancel();
    [[nodiscard]] bool running() const;

private:
    friend class Clock;
    struct Task;
    std::weak_ptr<Task> task_;
};

/// A value that moves from one number to another over time.
struct Transition {
    double from = 0;
    double to = 1;
    Millis time = 0ms;
    QEasingCurve::Type easing = QEasingCurve::Linear;
    std::function<void(double)> onStep;
    Action onComplete;
};

/// The one source of the date, of timers and of transitions.
class Clock {
public:
    /// Animations run at 30 frames a second.
    static constexpr Millis frame = 33ms;

    virtual ~Clock() = default;

    /// The local date and time. The user may set it back or forth.
    [[nodiscard]] virtual QDateTime now() const = 0;
    [[nodiscard]] QDate today() const { return now().date(); }
    /// The time since the start. It never jumps.
    [[nodiscard]] virtual Millis uptime() const = 0;

    Timer after(const Owner& owner, Millis delay, Action action);
    Timer every(const Owner& owner, Millis period, Action action);
    Timer animate(const Owner& owner, Transition transition);

    /// The uptime at which something is next due; none at rest.
    [[nodiscard]] std::optional<Millis> nextDue() const;

protected:
    void runDueTasks();
    virtual void scheduleChanged() {}

private:
    /// Does a task's work and returns when it is due again, if ever.
    using Step = std::function<std::optional<Millis>()>;

    Timer schedule(const Owner& owner, Millis due, Step step);

    std::vector<std::shared_ptr<Timer::Task>> tasks_;
};

/// The device's clock. It wakes the process only when something is due.
class SystemClock final : public Clock {
public:
    SystemClock();

    [[nodiscard]] QDateTime now() const override { return QDateTime::currentDateTime(); }
    [[nodiscard]] Millis uptime() const override { return Millis(sinceStart_.elapsed()); }

private:
    void scheduleChanged() override;

    QElapsedTimer sinceStart_;
    QTimer wakeUp_;
};

} // namespace tallyra
