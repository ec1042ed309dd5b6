#include "screens/people/languageForms.h"

namespace tallyra {
namespace {

/// The one that start-up seeds, and that is never deleted.
constexpr int localLanguageId = 1;

} // namespace

void LanguageForm::drawLanguageForm(const QString& title, const NavBarButton& leftButton)
{
    drawNameAndNotes({.title = title,
                      .leftButton = leftButton,
                      .nameTitle = text("addIdioma", 2),
                      .notesTitle = text("addIdioma", 3),
                      .help = text("addIdioma", 4)});
}

void PersIdiomaAdd::create()
{
    drawLanguageForm(text("addIdioma", 1), cancelButton([this] { goBack(); }));
}

Result<AddEstudiante::Params> PersIdiomaAdd::store(const QString& name, const QString& notes)
{
    return myGlobal.saveNewIdioma({.nombreidioma = name, .notas = notes}).map([&](int id) {
        return AddEstudiante::Params{.nombreNuevoIdioma = name, .idNuevoIdioma = id};
    });
}

void PersIdiomaEdit::create()
{
    drawLanguageForm(text("editIdioma"), trashButton());
}

void PersIdiomaEdit::willShow()
{
    LanguageForm::willShow();
    const auto* given = paramsAs<Params>();
    if (given == nullptr)
        return;
    recordId = given->id;
    // A blank keeps the placeholder away.
    fillIn(given->nombreidioma.leftJustified(1), given->notas.leftJustified(1));
    navBar().changeLeftButton(trashButton());
}

Result<AddEstudiante::Params> PersIdiomaEdit::store(const QString& name, const QString& notes)
{
    if (recordId > 0
        && !myGlobal.updateIdioma({.id = recordId, .nombreidioma = name, .notas = notes}))
        return failed;
    return AddEstudiante::Params{.nombreNuevoIdioma = name, .idNuevoIdioma = recordId};
}

NavBarButton PersIdiomaEdit::trashButton()
{
    if (recordId == localLanguageId) {
        return barButton("images/trush_off_.png",
                         [this] { showNotice(text("idiomaLocal", 3), text("idiomaLocal", 4)); });
    }
    return deleteButton([this] {
        deleteUnlessUsed("deleteIdioma", &Database::ifIdiomaUsed, &Database::deleteIdioma);
    });
}

} // namespace tallyra
