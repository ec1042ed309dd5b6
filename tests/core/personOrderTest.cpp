/*
 * Checks the orders in which persons are listed: by name with and without regard to case, and by
 * the order chosen in the preferences.
 */
#include "core/personOrder.h"
#include "testing.h"

namespace tallyra {
namespace {

const std::vector<Persona> persons{
    {.nombre = "bob", .gpslat = 48.9, .gpslon = 2.4},
    {.nombre = "Ángel", .gpslat = 40.5, .gpslon = -3.6},
    {.nombre = "Zoe"},
    {.nombre = "Anna", .gpslat = -33.9, .gpslon = 151.2},
};

QString namesOf(const std::vector<Persona>& list)
{
    QStringList names;
    for (const Persona& person : list)
        names << person.nombre;
    return names.join(' ');
}

TEST(PersonOrder, NamesAreComparedByteByByte)
{
    // Ignoring case puts bob before Zoe, and the exact order puts capitals first. In both, Ángel
    // comes last, as its first letter lies beyond the plain Latin ones.
    EXPECT_EQ(namesOf(sortedByName(persons)), "Anna bob Zoe Ángel");
    EXPECT_EQ(namesOf(sortedByExactName(persons)), "Anna Zoe bob Ángel");
}

TEST(PersonOrder, StudiesFollowTheChosenOrderWhenItCanBeWorkedOut)
{
    struct Case {
        std::optional<QString> order;
        std::optional<double> latitude;
        std::optional<double> longitude;
        QString names;
    };
    const QString asStored = namesOf(persons);
    // Zoe has no coordinates and ranks as if at 0, 0, which makes her the nearest from 5.6, -0.2.
    // A missing latitude or a longitude of 0 means no usable position, so the stored order stays,
    // as it does for an unknown order.
    const std::vector<Case> cases{
        {{}, 40.4, -3.7, asStored},
        {"other", 40.4, -3.7, asStored},
        {"AZ", 40.4, -3.7, "Anna bob Zoe Ángel"},
        {"ZA", {}, {}, "Ángel Zoe bob Anna"},
        {"GPS", 40.4, -3.7, "Ángel bob Zoe Anna"},
        {"GPS", 5.6, -0.2, "Zoe Ángel bob Anna"},
        {"GPS", 40.4, 0, asStored},
        {"GPS", {}, -3.7, asStored},
    };
    for (const auto& [order, latitude, longitude, names] : cases) {
        Preferences prefs;
        prefs.filEstOrden = order;
        prefs.userLatitude = latitude;
        prefs.userLongitude = longitude;
        EXPECT_EQ(namesOf(inChosenOrder(persons, prefs)), names);
    }
}

} // namespace
} // namespace tallyra
