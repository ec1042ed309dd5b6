/*
 * Lays out a row of equal tab cells and keeps one of them selected. Tabs are numbered from 1, in
 * the order of the buttons. Releasing a cell calls setSelected with its number, which rebuilds the
 * whole bar if the selection changed and then runs the tab's onPress. Since every rebuild removes
 * all the children, no reference to a cell may be kept across it.
 */
#include "platform/tabBar.h"

#include "platform/shapes.h"
#include "platform/stage.h"
#include "platform/text.h"

namespace tallyra {

TabBar::TabBar(Node& parent, Options options)
    : Node(parent, {.at = options.frame.topLeft(), .size = options.frame.size()}),
      options_(std::move(options)), theme_(stage().theme())
{
    // If several tabs are marked as selected, the first one wins.
    const auto found = std::ranges::find_if(options_.buttons, &Tab::selected);
    if (found != options_.buttons.end())
        selected_ = int(found - options_.buttons.begin()) + 1;
    drawTabs();
}

void TabBar::setSelected(int tab, bool runHandler)
{
    // Any other number is ignored, without a redraw or a handler call.
    if (tab < 1 || tab > std::ssize(options_.buttons))
        return;
    if (std::exchange(selected_, tab) != tab)
        drawTabs();
    // Runs even if the tab was selected already, so a second press on it is reported too. The bar
    // shows the new selection by then.
    if (runHandler)
        notify(options_.buttons[std::size_t(tab - 1)].onPress);
}

void TabBar::drawTabs()
{
    // When a press leads here, the cell whose release handler is running is among those removed.
    removeChildren();
    if (options_.skin) {
        add<Image>(
            {.file = options_.skin->backgroundFile, .size = size(), .anchor = anchor::topLeft});
    } else {
        add<Rect>({.frame = bounds(), .color = colors::bar});
    }

    // A width of 360 with 5 tabs gives cells of 72. Without tabs this is a division by zero in
    // floating point, whose result the loop never uses.
    const double cellWidth = width() / double(options_.buttons.size());
    int number = 0;
    for (const Tab& tab : options_.buttons) {
        Node& cell =
            add<Node>({.id = tab.id, .at = {number * cellWidth, 0}, .size = {cellWidth, height()}});
        // The number counts from 0 for the cell's place above and from 1 from here on, as
        // setSelected expects. The handler keeps its own copy.
        drawTab(cell, tab, ++number == selected_);
        cell.onRelease([this, number] { setSelected(number, true); });
    }
}

void TabBar::drawTab(Node& cell, const Tab& tab, bool selected) const
{
    // Added first, so that the image and the label lie on top of it.
    if (selected)
        drawSelection(cell);

    const double middle = cell.width() / 2;
    cell.add<Image>({.file = selected ? tab.overFile : tab.defaultFile,
                     .at = {middle, tab.label.isEmpty() ? height() / 2 : 19},
                     .size = tab.size});
    cell.add<Text>({.text = tab.label,
                    .at = {middle, 41},
                    .font = tab.font.value_or(options_.font),
                    .fontSize = 11,
                    .color = selected ? colors::active : colors::inactive,
                    .maxWidth = cell.width() - 4});
}

void TabBar::drawSelection(Node& cell) const
{
    // A skin goes before the theme. Without one, ios gets no background here and shows the
    // selection by image and label colour alone.
    if (const auto& skin = options_.skin) {
        const QSizeF end = skin->tabSelectedFrameSize;
        const auto addPiece = [&](const QString& file, double x, double width) {
            cell.add<Image>({.file = file,
                             .at = {x, height() / 2},
                             .size = QSizeF(width, end.height()),
                             .anchor = anchor::left});
        };
        addPiece(skin->tabSelectedLeftFile, 0, end.width());
        // The middle takes what the two ends leave: in a cell of 72 with ends of 10, it spans 10
        // to 62. The cell has to be wider than both ends together.
        addPiece(skin->tabSelectedMiddleFile, end.width(), cell.width() - 2 * end.width());
        addPiece(skin->tabSelectedRightFile, cell.width() - end.width(), end.width());
    } else if (theme_ == ControlTheme::android) {
        cell.add<Rect>({.frame = cell.bounds(), .color = colors::active.withAlpha(0.08)});
        cell.add<Rect>({.frame = {0, 0, cell.width(), 2}, .color = colors::active});
    }
}

} // namespace tallyra
