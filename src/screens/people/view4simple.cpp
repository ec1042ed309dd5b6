/*
 * Lists the studies by name under a title with their number, and opens the simple forms to add or
 * edit one. The first tap on a row selects it and remembers the person's id; a second tap, or the
 * left button, opens the edit form and drops the selection. The left button's icon follows
 * `cellSelected_`, so it is replaced after each tap.
 */
#include "screens/people/view4simple.h"

#include "screens/screens.h"

#include "core/personOrder.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

View4simple::View4simple(MyGlobal& shared) : PeopleList(shared)
{
    enterPage(studiesPage);
}

void View4simple::create()
{
    const auto stored = readForShowing(myGlobal.people().studies(People::Texts::listed));
    // Before `drawFrame()`, because `editButton()` picks its icon by this value.
    if (!stored)
        cellSelected_ = 0;
    drawFrame({
        .title = title(),
        .leftButton = editButton(),
        .rightButton = barButton(u"images/addstudent_on_blue_.png"_s,
                                 [this] { openForm(addEstudianteSimpleScene); }),
    });
    studies_ = sortedByName(stored.value_or(std::vector<Persona>()));
    if (!stored)
        drawUnreadState();
    else if (studies_.empty())
        drawEmptyState(text("noDatos", 1), text("noDatos", 4));
    else
        drawStudies();
}

QString View4simple::title() const
{
    // While `unread()` holds, the database is not asked for a count. A count of 12 adds " (12)" to
    // the title, and 0 adds nothing.
    const int count = unread() ? 0 : orEmpty(myGlobal.people().studyCount());
    return text("estudiantes") + (count > 0 ? u" (%1)"_s.arg(count) : QString());
}

NavBarButton View4simple::editButton()
{
    return barButton(cellSelected_ != 0 ? u"images/user_on_blue_.png"_s : u"images/user_off_.png"_s,
                     [this] { editSelected(); });
}

void View4simple::drawStudies()
{
    // `standardRows()` replaces the whole layout, so the changes to it come afterwards, and all of
    // it before the list is drawn.
    rows_ = standardRows();
    rows_.gap = 9;
    rows_.detailSize = 12 + 3 * unit();
    rows_.detailColor = prefs.userCellFontColorData;
    drawList({.frame = workArea(), .rowCount = int(studies_.size())});
}

double View4simple::rowHeight(int row) const
{
    return rows_.heightFor(atRow(studies_, row));
}

void View4simple::drawRow(Node& group, int row)
{
    rows_.draw(group, atRow(studies_, row));
}

void View4simple::rowReleased(int row)
{
    if (isSelected(row)) {
        editSelected();
    } else {
        cellSelected_ = row;
        idEstSeleccionado_ = atRow(studies_, row).id;
    }
    // Runs after both branches: `editSelected()` has cleared the selection by then, so the row and
    // the button return to their plain look.
    list().reload();
    navBar().changeLeftButton(editButton());
}

void View4simple::editSelected()
{
    // Clears the selection and tests the old value in one step, so with nothing selected the
    // button does nothing.
    if (std::exchange(cellSelected_, 0) != 0)
        openForm(editEstudianteSimpleScene, {.estId = idEstSeleccionado_});
}

} // namespace tallyra
