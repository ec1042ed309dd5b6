#include "screens/people/nameAndNotesForm.h"

#include "screens/screens.h"

namespace tallyra {

void NameAndNotesForm::drawNameAndNotes(const Layout& layout)
{
    drawFormFrame(layout.title, layout.leftButton);

    FormColumn column = newColumn(systemFont, layout.unit);
    FormItem& name = column.field("name", layout.nameTitle, 30);
    name.placeHolder = text("requerido");
    name.y = 60;
    column.box("notes", layout.notesTitle, 150).y = 120;
    column.note(layout.help).y = 300;
    drawForm(column, 700);
}

void NameAndNotesForm::fillIn(const QString& name, const QString& notes)
{
    form().setAllValues({name, notes});
}

void NameAndNotesForm::save()
{
    if (trimmed("name").isEmpty()) {
        refuseEmptyName();
        return;
    }
    const Result<AddEstudiante::Params> stored = store(trimmed("name"), trimmed("notes"));
    if (written(stored)) {
        savePreferences();
        goBackWith(*stored);
    }
}

void NameAndNotesForm::deleteUnlessUsed(const char* key, Result<bool> (Database::*isUsed)(int),
                                        Result<bool> (Database::*erase)(int))
{
    const Result<bool> used = std::invoke(isUsed, myGlobal, recordId);
    if (!readable(used))
        return;
    if (*used) {
        showNotice(text(key, 3), text(key, 4));
    } else {
        confirmDelete(text(key, 1), text(key, 2),
                      [this, erase] { return written(std::invoke(erase, myGlobal, recordId)); });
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
