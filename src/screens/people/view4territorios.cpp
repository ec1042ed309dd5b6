#include "screens/people/view4territorios.h"

#include "screens/screens.h"

namespace tallyra {

void View4territorios::drawRecords()
{
    const auto stored = readForShowing(myGlobal.people().territories());
    territories_ = stored.value_or(std::vector<Territorio>());
    // A selection outlives a rebuild, but not one whose read has failed.
    if (selection_.row() > std::ssize(territories_))
        selection_ = {};

    rows_ = standardRows();
    if (!stored)
        drawUnreadState();
    else if (territories_.empty())
        drawEmptyState(text("comunes", 15), text("comunes", 16));
    else
        drawList({.frame = workArea(), .rowCount = int(territories_.size()), .touchDelay = 40ms});
}

AdvancedPage::Menu View4territorios::actions()
{
    if (selection_) {
        return {
            menuRow(2, "images/ver.png"),
            menuRow(4, "images/pen_blue_.png", [this] { editSelected(); }),
            menuRow(6, "images/share.png"),
        };
    }
    return {
        menuRow(1, "images/plus_on_.png", [this] { openForm(territAddScene); }),
        menuRow(3, "images/search.png"),
        menuRow(7, "images/idioma.png"),
        menuRow(9, "images/Home_blue.png"),
        menuRow(17, "images/clear_filters.png"),
        menuRow(11, "images/sortAZ.png"),
        menuRow(12, "images/sortZA.png"),
    };
}

double View4territorios::rowHeight(int row) const
{
    return rows_.heightFor(atRow(territories_, row));
}

void View4territorios::drawRow(Node& group, int row)
{
    const Territorio& territory = atRow(territories_, row);
    rows_.draw(group, territory.nombre, {territory.notas});
}

void View4territorios::rowReleased(int row)
{
    if (selection_.tap(row, clock().uptime()) == RowSelection::Tap::twice)
        togglePageMenu();
    showSelection();
}

void View4territorios::editSelected() const
{
    const Territorio& territory = atRow(territories_, selection_.row());
    openForm(territEditScene,
             {.id = territory.id, .nombre = territory.nombre, .notas = territory.notas});
}

} // namespace tallyra
