#pragma once

#include "platform/tableView.h"
#include "shell/screen.h"

namespace tallyra {

/// A screen around one list in the user's colours. Rows count from 1.
class ListScreen : public Screen {
public:
    using Screen::Screen;

protected:
    struct List {
        QRectF frame;
        int rowCount = 0;
        Millis touchDelay = 50ms;
    };

    void drawList(const List& list);
    [[nodiscard]] TableView& list() const { return *list_; }

    /// A row of a list to choose from: a label, and at the right whether it is chosen.
    void drawCheckRow(Node& row, Text::Options label, bool checked) const;

    /// 14 % of the list's height but no less than a minimum, and less again on a large screen.
    [[nodiscard]] static double standardRowHeight(double listHeight, double unit,
                                                  double minimum = 50);

    [[nodiscard]] virtual double rowHeight(int row) const = 0;
    /// Draws a row's contents, over its colour, its gradient and its selection.
    virtual void drawRow(Node& group, int row) = 0;
    virtual void rowReleased(int row) = 0;
    [[nodiscard]] virtual bool isSelected(int /*row*/) const { return false; }
    /// A heading has no colour or line of the list's, and takes no touch.
    [[nodiscard]] virtual bool isHeading(int /*row*/) const { return false; }
    /// Whether the row gets the gradient of the 3D look.
    [[nodiscard]] virtual bool isShaded(int row) const { return !isHeading(row); }

private:
    TableView* list_ = nullptr;
};

/// The item of a list that a row, counted from 1, shows.
template <class Items>
[[nodiscard]] auto& atRow(Items& items, int row)
{
    return items.at(std::size_t(row - 1));
}

} // namespace tallyra
