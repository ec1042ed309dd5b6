/*
 * Keeps one list of tasks and runs those that are due, in order of their time. Single calls,
 * repeats and transitions differ only in their step, which returns the next due time or nothing
 * when done. Each change made by scheduling or by a run ends in scheduleChanged(), where
 * SystemClock sets its one timer for the earliest task.
 */
#include "platform/clock.h"

#include <algorithm>
#include <cmath>

namespace tallyra {

// The clock's list holds the task and a Timer only watches it. A task ends by itself when its
// owner's life expires.
struct Timer::Task {
    Owner::Life owner;
    Millis due;
    std::function<std::optional<Millis>()> step;
    bool finished = false;

    [[nodiscard]] bool pending() const { return !finished && !owner.expired(); }
};

void Timer::cancel()
{
    // Only marks the task; the next run drops it from the list.
    if (const auto task = task_.lock())
        task->finished = true;
}

bool Timer::running() const
{
    const auto task = task_.lock();
    return task && task->pending();
}

Timer Clock::after(const Owner& owner, Millis delay, Action action)
{
    return schedule(owner, uptime() + delay, [action = std::move(action)] {
        action();
        return std::nullopt;
    });
}

Timer Clock::every(const Owner& owner, Millis period, Action action)
{
    return schedule(owner, uptime() + period, [this, period, action = std::move(action)] {
        // Taken before the action, so its running time does not delay the next call. Lateness does
        // carry over: with a period of 1000, a run at 1010 is next due at 2010.
        const Millis next = uptime() + period;
        action();
        return next;
    });
}

Timer Clock::animate(const Owner& owner, Transition transition)
{
    const Millis start = uptime();
    const Millis end = start + transition.time;
    // All transitions step on the same frames, so that they share one redraw.
    const auto nextFrame = [this, end] { return std::min(end, (uptime() / frame + 1) * frame); };

    auto step = [=, this, t = std::move(transition)]() -> std::optional<Millis> {
        // Checked first, so that the last step gives exactly t.to and a transition of zero time
        // never reaches the division below.
        if (uptime() >= end) {
            notify(t.onStep, t.to);
            notify(t.onComplete);
            return std::nullopt;
        }
        const double progress = double((uptime() - start).count()) / double(t.time.count());
        notify(t.onStep,
               std::lerp(t.from, t.to, QEasingCurve(t.easing).valueForProgress(progress)));
        // At uptime 100 the next frame is (100 / 33 + 1) * 33 = 132, or the end if that is sooner.
        return nextFrame();
    };
    return schedule(owner, nextFrame(), std::move(step));
}

std::optional<Millis> Clock::nextDue() const
{
    std::optional<Millis> next;
    for (const auto& task : tasks_) {
        if (task->pending() && (!next || task->due < *next))
            next = task->due;
    }
    return next;
}

Timer Clock::schedule(const Owner& owner, Millis due, Step step)
{
    Timer timer;
    timer.task_ = tasks_.emplace_back(
        std::make_shared<Timer::Task>(Timer::Task{owner.life(), due, std::move(step)}));
    scheduleChanged();
    return timer;
}

void Clock::runDueTasks()
{
    // A copy, since a task may schedule others.
    auto tasks = tasks_;
    std::ranges::stable_sort(tasks, {}, [](const auto& task) { return task->due; });
    // One moment serves the whole pass, so a task due again later waits for another.
    const Millis moment = uptime();
    for (const auto& task : tasks) {
        // Asked for each task in turn, since an earlier one may have cancelled it or ended its
        // owner.
        if (!task->pending() || task->due > moment)
            continue;
        if (const auto again = task->step())
            task->due = *again;
        else
            task->finished = true;
    }
    std::erase_if(tasks_, [](const auto& task) { return !task->pending(); });
    scheduleChanged();
}

SystemClock::SystemClock()
{
    sinceStart_.start();
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    wakeUp_.callOnTimeout([this] { runDueTasks(); });
}

void SystemClock::scheduleChanged()
{
    if (const auto due = nextDue())
        wakeUp_.start(std::max(*due - uptime(), 0ms));
    else
        wakeUp_.stop();
}

} // namespace tallyra
