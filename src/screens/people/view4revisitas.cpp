/*
 * Shows the return visits as rows of two lines, a name and a publication, sorted by exact name.
 * `drawRecords()` takes the stage width once, and row height, font size and text width all follow
 * from that stored value. A first tap selects a row and a second on the same row toggles the page
 * menu.
 */
#include "screens/people/view4revisitas.h"

#include "core/personOrder.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

void View4revisitas::drawRecords()
{
    const auto stored = readForShowing(myGlobal.people().returnVisits(People::Texts::listed));
    visits_ = sortedByExactName(stored.value_or(std::vector<Persona>()));
    // Must precede `drawList()`, as the rows are measured by this width. It is not read again
    // until the next `drawRecords()`, so the rows keep one scale together.
    listWidth_ = stage().width();
    // A failed read leaves `visits_` empty too, so it has to be told apart first.
    if (!stored)
        drawUnreadState();
    else if (visits_.empty())
        drawEmptyState(text("noDatos", 1), text("noDatos", 4));
    else
        drawList({.frame = workArea(), .rowCount = int(visits_.size())});
}

AdvancedPage::Menu View4revisitas::actions()
{
    Menu rows;
    for (const QString& title :
         {u"Nueva Revisita"_s, u"Buscar"_s, u"Ver / Editar"_s, u"Filtrar por Territorio"_s,
          u"Filtrar por Idioma"_s, u"Ordenar por Cercanía"_s, u"Ordenar por Nombre"_s,
          u"Ordenar por Fecha Visita"_s, u"Enviar Datos"_s})
        rows.push_back({.title = title, .leftIcon = u"images/star.png"_s, .dimmed = true});
    return rows;
}

double View4revisitas::rowHeight(int /*row*/) const
{
    // A fixed 30 plus a part that grows with the width: 62 at a width of 320, and 94 at 640.
    return 30 + 32 * rowUnit();
}

void View4revisitas::drawRow(Node& group, int row)
{
    // `share` is the line's place as a fraction of the row height. In a row 62 high, 0.28 puts the
    // name at about 17 and 0.7 the detail at about 43.
    const auto addLine = [&](const QString& id, const QString& words, double share, Color color) {
        group.add<Text>({.id = id,
                         .text = words,
                         .at = {NameRows::sideMargin, share * group.height()},
                         .anchor = anchor::left,
                         .font = myGlobal.userFont(),
                         .fontSize = 16 * rowUnit(),
                         .color = color,
                         .maxWidth = listWidth_ - 2 * NameRows::sideMargin});
    };
    const Persona& visit = atRow(visits_, row);
    addLine(u"name"_s, visit.nombre, 0.28, prefs.userCellFontColor);
    addLine(u"detail"_s, visit.estudiapublicacion, 0.7, prefs.userCellFontColorData);
}

void View4revisitas::rowReleased(int row)
{
    // `exchange` stores the new row and returns the old one, so the comparison is with the row
    // selected before this tap. The selection stays when the menu toggles.
    if (std::exchange(selectedRow_, row) == row)
        togglePageMenu();
    list().reload();
    navBar().changeLeftButton(pageMenuButton(u"images/user_on_blue_.png"_s));
}

} // namespace tallyra
