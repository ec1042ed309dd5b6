#include "screens/people/languageForms.h"

namespace tallyra {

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

void PersIdiomaAdd::willShow()
{
    LanguageForm::willShow();
    takeInputUp();
}

Result<SceneParams> PersIdiomaAdd::store(const QString& name, const QString& notes)
{
    return myGlobal.people().addLanguage({.nombreidioma = name, .notas = notes}).map([&](int id) {
        return SceneParams{.nombreNuevoIdioma = name, .idNuevoIdioma = id};
    });
}

void PersIdiomaEdit::create()
{
    drawLanguageForm(text("editIdioma"), trashButton());
}

void PersIdiomaEdit::willShow()
{
    LanguageForm::willShow();
    if (params() == nullptr)
        return;
    recordId = params()->id;
    // A blank keeps the placeholder away.
    fillIn(params()->nombreidioma.leftJustified(1), params()->notas.leftJustified(1));
    navBar().changeLeftButton(trashButton());
}

Result<SceneParams> PersIdiomaEdit::store(const QString& name, const QString& notes)
{
    if (recordId > 0
        && !myGlobal.people().updateLanguage(
            {.id = recordId, .nombreidioma = name, .notas = notes}))
        return failed;
    return SceneParams{.nombreNuevoIdioma = name, .idNuevoIdioma = recordId};
}

NavBarButton PersIdiomaEdit::trashButton()
{
    const auto askToDelete = [this] {
        deleteUnlessUsed("deleteIdioma", &People::languageDeletion, &People::removeLanguage);
    };
    // Dimmed, since it is never deleted.
    if (recordId == seededLanguageId)
        return barButton("images/trush_off_.png", askToDelete);
    return deleteButton(askToDelete);
}

} // namespace tallyra
