#include "screens/people/nameAndNotesForm.h"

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
    const Result<SceneParams> stored = store(trimmed("name"), trimmed("notes"));
    if (written(stored)) {
        savePreferences();
        goBack(*stored);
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
        confirmDelete(text(key, 1), text(key, 2), [this, erase] {
            return written(std::invoke(erase, myGlobal.people(), recordId));
        });
        break;
    }
}

void NameAndNotesForm::putInputAside()
{
    myGlobal.tempLastScene = name();
    myGlobal.tempNombre = typed("name");
    myGlobal.tempNotas = typed("notes");
    myGlobal.tempSceneToReturn = wayBack.escena;
    myGlobal.tempSlide = wayBack.slide;
    myGlobal.tempId = recordId;
}

void NameAndNotesForm::takeInputUp()
{
    if (params() != nullptr || myGlobal.tempLastScene != name())
        return;
    fillIn(myGlobal.tempNombre, myGlobal.tempNotas);
    wayBack = {myGlobal.tempSceneToReturn, myGlobal.tempSlide};
    recordId = myGlobal.tempId;
}

} // namespace tallyra
