/*
 * Maps the fields of each record to the columns of its table, so that the generic code in rows.h
 * can read and write any of them. Each column pairs a name with a pointer to member: the names
 * build the SQL, and the type behind the pointer picks the `encoded` or `decode` overload. Names
 * and values are matched by position, so both must be taken from the same list in the same order.
 * The `id` is in no list: SQLite gives it on insert, and reading takes it from the rowid.
 */
#pragma once

#include "core/records.h"

#include <QStringList>

#include <variant>

// Which column of which table holds which field of a record. Private to the database.

namespace tallyra::schema {

using namespace Qt::Literals::StringLiterals;

template <class Record>
struct Column {
    // Goes into the SQL unquoted, and is looked up among the stored names in lower case. A capital
    // letter here would make the column read as NULL.
    const char* name;
    // The field types that can be stored. A new one needs an alternative here and its own
    // `encoded` and `decode` overloads.
    std::variant<int Record::*, bool Record::*, QString Record::*,
                 std::optional<Weekdays> Record::*, std::optional<TimeBands> Record::*,
                 std::vector<int> Record::*>
        field;
};

// `Rows` keeps a reference to the table it is given, so a table must outlive it, as the constants
// below do.
template <class Record>
struct Table {
    QString name;
    /// In order, after `id`.
    std::vector<Column<Record>> columns;

    [[nodiscard]] QStringList columnNames() const
    {
        QStringList names;
        for (const auto& column : columns)
            names << QString::fromLatin1(column.name);
        return names;
    }

    [[nodiscard]] QString createStatement() const
    {
        // The columns have no type, so SQLite keeps each value in the form it was bound. A table
        // that already exists is left as it is: a column added to a list below does not reach it
        // through this statement. With `autoincrement`, the id of a deleted row is not given out
        // again.
        return u"CREATE TABLE IF NOT EXISTS %1 (id INTEGER PRIMARY KEY autoincrement, %2)"_s.arg(
            name, columnNames().join(u", "));
    }
};

// Nothing in the table itself keeps a month from having two rows.
inline const Table<MonthData> year{
    u"year"_s,
    {
        {"month", &MonthData::month},
        {"year", &MonthData::year},
        {"publicaciones", &MonthData::publicaciones},
        {"videos", &MonthData::videos},
        {"horas", &MonthData::horas},
        {"minutos", &MonthData::minutos},
        {"revisitas", &MonthData::revisitas},
        {"numestudios", &MonthData::numestudios},
        {"precursor", &MonthData::precursor},
        {"diasservicio", &MonthData::diasservicio},
        {"notas", &MonthData::notas},
        {"horas2", &MonthData::horas2},
        {"minutos2", &MonthData::minutos2},
        {"otros1", &MonthData::otros1},
        {"otros2", &MonthData::otros2},
    },
};

// `estudiantes` holds a whole list in one column, as compact JSON such as "[3,7]".
inline const Table<DayData> period{
    u"period"_s,
    {
        {"month", &DayData::month},
        {"year", &DayData::year},
        {"day", &DayData::day},
        {"publicaciones", &DayData::publicaciones},
        {"videos", &DayData::videos},
        {"horas", &DayData::horas},
        {"minutos", &DayData::minutos},
        {"revisitas", &DayData::revisitas},
        {"estudiantes", &DayData::estudiantes},
        {"horas2", &DayData::horas2},
        {"minutos2", &DayData::minutos2},
        {"notas", &DayData::notas},
        {"otros1", &DayData::otros1},
        {"otros2", &DayData::otros2},
    },
};

// `estudiacuando` is seven digits and `mejorhorario` six: Monday and Wednesday are "1010000".
// Empty text means not given, which differs from all zeros.
inline const Table<Persona> personas{
    u"personas"_s,
    {
        {"nombre", &Persona::nombre},
        {"direccion1", &Persona::direccion1},
        {"direccion2", &Persona::direccion2},
        {"ciudad", &Persona::ciudad},
        {"region", &Persona::region},
        {"cp", &Persona::cp},
        {"pais", &Persona::pais},
        {"gpslat", &Persona::gpslat},
        {"gpslon", &Persona::gpslon},
        {"direccionnotas", &Persona::direccionnotas},
        {"telefono", &Persona::telefono},
        {"email", &Persona::email},
        {"territorio", &Persona::territorio},
        {"datospersona", &Persona::datospersona},
        {"idioma", &Persona::idioma},
        {"estudiobiblico", &Persona::estudiobiblico},
        {"estudiacuando", &Persona::estudiacuando},
        {"estudiapublicacion", &Persona::estudiapublicacion},
        {"estudioseguiren", &Persona::estudioseguiren},
        {"historia", &Persona::historia},
        {"quediremos", &Persona::quediremos},
        {"fecharegreso", &Persona::fecharegreso},
        {"mejorhorario", &Persona::mejorhorario},
        {"historiaencuentros", &Persona::historiaencuentros},
        {"historianoencuentros", &Persona::historianoencuentros},
        {"ultimavisita", &Persona::ultimavisita},
        {"rutarevistas", &Persona::rutarevistas},
        {"revistas", &Persona::revistas},
        {"otros1", &Persona::otros1},
        {"otros2", &Persona::otros2},
    },
};

inline const Table<Idioma> idiomas{
    u"idiomas"_s,
    {
        {"nombreidioma", &Idioma::nombreidioma},
        {"notas", &Idioma::notas},
    },
};

// The coordinates are text, and a NULL one reads as empty, not as the "0" of a new record.
inline const Table<Territorio> territorios{
    u"territorios"_s,
    {
        {"nombre", &Territorio::nombre},
        {"foto", &Territorio::foto},
        {"gpslat1", &Territorio::gpslat1},
        {"gpslon1", &Territorio::gpslon1},
        {"gpslat2", &Territorio::gpslat2},
        {"gpslon2", &Territorio::gpslon2},
        {"notas", &Territorio::notas},
    },
};

// `idterritorio` is a plain number: no foreign key ties it to `territorios`.
inline const Table<Subterritorio> subterritorios{
    u"subterritorios"_s,
    {
        {"idtipo", &Subterritorio::idtipo},
        {"idterritorio", &Subterritorio::idterritorio},
        {"direccion1", &Subterritorio::direccion1},
        {"direccion2", &Subterritorio::direccion2},
        {"ciudad", &Subterritorio::ciudad},
        {"region", &Subterritorio::region},
        {"cp", &Subterritorio::cp},
        {"pais", &Subterritorio::pais},
        {"gpslat", &Subterritorio::gpslat},
        {"gpslon", &Subterritorio::gpslon},
        {"direccionnotas", &Subterritorio::direccionnotas},
        {"tablaviviendas", &Subterritorio::tablaviviendas},
        {"notas", &Subterritorio::notas},
    },
};

} // namespace tallyra::schema
