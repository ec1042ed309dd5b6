#include "screens/people/studyForm.h"

#include <array>

namespace tallyra {
namespace {

struct ShownField {
    const char* id;
    QString Persona::*field;
};

constexpr std::array<ShownField, 5> shownFields{{
    {"_nombre", &Persona::nombre},
    {"_datospersona", &Persona::datospersona},
    {"_estudiapublicacion", &Persona::estudiapublicacion},
    {"_estudioseguiren", &Persona::estudioseguiren},
    {"_historia", &Persona::historia},
}};

} // namespace

void StudyForm::drawStudyForm(const QString& title, NavBarButton leftButton)
{
    drawFormFrame(title, std::move(leftButton));
    FormColumn column = newColumn();

    column.section(text("datospersonales", 1), "images/person.png");
    column.field("_nombre", text("nombre")).placeHolder += " (" + text("requerido") + ')';
    column.box("_datospersona", text("datospersonales", 2), column.scaled(50));

    column.section(text("datosestudio", 1), "images/eb_orange_.png");
    column.field("_estudiapublicacion", text("datosestudio", 3));
    column.field("_estudioseguiren", text("datosestudio", 5));

    column.section(text("otrosdatos"), "images/history.png");
    column.box("_historia", text("datosrevisitas", 6), column.scaled(75));

    drawForm(column, column.scaled(500));
}

void StudyForm::didShow()
{
    FormScreen::didShow();
    myGlobal.scenes.removeHidden();
}

void StudyForm::showPerson(const Persona& person) const
{
    for (const auto& [id, field] : shownFields)
        form().setOneValueByName(id, person.*field);
}

Persona StudyForm::withTypedTexts(Persona person) const
{
    for (const auto& [id, field] : shownFields)
        person.*field = trimmed(id);
    return person;
}

void StudyForm::save()
{
    if (hasName(trimmed("_nombre")) && store())
        savePreferencesAndGoBack();
}

void StudyForm::savePreferencesAndGoBack() const
{
    savePreferences();
    goBack();
}

void AddEstudianteSimple::create()
{
    drawStudyForm(text("addEstudiante"), cancelButton([this] { savePreferencesAndGoBack(); }));
}

bool AddEstudianteSimple::store()
{
    return written(
        myGlobal.saveNewPersona(withTypedTexts({.estudiobiblico = "1", .rutarevistas = "0"})));
}

void EditEstudianteSimple::create()
{
    drawStudyForm(text("editEstudiante"), deleteButton([this] { askToDelete(); }));
}

void EditEstudianteSimple::didShow()
{
    StudyForm::didShow();
    estId_ = params() != nullptr ? params()->estId.value_or(0) : 0;
    const auto person = myGlobal.getPersona(estId_);
    if (readable(person))
        showPerson(person->value_or(Persona{}));
    else
        goBack(); // Done would write the empty inputs over what is stored.
}

bool EditEstudianteSimple::store()
{
    const auto stored = myGlobal.getPersona(estId_);
    if (!written(stored))
        return false;
    const std::optional<Persona>& persona = *stored;
    return !persona || written(myGlobal.updatePersona(estId_, withTypedTexts(*persona)));
}

void EditEstudianteSimple::askToDelete()
{
    const Result<bool> used = prefs.isPeriodActive ? myGlobal.ifEstudianteUsed(estId_) : false;
    if (!readable(used))
        return;
    if (*used)
        showNoticeOf("errorEstudiante");
    else
        confirmDelete(text("borrarEstudiante"), {}, [this] { return deleteStudy(); });
}

bool EditEstudianteSimple::deleteStudy() const
{
    if (!written(myGlobal.deleteEstudiante(estId_)))
        return false;
    savePreferences();
    return true;
}

} // namespace tallyra
