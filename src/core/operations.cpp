/*
 * Hands the store or its preferences to the free functions that hold the rules for months and
 * people. Where a function shares its member's name, the call names the namespace, since the
 * member would otherwise hide it. The deletion checks map the store's answer to a Deletion, so a
 * failed query passes through as a failure.
 */
#include "core/operations.h"

#include "core/month.h"
#include "core/personOrder.h"
#include "core/territories.h"

namespace tallyra {

Result<int> Months::close(QDate today)
{
    return closePeriod(store_, today);
}

Result<Deletion> People::studyDeletion(int id)
{
    // Without a month in progress the store is not asked, and the study counts as not listed.
    const bool monthInProgress = store_.prefs.isPeriodActive;
    Result<bool> listed = monthInProgress ? store_.ifEstudianteUsed(id) : false;
    return std::move(listed).map(
        [&](bool isListed) { return tallyra::studyDeletion(monthInProgress, isListed); });
}

Result<Deletion> People::languageDeletion(int id)
{
    // The seeded language is settled by its id alone, before any query.
    if (id == seededLanguageId)
        return Deletion::seeded;
    return store_.ifIdiomaUsed(id).map(
        [&](bool spoken) { return tallyra::languageDeletion(id, spoken); });
}

Result<int> People::addTerritory(const QString& nombre, const QString& notas)
{
    return tallyra::addTerritory(store_, nombre, notas);
}

Result<> People::editTerritory(int id, const QString& nombre, const QString& notas)
{
    return tallyra::editTerritory(store_, id, nombre, notas);
}

Result<Deletion> People::territoryDeletion(int id)
{
    return store_.ifTerritorioUsed(id).map(tallyra::territoryDeletion);
}

std::vector<Persona> People::orderOnLookupEnd(std::vector<Persona> studies,
                                              std::optional<double> latitude,
                                              std::optional<double> longitude)
{
    return tallyra::orderOnLookupEnd(std::move(studies), store_.prefs, latitude, longitude);
}

} // namespace tallyra
