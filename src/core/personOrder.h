#pragma once

#include "core/preferences.h"
#include "core/records.h"

// The orders of the people lists. Persons that an order cannot tell apart keep their places.

namespace tallyra {

/// The values of the preference `filEstOrden`.
namespace studyOrder {
inline const QString ascending = QStringLiteral("AZ");
inline const QString descending = QStringLiteral("ZA");
inline const QString nearestFirst = QStringLiteral("GPS");
} // namespace studyOrder

/// The orders that the user may choose for the study list.
enum class StudyOrder { ascending, descending, nearestFirst };
/// Its value of `filEstOrden`.
[[nodiscard]] const QString& storedOrder(StudyOrder order);

/// By the bytes of the name, with a to z taken as capitals.
[[nodiscard]] std::vector<Persona> sortedByName(std::vector<Persona> persons);
/// By the bytes of the name as it is stored, so that A to Z come before a to z.
[[nodiscard]] std::vector<Persona> sortedByExactName(std::vector<Persona> persons);
/// Nearest first. A person without coordinates lies at latitude 0, longitude 0.
[[nodiscard]] std::vector<Persona> sortedByDistance(std::vector<Persona> persons, double latitude,
                                                    double longitude);
/// As `filEstOrden` says; distances are from the last position found. Without an order, or without
/// the position that it needs, the studies stay as they came.
[[nodiscard]] std::vector<Persona> inChosenOrder(std::vector<Persona> studies,
                                                 const Preferences& prefs);
/// When the look-up for the nearest-first order has ended: a position found is kept and orders the
/// studies, and without one the order falls back to A to Z.
[[nodiscard]] std::vector<Persona> orderOnLookupEnd(std::vector<Persona> studies,
                                                    Preferences& prefs,
                                                    std::optional<double> latitude,
                                                    std::optional<double> longitude);

} // namespace tallyra
