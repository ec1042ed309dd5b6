#pragma once

#include "platform/clock.h"

namespace tallyra {

/// The one selected row of a list. A tap selects a row and a later one lets go of it, but a second
/// tap straight after the first is a double tap, which leaves it selected.
class RowSelection {
public:
    enum class Tap { single, twice };

    /// 0 for none.
    [[nodiscard]] int row() const { return row_; }
    explicit operator bool() const { return row_ != 0; }

    Tap tap(int row, Millis now)
    {
        if (row != row_) {
            row_ = row;
            selectedAt_ = now;
        } else if (now - selectedAt_ < doubleTapTime) {
            return Tap::twice;
        } else {
            row_ = 0;
        }
        return Tap::single;
    }

private:
    static constexpr Millis doubleTapTime = 250ms;

    int row_ = 0;
    Millis selectedAt_ = 0ms;
};

} // namespace tallyra
