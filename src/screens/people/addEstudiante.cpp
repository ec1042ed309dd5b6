/*
 * Runs the form that records a new person with a study: it fills in defaults, takes choices and
 * looked-up addresses, and stores the result. A language or territory lives in a choice that pairs
 * the stored id with the name in its field, so the two have to change together through `choose()`.
 * The first language is chosen during construction, before the fields are drawn, and a sub-form's
 * new entry is taken over when the form is about to show. Everything else stays in the form's
 * fields until saving reads them by id.
 */
#include "screens/people/addEstudiante.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

/// To about a tenth of a metre.
QString degreesText(std::optional<double> degrees)
{
    // Six decimals always, so 12.5 becomes "12.500000". A missing coordinate gives an empty text,
    // which leaves the field alone.
    return degrees ? QString::number(*degrees, 'f', 6) : QString();
}

} // namespace

AddEstudiante::AddEstudiante(MyGlobal& shared) : FormScreen(shared)
{
    // Has to come before `create()`, which copies the language's name into its field.
    preajustes();
}

void AddEstudiante::create()
{
    drawFormFrame(text("addEstudiante"), cancelButton([this] { leave(); }));

    FormColumn column = newColumn(systemFont);
    addPersonalSection(column);
    addTerritorySection(column);
    addAddressSection(column);
    addContactSection(column);
    addStudySection(column);
    addBestTimesSection(column);
    addMagazinesSection(column);
    addNotesSection(column);
    drawForm(column, 2300);
}

void AddEstudiante::willShow()
{
    FormScreen::willShow();
    const auto* given = paramsOf(*this);
    if (given == nullptr)
        return;
    // An empty name means that no new entry was given, so a choice made earlier is kept. The two
    // are tested apart because a sub-form stores only one of them.
    if (!given->nombreNuevoIdioma.isEmpty())
        choose(language_, given->nombreNuevoIdioma, given->idNuevoIdioma);
    if (!given->nombreNuevoTerritorio.isEmpty())
        choose(territory_, given->nombreNuevoTerritorio, given->idNuevoTerritorio);
}

void AddEstudiante::didShow()
{
    takeOpening(*this);
    myGlobal.scenes.removeHidden();
}

void AddEstudiante::preajustes()
{
    const auto languages = myGlobal.people().languages();
    // If the languages cannot be read, the choice keeps an empty name and the id 0.
    if (!readable(languages))
        return;
    // `front()` must not be called on an empty list, so a placeholder with the id 1 stands in.
    const Idioma first =
        languages->empty() ? Idioma{.id = 1, .nombreidioma = u"ERROR"_s} : languages->front();
    language_.name = first.nombreidioma;
    language_.id = first.id;
}

void AddEstudiante::choose(Choice& choice, const QString& name, int id)
{
    choice.name = name;
    choice.id = id;
    // Setting an empty text leaves a field as it is, so the field is cleared first. Without this,
    // removing the territory would reset its id but leave the old name on screen.
    form().clearByName(choice.field);
    form().setOneValueByName(choice.field, name);
}

void AddEstudiante::openWheel(Choice& choice, const QStringList& names, const std::vector<int>& ids)
{
    // The wheel counts rows from 1, the lists from 0. With the ids 4, 7 and 9 and 7 chosen, the
    // position is 1 + 1 = 2, and a pick of row 2 reads index 1 again. An id that is not in the
    // list starts the wheel at row 1.
    const auto chosen = std::ranges::find(ids, choice.id);
    // The lists are copied into the listener because it runs after this method has returned. The
    // choice is held by reference, so it must be a member of the form, not a local.
    const auto take = [this, &choice, names, ids](std::optional<int> row) {
        // A wheel left without a row changes nothing, except that an empty list resets the id to
        // 0.
        if (ids.empty())
            choice.id = 0;
        else if (row)
            choose(choice, names.at(*row - 1), ids.at(std::size_t(*row - 1)));
    };
    newListWheel(overlay(), {.tabla = names,
                             .posicion = chosen == ids.end() ? 1 : int(chosen - ids.begin()) + 1,
                             .listener = take,
                             .style = wheelStyle()});
}

void AddEstudiante::openLanguageWheel()
{
    // Names and ids come from two reads and are matched by position, so both have to succeed
    // before the wheel opens.
    const auto names = myGlobal.people().languages<ListMode::names>();
    const auto ids = myGlobal.people().languages<ListMode::ids>();
    if (readable(names) && readable(ids))
        openWheel(language_, *names, *ids);
}

void AddEstudiante::openTerritoryWheel()
{
    const auto names = myGlobal.people().territories<ListMode::names>();
    const auto ids = myGlobal.people().territories<ListMode::ids>();
    if (!readable(names) || !readable(ids))
        return;
    if (ids->empty())
        showNotice(text("datosterritorio", 5));
    else
        openWheel(territory_, *names, *ids);
}

