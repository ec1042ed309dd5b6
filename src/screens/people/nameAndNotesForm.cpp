/*
 * Draws, saves and deletes a record that has a name and notes, while the subclass decides what is
 * stored. Saving runs from the name check through store() to the preferences and the way back.
 * Deletion receives its check and its erasing step as People member functions, so one routine
 * serves different kinds of record.
 */
#include "screens/people/nameAndNotesForm.h"

#include "screens/screens.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

void NameAndNotesForm::drawNameAndNotes(const Layout& layout)
{
    drawFormFrame(layout.title, layout.leftButton);

    FormColumn column = newColumn(systemFont, layout.unit);
    FormItem& name = column.field(u"name"_s, layout.nameTitle, 30);
    name.placeHolder = text("requerido");
    name.y = 60;
    column.box(u"notes"_s, layout.notesTitle, 150).y = 120;
    column.note(layout.help).y = 300;
    drawForm(column, 700);
}

void NameAndNotesForm::fillIn(const QString& name, const QString& notes)
{
    // The values go in the order in which drawNameAndNotes() added the inputs: name, then notes.
    form().setAllValues({name, notes});
}

void NameAndNotesForm::save()
{
    // A name of spaces alone counts as empty, since it is trimmed first.
    if (trimmed(u"name"_s).isEmpty()) {
        refuseEmptyName();
        return;
    }
    const Result<AddEstudiante::Params> stored = store(trimmed(u"name"_s), trimmed(u"notes"_s));
    // After a failed write the form stays open with its texts.
    if (written(stored)) {
        savePreferences();
        goBackWith(*stored);
    }
}

void NameAndNotesForm::deleteUnlessUsed(const char* key, Result<Deletion> (People::*deletion)(int),
                                        Result<bool> (People::*erase)(int))
{
    const Result<Deletion> allowed = std::invoke(deletion, myGlobal.people(), recordId);
    if (!readable(allowed))
        return;
    switch (*allowed) {
    case Deletion::seeded:
        showNotice(text("idiomaLocal", 3), text("idiomaLocal", 4));
        break;
    case Deletion::inUse:
        showNotice(text(key, 3), text(key, 4));
        break;
    case Deletion::allowed:
        // The callback copies the erase pointer, a local parameter, but reads recordId when it
        // runs.
        confirmDelete(text(key, 1), text(key, 2), [this, erase] {
            return written(std::invoke(erase, myGlobal.people(), recordId));
        });
        break;
    }
}

void NameAndNotesForm::goBackWith(const AddEstudiante::Params& stored) const
{
    if (wayBack.escena == addEstudianteScene)
        goTo(addEstudianteScene, wayBack.slide, stored);
    else
        FormScreen::goBack();
}

} // namespace tallyra
