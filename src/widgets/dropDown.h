#pragma once

#include "platform/node.h"

#include <optional>

namespace tallyra {

struct DropDownOption {
    QString title;
    QString leftIcon;
    QString rightIcon;
    std::optional<Color> titleColor;
    /// Drawn faint, as a row that does nothing should be.
    bool dimmed = false;
    Action action;
};

/// A menu that slides out from a point, over a dimmed backdrop. It starts closed.
class DropDown : public Node {
public:
    enum class Direction { down, up };

    struct Options {
        std::vector<DropDownOption> options;
        /// Its right corner, top or bottom, lies 10 right of this and 10 plus `marginTop` below.
        double x = 100;
        double y = 100;
        double width = 144;
        /// Fits the rows when not given, up to 0.7 of the screen.
        std::optional<double> height;
        double marginTop = 10;
        double padding = 10;
        Direction direction = Direction::down;
        Color backgroundColor = colors::white;
        Color textColor = colors::black;
        bool roundedCorners = true;
    };

    DropDown(Node& parent, Options options);

    [[nodiscard]] bool isShow() const { return isShow_; }
    void show(Millis time = 100ms);
    void hide(Millis time = 100ms);
    void toggle(Millis time = 100ms);
    /// Replaces the rows, and leaves the menu closed.
    void recreateTable(std::vector<DropDownOption> options);

private:
    void build();
    void drawRow(Node& row, const DropDownOption& option) const;
    void choose(int row);
    [[nodiscard]] const DropDownOption& optionAt(int row) const;
    [[nodiscard]] double parkedY() const;
    void slideTo(double y, Millis time, Action then = {});

    Options options_;
    Node& backdrop_;
    Ref<Node> window_;
    Node* sheet_ = nullptr;
    bool isShow_ = false;
    Timer sliding_;
};

inline DropDown& zynDropDown(Node& parent, DropDown::Options options)
{
    return parent.add<DropDown>(std::move(options));
}

} // namespace tallyra
