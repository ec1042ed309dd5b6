#pragma once

#include "platform/image.h"

namespace tallyra {

/// An image that turns in steps for as long as it exists.
class Spinner : public Image {
public:
    struct Options {
        QString id;
        QString file;
        QPointF at;
        QSizeF size = square(128);
        double degreesPerStep = 10;
        Millis stepTime = 20ms;
    };

    Spinner(Node& parent, const Options& options);
};

} // namespace tallyra
