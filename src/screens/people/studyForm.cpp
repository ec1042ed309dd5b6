/*
 * Adds and edits a person who studies, using one form for both. The shownFields table ties input
 * ids to Persona members, and both directions run through it: showPerson() fills the inputs and
 * withTypedTexts() reads them back. save() checks the name, lets the subclass store the person and
 * goes back if that succeeds. Editing starts from the stored person, so members without an input
 * keep their values.
 */
#include "screens/people/studyForm.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

struct ShownField {
    const char* id;
    QString Persona::*field;
};

// Each id must match an input made in drawStudyForm(). A text added to the form needs a row here
// to be shown and stored.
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

    column.section(text("datospersonales", 1), u"images/person.png"_s);
    column.field(u"_nombre"_s, text("nombre")).placeHolder += u" ("_s + text("requerido") + u')';
    column.box(u"_datospersona"_s, text("datospersonales", 2), column.scaled(50));

    column.section(text("datosestudio", 1), u"images/eb_orange_.png"_s);
    column.field(u"_estudiapublicacion"_s, text("datosestudio", 3));
    column.field(u"_estudioseguiren"_s, text("datosestudio", 5));

    column.section(text("otrosdatos"), u"images/history.png"_s);
    column.box(u"_historia"_s, text("datosrevisitas", 6), column.scaled(75));

    drawForm(column, column.scaled(500));
}

void StudyForm::showPerson(const Persona& person) const
{
    for (const auto& [id, field] : shownFields)
        form().setOneValueByName(QString::fromLatin1(id), person.*field);
}

// Works on its own copy and replaces just the members listed in shownFields, so what the caller
// passes in decides the rest.
Persona StudyForm::withTypedTexts(Persona person) const
{
    for (const auto& [id, field] : shownFields)
        person.*field = trimmed(QString::fromLatin1(id));
    return person;
}

// The name is checked first, so store() does not run without one. If store() returns false, the
// form stays open with the typed texts.
void StudyForm::save()
{
    // Storing a person changes no preference, so none is saved.
    if (hasName(trimmed(u"_nombre"_s)) && store())
        goBack();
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
    // A new person has no stored record to start from, so the two flags are set here and the typed
    // texts are laid over them.
    return written(
        myGlobal.people().add(withTypedTexts({.estudiobiblico = true, .rutarevistas = false})));
}

void EditEstudianteSimple::create()
{
    drawStudyForm(text("editEstudiante"), deleteButton([this] { askToDelete(); }));
}

void AddEstudianteSimple::didShow()
{
    takeOpening(*this);
}

void EditEstudianteSimple::didShow()
{
    takeOpening(*this);
    const auto* given = paramsOf(*this);
    // Falls back to 0 when the scene was opened without params, so no id from an earlier showing
    // remains.
    estId_ = given != nullptr ? given->estId : 0;
    // Whole, since its inputs edit each text whole: Done stores what they hold.
    const auto person = myGlobal.people().person(estId_);
    if (!readable(person)) {
        goBack(); // Done would write the empty inputs over what is stored.
        return;
    }
    // A read that succeeds but finds no person shows empty inputs.
    showPerson(person->value_or(Persona{}));
}

bool EditEstudianteSimple::store()
{
    // Read again at the time of saving, so that members the form does not show are written back as
    // they are stored now.
    const auto stored = myGlobal.people().person(estId_);
    if (!written(stored))
        return false;
    const std::optional<Persona>& persona = *stored;
    // If the person no longer exists there is nothing to update, and the result counts as stored,
    // so the form closes.
    return !persona || written(myGlobal.people().update(estId_, withTypedTexts(*persona)));
}

void EditEstudianteSimple::askToDelete()
{
    const Result<Deletion> allowed = myGlobal.people().studyDeletion(estId_);
    if (!readable(allowed))
        return;
    // Any answer other than inUse leads to the confirmation.
    if (*allowed == Deletion::inUse)
        showNoticeOf("errorEstudiante");
    else
        confirmDelete(text("borrarEstudiante"), {}, [this] { return deleteStudy(); });
}

bool EditEstudianteSimple::deleteStudy() const
{
    // A failed removal returns false before the preferences are saved.
    if (!written(myGlobal.people().remove(estId_)))
        return false;
    savePreferences();
    return true;
}

} // namespace tallyra
