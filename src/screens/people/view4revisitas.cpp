#include "screens/people/view4revisitas.h"

#include "core/personOrder.h"

namespace tallyra {

void View4revisitas::drawRecords()
{
    const auto stored = readForShowing(myGlobal.getTablaRevisitas(Database::Texts::listed));
    visits_ = sortedByExactName(stored.value_or(std::vector<Persona>()));
    listWidth_ = stage().width();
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
    for (const char* title : {"Nueva Revisita", "Buscar", "Ver / Editar", "Filtrar por Territorio",
                              "Filtrar por Idioma", "Ordenar por Cercanía", "Ordenar por Nombre",
                              "Ordenar por Fecha Visita", "Enviar Datos"})
        rows.push_back({.title = title, .leftIcon = "images/star.png", .dimmed = true});
    return rows;
}

double View4revisitas::rowHeight(int /*row*/) const
{
    return 30 + 32 * rowUnit();
}

void View4revisitas::drawRow(Node& group, int row)
{
    const auto addLine = [&](const QString& id, const QString& words, double share, Color color) {
        group.add<Text>({.id = id,
                         .text = words,
                         .at = {NameRows::sideMargin, share * group.height()},
                         .anchor = anchor::left,
                         .font = myGlobal.userFont,
                         .fontSize = 16 * rowUnit(),
                         .color = color,
                         .maxWidth = listWidth_ - 2 * NameRows::sideMargin});
    };
    const Persona& visit = atRow(visits_, row);
    addLine("name", visit.nombre, 0.28, prefs.userCellFontColor);
    addLine("detail", visit.estudiapublicacion, 0.7, prefs.userCellFontColorData);
}

void View4revisitas::rowReleased(int row)
{
    if (std::exchange(selectedRow_, row) == row)
        togglePageMenu();
    list().reload();
    navBar().changeLeftButton(pageMenuButton("images/user_on_blue_.png"));
}

} // namespace tallyra
