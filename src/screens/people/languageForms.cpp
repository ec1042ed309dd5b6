/*
 * Adds, edits and deletes a language through the shared name-and-notes form. Each store() returns
 * the language's name and id, which the base class hands to the full person form when that is
 * where it goes back to. Editing depends on recordId, which willShow() takes from the scene's
 * params.
 */
#include "screens/people/languageForms.h"

using namespace Qt::Literals::StringLiterals;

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

Result<AddEstudiante::Params> PersIdiomaAdd::store(const QString& name, const QString& notes)
{
    return myGlobal.people().addLanguage({.nombreidioma = name, .notas = notes}).map([&](int id) {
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
    const auto* given = paramsOf(*this);
    // Without params the id stays as it was, 0 at first, and store() then updates nothing.
    if (given == nullptr)
        return;
    recordId = given->id;
    // A blank keeps the placeholder away.
    fillIn(given->nombreidioma.leftJustified(1), given->notas.leftJustified(1));
    // Chosen again because trashButton() depends on recordId, which may have changed since
    // create() drew the bar.
    navBar().changeLeftButton(trashButton());
}

Result<AddEstudiante::Params> PersIdiomaEdit::store(const QString& name, const QString& notes)
{
    if (recordId > 0) {
        const Result<int> updated = myGlobal.people().updateLanguage(
            {.id = recordId, .nombreidioma = name, .notas = notes});
        // Returning the failure keeps save() from leaving the form.
        if (!updated)
            return updated.failure();
    }
    return AddEstudiante::Params{.nombreNuevoIdioma = name, .idNuevoIdioma = recordId};
}

NavBarButton PersIdiomaEdit::trashButton()
{
    // The dimmed button keeps this action too, so a tap on it still reaches deleteUnlessUsed() and
    // its notices.
    const auto askToDelete = [this] {
        deleteUnlessUsed("deleteIdioma", &People::languageDeletion, &People::removeLanguage);
    };
    // Dimmed, since it is never deleted.
    if (recordId == seededLanguageId)
        return barButton(u"images/trush_off_.png"_s, askToDelete);
    return deleteButton(askToDelete);
}

} // namespace tallyra
