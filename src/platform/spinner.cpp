#include "platform/spinner.h"

#include <cmath>

namespace tallyra {

Spinner::Spinner(Node& parent, const Options& options)
    : Image(parent,
            {.id = options.id, .file = options.file, .at = options.at, .size = options.size})
{
    // Steps may be shorter than a frame, so each frame shows as many as have passed.
    clock().every(*this, Clock::frame, [this, options, start = clock().uptime()] {
        const auto steps = double((clock().uptime() - start) / options.stepTime);
        setRotation(std::fmod(steps * options.degreesPerStep, 360));
    });
}

} // namespace tallyra
