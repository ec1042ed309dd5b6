/*
 * Opens the add and edit forms of a territory on the shared name-and-notes form and writes what
 * was typed through `myGlobal.people()`. Both forms draw themselves in `create()`, and the edit
 * form fills its fields later, in `willShow()`. Each `store()` returns the params for the person
 * form, or the failure of the write.
 */
#include "screens/people/territoryForms.h"

namespace tallyra {

void TerritoryForm::drawTerritoryForm(const QString& title, const NavBarButton& leftButton,
                                      std::optional<double> unit)
{
    drawNameAndNotes({.title = title,
                      .leftButton = leftButton,
                      .nameTitle = text("addTerritorio", 3),
                      .notesTitle = text("addTerritorio", 5),
                      .help = text("addTerritorio", 6),
                      .unit = unit});
}

void TerritAdd::create()
{
    // Only this form passes a unit, taken from the stage width; the edit form leaves it empty.
    drawTerritoryForm(text("addTerritorio", 1), cancelButton([this] { goBack(); }),
                      unitFor(stage().width()));
}

Result<AddEstudiante::Params> TerritAdd::store(const QString& name, const QString& notes)
{
    // `map` runs only on success, so a refused insert passes its failure on and no id is made up.
    return myGlobal.people().addTerritory(name, notes).map([&](int id) {
        return AddEstudiante::Params{.nombreNuevoTerritorio = name, .idNuevoTerritorio = id};
    });
}

void TerritAdd::refuseEmptyName() const
{
    showNotice(text("requerido"), text("addTerritorio", 7));
}

void TerritEdit::create()
{
    drawTerritoryForm(text("editTerritorio"), deleteButton([this] { askToDelete(); }));
}

void TerritEdit::willShow()
{
    // The base runs first, so the values filled in below are the last ones set.
    TerritoryForm::willShow();
    // Without params, `recordId` and the fields stay as they are.
    if (const auto* given = paramsOf(*this)) {
        recordId = given->id;
        fillIn(given->nombre, given->notas);
    }
}

Result<AddEstudiante::Params> TerritEdit::store(const QString& name, const QString& notes)
{
    if (const Result<> edited = myGlobal.people().editTerritory(recordId, name, notes); !edited)
        return edited.failure();
    // The territory page, the only way back, reads nothing.
    return AddEstudiante::Params{};
}

void TerritEdit::askToDelete()
{
    deleteUnlessUsed("deleteTerritorio", &People::territoryDeletion, &People::removeTerritory);
}

} // namespace tallyra
