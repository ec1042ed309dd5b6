#pragma once

#include <memory>

class QApplication;

namespace tallyra {

/// Qt without a display, in a time zone that has daylight saving.
class Headless {
public:
    explicit Headless(int pixelRatio = 1);
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;
    ~Headless();

private:
    std::unique_ptr<QApplication> application_;
};

} // namespace tallyra
