#include "core/lockWait.h"

#include <sqlite3.h>

#include <algorithm>
#include <mutex>
#include <optional>

namespace tallyra {
namespace {

using std::chrono::microseconds;
using Clock = std::chrono::steady_clock;

thread_local std::optional<Clock::time_point> deadline;
thread_local Pauses pauses;

/// The file layer that SQLite would use otherwise.
sqlite3_vfs* systemLayer()
{
    static sqlite3_vfs* const layer = sqlite3_vfs_find(nullptr);
    return layer;
}

/// Passes a call on to the system's layer, as that layer's own.
template <auto method>
struct Passed;
template <class Answer, class... Arguments,
          Answer (*sqlite3_vfs::*method)(sqlite3_vfs*, Arguments...)>
struct Passed<method> {
    static Answer call(sqlite3_vfs* /*ours*/, Arguments... arguments)
    {
        return (systemLayer()->*method)(systemLayer(), arguments...);
    }
};

template <auto method>
void pass(sqlite3_vfs& layer)
{
    if (systemLayer()->*method != nullptr)
        layer.*method = &Passed<method>::call;
}

/// SQLite pauses only while it waits: for a lock in its busy handler, and between its attempts to
/// read the log index while another program holds its locks, up to ten seconds in all.
int pauseInTime(sqlite3_vfs* /*ours*/, int asked)
{
    microseconds granted(asked);
    if (deadline) {
        const auto left = std::chrono::duration_cast<microseconds>(*deadline - Clock::now());
        granted = std::clamp(left, microseconds(0), granted);
    }
    pauses.asked += microseconds(asked);
    pauses.taken += granted;
    return systemLayer()->xSleep(systemLayer(), int(granted.count()));
}

void putLayerInFront()
{
    static std::once_flag once;
    std::call_once(once, [] {
        static sqlite3_vfs layer = *systemLayer();
        layer.zName = "tallyra";
        layer.pAppData = nullptr;
        pass<&sqlite3_vfs::xOpen>(layer);
        pass<&sqlite3_vfs::xDelete>(layer);
        pass<&sqlite3_vfs::xAccess>(layer);
        pass<&sqlite3_vfs::xFullPathname>(layer);
        pass<&sqlite3_vfs::xDlOpen>(layer);
        pass<&sqlite3_vfs::xDlError>(layer);
        pass<&sqlite3_vfs::xDlSym>(layer);
        pass<&sqlite3_vfs::xDlClose>(layer);
        pass<&sqlite3_vfs::xRandomness>(layer);
        pass<&sqlite3_vfs::xCurrentTime>(layer);
        pass<&sqlite3_vfs::xGetLastError>(layer);
        pass<&sqlite3_vfs::xCurrentTimeInt64>(layer);
        pass<&sqlite3_vfs::xSetSystemCall>(layer);
        pass<&sqlite3_vfs::xGetSystemCall>(layer);
        pass<&sqlite3_vfs::xNextSystemCall>(layer);
        layer.xSleep = pauseInTime;
        sqlite3_vfs_register(&layer, 1);
    });
}

} // namespace

LockWaitScope::LockWaitScope() : outermost_(!deadline)
{
    putLayerInFront();
    if (outermost_)
        deadline = Clock::now() + lockWait;
}

LockWaitScope::~LockWaitScope()
{
    if (outermost_)
        deadline.reset();
}

Pauses pausesOnThisThread()
{
    return pauses;
}

} // namespace tallyra
