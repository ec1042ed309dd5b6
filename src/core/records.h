#pragma once

#include "core/time.h"

#include <QJsonArray>
#include <QString>

#include <bitset>
#include <optional>
#include <tuple>
#include <vector>

// One struct for each table of the database, with one field for each column, under the column's
// name. Each field holds the column's value as what it means; how it is spelt in the file is the
// schema's business.

namespace tallyra {

/// The days of the week, Monday first.
using Weekdays = std::bitset<7>;
/// The bands of the day from 8 to 11, 11 to 14, 14 to 17, 17 to 20, 20 to 23 and 23 to 8 hours.
using TimeBands = std::bitset<6>;

/// One day of the month in progress: a row of `period`.
struct DayData {
    int id = 0;
    int month = 0;
    int year = 0;
    int day = 0;
    int publicaciones = 0;
    int videos = 0;
    int horas = 0;
    int minutos = 0;
    int revisitas = 0;
    std::vector<int> estudiantes; ///< The ids of the persons studied with.
    int horas2 = 0;               ///< The extra hours category.
    int minutos2 = 0;
    QString notas;
    QString otros1;
    QString otros2;

    [[nodiscard]] Time time() const { return {horas, minutos}; }
    [[nodiscard]] Time extraTime() const { return {horas2, minutos2}; }
    [[nodiscard]] bool isEmpty() const;
    bool operator==(const DayData&) const = default;
};

/// One closed month: a row of `year`.
struct MonthData {
    int id = 0;
    int month = 0;
    int year = 0;
    int publicaciones = 0;
    int videos = 0;
    int horas = 0;
    int minutos = 0;
    int revisitas = 0;
    int numestudios = 0;
    int precursor = 0;    ///< The service mode of that month.
    int diasservicio = 0; ///< The number of days with activity.
    QString notas;
    int horas2 = 0;
    int minutos2 = 0;
    QString otros1;
    QString otros2;

    [[nodiscard]] Time time() const { return {horas, minutos}; }
    [[nodiscard]] Time extraTime() const { return {horas2, minutos2}; }
    void setTime(Time to) { std::tie(horas, minutos) = std::pair(to.hours(), to.minutes()); }
    void setExtraTime(Time to) { std::tie(horas2, minutos2) = std::pair(to.hours(), to.minutes()); }
    /// Only a damaged record has a month outside 1 to 12.
    [[nodiscard]] bool hasRealMonth() const { return month >= 1 && month <= 12; }
    bool operator==(const MonthData&) const = default;
};

/// A row of `personas`.
struct Persona {
    int id = 0;
    QString nombre;
    QString direccion1;
    QString direccion2;
    QString ciudad;
    QString region;
    QString cp;
    QString pais;
    /// Degrees as typed, or as the address lookup gave them.
    QString gpslat;
    QString gpslon;
    QString direccionnotas;
    QString telefono;
    QString email;
    int territorio = 0; ///< The id of a territory; 0 for none.
    QString datospersona;
    int idioma = 0;              ///< The id of a language; 0 for none.
    bool estudiobiblico = false; ///< A study, or else a return visit.
    /// The days of the study; none when not given.
    std::optional<Weekdays> estudiacuando;
    QString estudiapublicacion;
    QString estudioseguiren;
    QString historia;
    QString quediremos;
    QString fecharegreso;
    /// The best times to call; none when not given.
    std::optional<TimeBands> mejorhorario;
    QString historiaencuentros;
    QString historianoencuentros;
    QString ultimavisita;
    bool rutarevistas = false; ///< On the route of the magazines.
    QString revistas;          ///< Issue codes, each followed by a comma.
    QString otros1;
    QString otros2;

    bool operator==(const Persona&) const = default;
};

/// A language that people speak: a row of `idiomas`.
struct Idioma {
    int id = 0;
    QString nombreidioma;
    QString notas;

    bool operator==(const Idioma&) const = default;
};

/// A row of `territorios`.
struct Territorio {
    int id = 0;
    QString nombre;
    QString foto;
    QString gpslat1 = QStringLiteral("0");
    QString gpslon1 = QStringLiteral("0");
    QString gpslat2 = QStringLiteral("0");
    QString gpslon2 = QStringLiteral("0");
    QString notas;

    bool operator==(const Territorio&) const = default;
};

/// A part of a territory: a row of `subterritorios`. Nothing writes these yet.
struct Subterritorio {
    int id = 0;
    int idtipo = 0;
    int idterritorio = 0;
    QString direccion1;
    QString direccion2;
    QString ciudad;
    QString region;
    QString cp;
    QString pais;
    QString gpslat;
    QString gpslon;
    QString direccionnotas;
    QString tablaviviendas;
    QString notas;
};

/// Items that are no ids are left out.
[[nodiscard]] std::vector<int> idsFromJson(const QJsonArray& list);
[[nodiscard]] QJsonArray idsToJson(const std::vector<int>& ids);

} // namespace tallyra
