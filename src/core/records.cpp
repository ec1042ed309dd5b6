#include "core/records.h"

#include <map>

namespace tallyra {

bool DayData::isEmpty() const
{
    return publicaciones == 0 && videos == 0 && revisitas == 0 && estudiantes.empty()
           && time().isZero() && extraTime().isZero();
}

std::vector<int> idsFromJson(const QJsonArray& list)
{
    std::vector<int> ids;
    for (const QJsonValue item : list) {
        if (const int id = item.isString() ? toNumber(item.toString()) : item.toInt(); id > 0)
            ids.push_back(id);
    }
    return ids;
}

QJsonArray idsToJson(const std::vector<int>& ids)
{
    QJsonArray list;
    for (const int id : ids)
        list.append(id);
    return list;
}

std::vector<Persona> sortedByName(std::vector<Persona> persons)
{
    // QByteArray's upper case is that of ASCII alone.
    std::multimap<QByteArray, Persona*> byName;
    for (Persona& person : persons)
        byName.emplace(person.nombre.toUtf8().toUpper(), &person);

    std::vector<Persona> sorted;
    sorted.reserve(persons.size());
    for (const auto& [name, person] : byName)
        sorted.push_back(std::move(*person));
    return sorted;
}

} // namespace tallyra
