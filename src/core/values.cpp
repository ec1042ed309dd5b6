#include "core/values.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

int toNumber(const QString& text)
{
    const double number = text.toDouble();
    return std::isfinite(number) ? int(std::clamp(number, 0.0, double(largestNumber))) : 0;
}

QString trimText(const QString& text)
{
    // QString::trimmed would also take no-break and other Unicode spaces.
    const auto isBlank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    QStringView rest = text;
    while (!rest.isEmpty() && isBlank(rest.front()))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && isBlank(rest.back()))
        rest.chop(1);
    return rest.toString();
}

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, u'0');
}

double gpsDistance(double lat1, double lon1, double lat2, double lon2)
{
    constexpr double earthDiameter = 12742;
    const auto cosine = [](double degrees) { return std::cos(degrees * 0.017453292519943295); };
    for (double* degrees : {&lat1, &lon1, &lat2, &lon2}) {
        if (!std::isfinite(*degrees))
            *degrees = 0;
    }
    const double a =
        0.5 - cosine(lat2 - lat1) / 2 + cosine(lat1) * cosine(lat2) * (1 - cosine(lon2 - lon1)) / 2;
    // Rounding can push the haversine just outside 0 to 1, where the root or the arcsine is NaN.
    return earthDiameter * std::asin(std::sqrt(a > 0 ? std::min(a, 1.0) : 0));
}

} // namespace tallyra
