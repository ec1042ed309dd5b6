/*
 * Decides when a day counts as blank, and turns id lists into JSON arrays and back.
 */
#include "core/records.h"

namespace tallyra {

bool DayData::isEmpty() const
{
    // Notes alone do not count: a day with just `notas` is empty.
    return publicaciones == 0 && videos == 0 && revisitas == 0 && estudiantes.empty()
           && time().isZero() && extraTime().isZero();
}

std::vector<int> idsFromJson(const QJsonArray& list)
{
    std::vector<int> ids;
    for (const QJsonValue item : list) {
        // Other types give 0, and so drop out.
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

} // namespace tallyra