void AddEstudiante::lookUpAddress()
{
    const auto take = [this](const GPSAddressResult& found) { takeAddress(found); };
    // Kept in a member so that `takeAddress()` can remove the lookup once it has answered.
    lookup_ = getGPSAddress(overlay(), {.cancelar = true, .listener = take});
}

void AddEstudiante::takeAddress(const GPSAddressResult& found)
{
    lookup_.remove();
    // Neither notice ends the method: whatever was found is still filled in, such as the
    // coordinates when only the position is known.
    if (found.errorcode == GPSAddressResult::Code::noFix)
        showNotice(text("gpserror", 1), text("gpserror", 2));
    else if (found.errorcode == GPSAddressResult::Code::positionOnly)
        showNotice(text("gpserror", 3), text("gpserror", 4));

    // A part that was not found is empty, and so leaves its field as it is.
    form().setOneValueByName(u"_direccion1"_s, found.address1);
    form().setOneValueByName(u"_direccion2"_s, found.address2);
    form().setOneValueByName(u"_ciudad"_s, found.city);
    form().setOneValueByName(u"_region"_s, found.region);
    form().setOneValueByName(u"_cp"_s, found.postalcode);
    form().setOneValueByName(u"_pais"_s, found.country);
    form().setOneValueByName(u"_gpslat"_s, degreesText(found.latitude));
    form().setOneValueByName(u"_gpslon"_s, degreesText(found.longitude));
}

void AddEstudiante::save()
{
    const Persona person = record();
    // The tests run in this order, so nothing is written without a name. If either fails the form
    // stays open with all that was typed.
    if (hasName(person.nombre) && written(myGlobal.people().add(person)))
        leave();
}

void AddEstudiante::leave() const
{
    savePreferences();
    goBack();
}

Persona AddEstudiante::record() const
{
    // Text comes from the fields by id, so each id must match the one its section gave the field.
    // Language and territory come from the choices, since their fields show only names. A person
    // added here is always marked as having a study, and the ticked issues of both magazines are
    // joined into one value.
    return {.nombre = trimmed(u"_nombre"_s),
            .direccion1 = trimmed(u"_direccion1"_s),
            .direccion2 = trimmed(u"_direccion2"_s),
            .ciudad = trimmed(u"_ciudad"_s),
            .region = trimmed(u"_region"_s),
            .cp = trimmed(u"_cp"_s),
            .pais = trimmed(u"_pais"_s),
            .gpslat = trimmed(u"_gpslat"_s),
            .gpslon = trimmed(u"_gpslon"_s),
            .direccionnotas = trimmed(u"_direccionnotas"_s),
            .telefono = trimmed(u"_telefono"_s),
            .email = trimmed(u"_email"_s),
            .territorio = territory_.id,
            .datospersona = trimmed(u"_datospersona"_s),
            .idioma = language_.id,
            .estudiobiblico = true,
            .estudiacuando = ticked<Weekdays>(weekdayIds),
            .estudiapublicacion = trimmed(u"_estudiapublicacion"_s),
            .estudioseguiren = trimmed(u"_estudioseguiren"_s),
            .historia = trimmed(u"_historia"_s),
            .mejorhorario = ticked<TimeBands>(timeBandIds),
            .rutarevistas = isOn(u"_rutarevistas"_s),
            .revistas = encodeIssues(issues_.atalaya, ticks(issueIds(u"atalaya"_s)))
                        + encodeIssues(issues_.despertad, ticks(issueIds(u"despertad"_s)))};
}

std::vector<bool> AddEstudiante::ticks(const QStringList& ids) const
{
    std::vector<bool> states;
    for (const QString& id : ids)
        states.push_back(isOn(id));
    return states;
}

template <class Bits>
Bits AddEstudiante::ticked(const QStringList& ids) const
{
    // Bit i belongs to the id at position i, so for the weekdays bit 0 is `lunes`. The type
    // decides how many bits are read, and the list needs at least that many ids. Reordering the
    // ids would change the meaning of stored values.
    Bits states;
    for (std::size_t i = 0; i < states.size(); ++i)
        states.set(i, isOn(ids.at(qsizetype(i))));
    return states;
}

QStringList AddEstudiante::issueIds(const QString& magazine)
{
    QStringList ids;
    // Gives "atalaya1" to "atalaya6" for `atalaya`. The form and the record both get their ids
    // here, which keeps the boxes and their reading in step.
    for (int number = 1; number <= 6; ++number)
        ids << magazine + QString::number(number);
    return ids;
}

} // namespace tallyra
