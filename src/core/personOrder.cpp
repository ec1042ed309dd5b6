/*
 * Sorts lists of persons by name or distance through one helper, which takes the list by value and
 * gives back a new one. The stored preference picks the order of the study list. When a position
 * look-up ends, its outcome goes into the preferences, where later calls of inChosenOrder find it.
 */
#include "core/personOrder.h"

#include "core/values.h"

#include <map>

namespace tallyra {
namespace {

/// Works out each key once, and moves each record once.
template <class Compare = std::less<>, class KeyOf>
std::vector<Persona> sortedBy(std::vector<Persona> persons, KeyOf keyOf)
{
    // A multimap keeps equal keys in the order of insertion, so ties keep their places under
    // std::greater too, where reversing an ascending list would swap them. The pointers hold
    // because persons is not resized before its records are moved out.
    std::multimap<std::invoke_result_t<KeyOf, const Persona&>, Persona*, Compare> byKey;
    for (Persona& person : persons)
        byKey.emplace(keyOf(person), &person);

    std::vector<Persona> sorted;
    sorted.reserve(persons.size());
    for (const auto& [key, person] : byKey)
        sorted.push_back(std::move(*person));
    return sorted;
}

QByteArray exactName(const Persona& person)
{
    return person.nombre.toUtf8();
}

/// QByteArray's upper case is that of ASCII alone.
QByteArray nameInCapitals(const Persona& person)
{
    // An accented letter keeps its UTF-8 bytes, so "é" differs from "É" and both come after Z.
    return exactName(person).toUpper();
}

} // namespace

std::vector<Persona> sortedByName(std::vector<Persona> persons)
{
    return sortedBy(std::move(persons), nameInCapitals);
}

std::vector<Persona> sortedByExactName(std::vector<Persona> persons)
{
    return sortedBy(std::move(persons), exactName);
}

std::vector<Persona> sortedByDistance(std::vector<Persona> persons, double latitude,
                                      double longitude)
{
    return sortedBy(std::move(persons), [=](const Persona& person) {
        return gpsDistance(person.gpslat.toDouble(), person.gpslon.toDouble(), latitude, longitude);
    });
}

const QString& storedOrder(StudyOrder order)
{
    if (order == StudyOrder::ascending)
        return studyOrder::ascending;
    return order == StudyOrder::descending ? studyOrder::descending : studyOrder::nearestFirst;
}

std::vector<Persona> inChosenOrder(std::vector<Persona> studies, const Preferences& prefs)
{
    if (prefs.filEstOrden == studyOrder::ascending)
        return sortedByName(std::move(studies));
    if (prefs.filEstOrden == studyOrder::descending)
        return sortedBy<std::greater<>>(std::move(studies), nameInCapitals);

    // Here 0 stands for a missing coordinate, and one missing is enough to leave the list
    // unsorted.
    const double latitude = prefs.userLatitude.value_or(0);
    const double longitude = prefs.userLongitude.value_or(0);
    if (prefs.filEstOrden == studyOrder::nearestFirst && latitude != 0 && longitude != 0)
        return sortedByDistance(std::move(studies), latitude, longitude);
    return studies;
}

std::vector<Persona> orderOnLookupEnd(std::vector<Persona> studies, Preferences& prefs,
                                      std::optional<double> latitude,
                                      std::optional<double> longitude)
{
    // One coordinate alone is not enough: the stored position then stays as it was, and only the
    // order changes.
    if (latitude && longitude) {
        prefs.userLatitude = latitude;
        prefs.userLongitude = longitude;
        return sortedByDistance(std::move(studies), *latitude, *longitude);
    }
    prefs.filEstOrden = studyOrder::ascending;
    return sortedByName(std::move(studies));
}

} // namespace tallyra
