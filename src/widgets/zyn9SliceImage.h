#pragma once

#include "platform/image.h"

namespace tallyra {

/// A frame of any size from nine pieces: the corners keep their sizes, the rest is stretched.
class Zyn9SliceImage : public Node {
public:
    struct Options {
        SpriteSheet sheet;
        int topLeftFrame = 1;
        int topMiddleFrame = 7;
        int topRightFrame = 4;
        int middleLeftFrame = 2;
        int middleFrame = 8;
        int middleRightFrame = 5;
        int bottomLeftFrame = 3;
        int bottomMiddleFrame = 9;
        int bottomRightFrame = 6;
        double offSetX = 0;
        double offSetY = 0;
        double width = 100;
        double height = 100;
    };

    Zyn9SliceImage(Node& parent, const Options& options);

    void setFillColor(Color color);

private:
    std::vector<Image*> pieces_;
};

/// Null without a sheet.
inline Zyn9SliceImage* zynNew9SliceImage(Node& parent, const Zyn9SliceImage::Options& options)
{
    return options.sheet.frames.empty() ? nullptr : &parent.add<Zyn9SliceImage>(options);
}

} // namespace tallyra
