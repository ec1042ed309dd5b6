#pragma once

#include "core/connection.h"
#include "core/preferences.h"
#include "core/records.h"

namespace tallyra {

enum class Saved { inserted = 0, updated = 1 };
enum class Deleted { deleted = 0, nothing = 1 };

/// What a list of languages or territories holds.
enum class ListMode { records = 0, names = 1, ids = 2 };

/// data.db and its data functions. Lists come in the order of their ids. Texts are trimmed as they
/// are written.
class Database {
public:
    /// A symbolic link at the path is followed only to a database of the app's, or to nothing yet.
    explicit Database(const QString& path);

    /// Creates the file and those of its tables that are missing.
    Result<> openDatabase();
    /// Gives an empty table of languages its first row.
    Result<> seedIdiomas(const Idioma& local);
    /// Brings the tables of versions 1.0 to 1.2 up to date. Running it twice does no harm.
    Result<> migrateOldDatabase();
    /// Checks the file, counts this start, and compacts the file when that is due.
    void dbMaintenance(Preferences& prefs);
    /// Compacting only saves room, so it does not matter when it fails.
    void compact();
    /// Does now the work that SQLite does at its first commit after opening the file: it syncs the
    /// folder, which holds the log's name, and into a new log it first writes and syncs the header.
    /// The first commit of the run then takes the syncs of any other. It changes no data, and does
    /// nothing once the connection has written, or when the file keeps no log.
    void beginLog();
    void closeDB() { connection_.close(); }
    /// Told of each link in the database's place that is set aside.
    void onLinkSetAside(std::function<void(const SetAsideLink&)> tell)
    {
        connection_.onLinkSetAside(std::move(tell));
    }
    Result<> transaction(const std::function<bool()>& work)
    {
        return connection_.transaction(work);
    }

    Result<std::vector<DayData>> getDayData(int year, int month, int day);
    Result<std::vector<DayData>> getTablaPeriod();
    Result<Saved> saveDayData(int year, int month, int day, DayData record);
    Result<Deleted> deleteDayData(int year, int month, int day);
    /// Also compacts the file, unless a transaction is open.
    Result<> deleteAllDayData();

    Result<std::vector<MonthData>> getTablaYear();
    Result<std::optional<MonthData>> getMonthData(int year, int month);
    Result<Saved> saveMonthData(int year, int month, MonthData record);
    Result<Deleted> deleteMonthData(int year, int month);

    Result<int> getNumberEstudiantes();
    /// How much of each text a read of people carries.
    enum class Texts {
        whole,
        /// As much as a list can show: a list reads quickly, however long the stored texts.
        /// Never to be written back.
        listed,
    };
    /// The characters of each text in a list of people.
    static constexpr int listedLength = 2000;
    Result<std::vector<Persona>> getTablaEstudiantes(Texts texts = Texts::whole);
    Result<std::vector<Persona>> getTablaRevisitas(Texts texts = Texts::whole);
    Result<std::optional<Persona>> getPersona(int id, Texts texts = Texts::whole);
    Result<Saved> saveNewPersona(const Persona& record);
    /// Overwrites every column. False when no row has the id.
    Result<bool> updatePersona(int id, const Persona& record);
    Result<Deleted> deleteEstudiante(int id);
    /// Whether a stored day lists the person.
    Result<bool> ifEstudianteUsed(int id);

    template <ListMode mode = ListMode::records>
    auto getTablaIdiomas()
    {
        return listed<mode>(idiomas(), &Idioma::nombreidioma);
    }
    /// A name that is stored already, whatever the case of A to Z, gets the new notes. Gives the
    /// id.
    Result<int> saveNewIdioma(const Idioma& record);
    /// Gives the record's id, or 0 when no row has it.
    Result<int> updateIdioma(const Idioma& record);
    Result<bool> ifIdiomaUsed(int id);
    /// False when no row has the id.
    Result<bool> deleteIdioma(int id);

    template <ListMode mode = ListMode::records>
    auto getTablaTerritorios()
    {
        return listed<mode>(territorios(), &Territorio::nombre);
    }
    Result<int> saveNewTerritorio(const Territorio& record);
    Result<int> updateTerritorio(const Territorio& record);
    Result<bool> ifTerritorioUsed(int id);
    Result<bool> deleteTerritorio(int id);

private:
    Result<std::vector<Idioma>> idiomas();
    Result<std::vector<Territorio>> territorios();

    template <class List, class Record, class Field>
    static Result<List> fieldOfEach(Result<std::vector<Record>> records, Field Record::*field)
    {
        return std::move(records).map([field](const std::vector<Record>& all) {
            List list;
            std::ranges::transform(all, std::back_inserter(list), field);
            return list;
        });
    }

    template <ListMode mode, class Record>
    static auto listed(Result<std::vector<Record>> records, QString Record::*name)
    {
        if constexpr (mode == ListMode::names)
            return fieldOfEach<QStringList>(std::move(records), name);
        else if constexpr (mode == ListMode::ids)
            return fieldOfEach<std::vector<int>>(std::move(records), &Record::id);
        else
            return records;
    }

    Connection connection_;
};

} // namespace tallyra
