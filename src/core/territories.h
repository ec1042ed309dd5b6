#pragma once

#include "core/database.h"

// Storing a territory from its name and notes alone. Its picture and coordinates stay as they are.

namespace tallyra {

/// Gives the id. A name that is stored already, whatever the case of A to Z, gets the new notes.
Result<int> addTerritory(Database& database, const QString& nombre, const QString& notas);
/// Writes nothing when no territory has the id.
Result<> editTerritory(Database& database, int id, const QString& nombre, const QString& notas);

} // namespace tallyra
