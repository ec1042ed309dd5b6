/*
 * Shows the territories with their notes and keeps one selected row, which decides between the
 * menu for a single territory and the general one. `drawRecords()` reads the records and drops a
 * selection that no longer fits before anything is drawn. Editing hands the chosen record to the
 * form, which then needs no read of its own.
 */
#include "screens/people/view4territorios.h"

#include "screens/screens.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

void View4territorios::drawRecords()
{
    const auto stored = readForShowing(myGlobal.people().territories());
    territories_ = stored.value_or(std::vector<Territorio>());
    // A selection outlives a rebuild, but not one whose read has failed.
    if (selection_.row() > std::ssize(territories_))
        selection_ = {};

    rows_ = standardRows();
    // Tested before the empty case, since a failed read leaves the vector empty as well.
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
            menuRow(2, u"images/ver.png"_s),
            menuRow(4, u"images/pen_blue_.png"_s, [this] { editSelected(); }),
            menuRow(6, u"images/share.png"_s),
        };
    }
    return {
        menuRow(1, u"images/plus_on_.png"_s, [this] { openForm(territAddScene); }),
        menuRow(3, u"images/search.png"_s),
        menuRow(7, u"images/idioma.png"_s),
        menuRow(9, u"images/Home_blue.png"_s),
        menuRow(17, u"images/clear_filters.png"_s),
        menuRow(11, u"images/sortAZ.png"_s),
        menuRow(12, u"images/sortZA.png"_s),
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
    // `tap()` gets the uptime along with the row and reports whether this tap makes a pair. The
    // selection is shown anew either way.
    if (selection_.tap(row, clock().uptime()) == RowSelection::Tap::twice)
        togglePageMenu();
    showSelection();
}

void View4territorios::editSelected() const
{
    // Needs a selected row, which holds because `actions()` offers this entry only with a
    // selection.
    const Territorio& territory = atRow(territories_, selection_.row());
    openForm(territEditScene,
             {.id = territory.id, .nombre = territory.nombre, .notas = territory.notas});
}

} // namespace tallyra
