#pragma once

#include <chrono>

namespace tallyra {

/// The longest that a statement waits for another program to let go of the database, in all: the
/// busy timeout and SQLite's own retries on the log index together. The window waits no longer
/// before it says that the read or the save failed, and why.
inline constexpr std::chrono::milliseconds lockWait{40};

/// For its lifetime, SQLite's pauses on this thread stop at `lockWait` from its start. SQLite
/// pauses through its file layer, which the first scope puts in front of the system's: it passes
/// everything else on unchanged.
class LockWaitScope {
public:
    LockWaitScope();
    LockWaitScope(const LockWaitScope&) = delete;
    LockWaitScope& operator=(const LockWaitScope&) = delete;
    ~LockWaitScope();

private:
    /// Whether this scope set the deadline, rather than one around it.
    bool outermost_;
};

/// How long SQLite has asked to pause on this thread, and how long it was let.
struct Pauses {
    std::chrono::microseconds asked{};
    std::chrono::microseconds taken{};
};
[[nodiscard]] Pauses pausesOnThisThread();

} // namespace tallyra
