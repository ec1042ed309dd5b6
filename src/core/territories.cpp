/*
 * Stores a name with its notes by reading the territories first, then choosing between an insert,
 * an update and no write at all. Updates start from a copy of the stored row, so the fields not
 * given here are written back as read. A failed read returns before any write.
 */
#include "core/territories.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

Result<int> addTerritory(Database& database, const QString& nombre, const QString& notas)
{
    const auto stored = database.getTablaTerritorios();
    if (!stored)
        return stored.failure();

    std::vector<Territorio> namesakes = *stored;
    // Upper-casing the UTF-8 bytes changes only a to z: "río" matches "RíO" but not "RÍO".
    std::erase_if(namesakes, [&](const Territorio& territory) {
        return territory.nombre.toUtf8().toUpper() != nombre.toUtf8().toUpper();
    });
    if (namesakes.empty()) {
        return database.saveNewTerritorio({.nombre = nombre,
                                           .gpslat1 = u""_s,
                                           .gpslon1 = u""_s,
                                           .gpslat2 = u""_s,
                                           .gpslon2 = u""_s,
                                           .notas = notas});
    }

    const auto replaceNotes = [&](Territorio territory) {
        territory.notas = notas;
        return bool(database.updateTerritorio(territory));
    };
    // Every namesake gets the notes in one transaction; all_of stops at the first failed update
    // and passes on false.
    if (const Result<> replaced =
            database.transaction([&] { return std::ranges::all_of(namesakes, replaceNotes); });
        !replaced)
        return replaced.failure();
    return namesakes.front().id;
}

Result<> editTerritory(Database& database, int id, const QString& nombre, const QString& notas)
{
    const auto stored = database.getTablaTerritorios();
    if (!stored)
        return stored.failure();
    const auto found = std::ranges::find(*stored, id, &Territorio::id);
    if (found == stored->end())
        return done;

    Territorio territory = *found;
    territory.nombre = nombre;
    territory.notas = notas;
    return database.updateTerritorio(territory).map([](int /*id*/) { return done; });
}

} // namespace tallyra
