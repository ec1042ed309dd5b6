#pragma once

#include "widgets/formItem.h"

#include <vector>

namespace tallyra {

/// Makes a form's items in the app's look, each below the one before. Every maker returns its item
/// for further keys; the reference holds until the next item is made.
class FormColumn {
public:
    struct Style {
        double width = 0;
        double unit = 1;
        Font font;
        Font sectionFont;
        Color titleColor = colors::black;
        bool shadows = false;
    };

    explicit FormColumn(Style style) : style_(std::move(style)) {}

    /// A titled line with an icon at its right end.
    void section(const QString& title, const QString& icon);
    /// An input's placeholder repeats its title.
    FormItem& field(const QString& id, const QString& title, std::optional<double> height = {});
    FormItem& box(const QString& id, const QString& title, double height);
    FormItem& note(const QString& text);

    /// Any item, in a row of its own.
    FormItem& add(FormItem item);
    /// Any item, level with the one before.
    FormItem& addBeside(FormItem item);
    void skip(double height) { bottom_ += height; }

    /// A height that is `base` twice over at a layout unit of 1, and grows with the unit.
    [[nodiscard]] double scaled(double base) const;
    /// The edges of the inputs.
    [[nodiscard]] double left() const { return 0.025 * style_.width; }
    [[nodiscard]] double right() const { return style_.width - left(); }
    [[nodiscard]] double titleSize() const;
    /// What a title takes up above its input.
    [[nodiscard]] double titleRoom() const;
    /// Of all the items so far, with a margin under the last.
    [[nodiscard]] double height() const;

    [[nodiscard]] const Style& style() const { return style_; }
    [[nodiscard]] const std::vector<FormItem>& items() const { return items_; }

private:
    FormItem& input(FormItem::Type type, const QString& id, const QString& title, double height);

    Style style_;
    std::vector<FormItem> items_;
    double bottom_ = 0;
};

} // namespace tallyra
