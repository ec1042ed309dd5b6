/*
 * Checks the small value helpers that take in stored, typed or device data: numbers, trimming,
 * times, colours, distances, language codes and the joining of words. Each test is a table or a
 * short list of inputs with exact results, apart from distances, which are compared within a
 * tolerance. The inputs lean towards malformed text and the edges where rounding or a special rule
 * matters.
 */
#include "core/language.h"
#include "testing.h"

namespace tallyra {
namespace {

TEST(Values, StoredTextsReadAsBoundedNumbers)
{
    // The first pair names its type so that the braced ones after it can take the same. Fractions
    // are accepted, negatives and nan become 0, and huge values stop at largestNumber.
    for (const auto& [text, number] : {std::pair("12", 12),
                                       {"3.0", 3},
                                       {"x", 0},
                                       {"", 0},
                                       {"-4", 0},
                                       {"nan", 0},
                                       {"1e99", largestNumber}})
        EXPECT_EQ(toNumber(text), number) << text;
}

TEST(Values, OnlyAsciiBlanksAreTrimmed)
{
    // The no-break space at the end stays, as do the blanks inside.
    EXPECT_EQ(trimText(" \t\r\n\v\fa \n b\u00a0 "), "a \n b\u00a0");
    EXPECT_EQ(trimText(" \n "), "");
}

TEST(Values, TimesAndMonths)
{
    // The flag marks a negative result: 1:30 less 2:00 is minus 0:30, while an equal pair is not
    // negative. With true as third argument the times are added, 1:30 + 0:45 = 2:15.
    EXPECT_EQ(timeDifference({1, 30}, {2, 0}), SignedTime({0, 30}, true));
    EXPECT_EQ(timeDifference({2, 0}, {2, 0}), SignedTime({0, 0}, false));
    EXPECT_EQ(timeDifference({1, 30}, {0, 45}, true), SignedTime({2, 15}, false));
    for (const auto& [year, days] : {std::pair(2018, 28), {2016, 29}, {1900, 28}, {2000, 29}})
        EXPECT_EQ(daysInMonth(2, year), days);
}

TEST(Values, ShadesKeepTheLengthOfTheirColour)
{
    // Length means the number of components: three stay three, and four stay four.
    EXPECT_EQ(color3D({0.5, 0.5, 0.5}), StoredColor(0.25, 0.25, 0.25));
    EXPECT_EQ(color3D({0, 0, 1, 0.2}), StoredColor(0.2, 0.2, 1, 0.3));
}

TEST(Values, DistancesAreNeverNan)
{
    EXPECT_NEAR(gpsDistance(40.4168, -3.7038, 48.8566, 2.3522), 1053, 1);
    // Opposite points, and one point named in two ways, are where rounding strays.
    constexpr double stride = 0.37;
    // Counting in whole steps keeps the latitudes free of accumulated error. A nan would fail
    // these checks, since it is within no tolerance.
    for (int step = 0; step * stride < 90; ++step) {
        const double latitude = step * stride;
        EXPECT_NEAR(gpsDistance(latitude, 0, -latitude, 180), 20015, 1);
        // A latitude past 90 runs over the pole: 180 - latitude on meridian 180 is the starting
        // point again. The line above expects half the Earth's circumference in kilometres.
        EXPECT_NEAR(gpsDistance(latitude, 0, 180 - latitude, 180), 0, 0.01);
    }
}

TEST(Values, TheDevicesLanguageIsMatchedByItsStart)
{
    // Case and whatever follows the language are ignored; an unmatched one such as nb falls back
    // to English.
    for (const auto& [device, code] : {std::pair("pt-BR", "pt"),
                                       {"ZH-Hant", "zh"},
                                       {"tiv", "tiv"},
                                       {"de_AT.UTF-8", "de"},
                                       {"nb-NO", "en"},
                                       {"e", "en"},
                                       {"", "en"}})
        EXPECT_EQ(languageFor(device), code);
}

TEST(Values, JoinedWordsHoldADashOrAnEndingMarkToTheWordBeforeItAndANumberToBoth)
{
    const QString nbsp(QChar::Nbsp);
    // A piece that is just a number is tied on both sides, but "Day 15" is not. Opening marks such
    // as ¿ and ( keep a plain space before them, and two Chinese pieces join with none.
    for (const auto& [words, joined] : std::initializer_list<std::pair<QStringList, QString>>{
             {{"its limit —", "5 h", "— and stopped."},
              "its limit" + nbsp + "— 5 h" + nbsp + "— and stopped."},
             {{"Carried", "12", "min", "!"}, "Carried" + nbsp + "12" + nbsp + "min" + nbsp + "!"},
             {{"Limit", "– reached"}, "Limit" + nbsp + "– reached"},
             {{"Dijo", "¿por qué?", "(ayer)"}, "Dijo ¿por qué? (ayer)"},
             {{"ამ დღეს დაემატა", "40", "წუთი"}, "ამ დღეს დაემატა" + nbsp + "40" + nbsp + "წუთი"},
             // The unit before the number.
             {{"I seer miniti", "40", "sha iyange ne"},
              "I seer miniti" + nbsp + "40" + nbsp + "sha iyange ne"},
             {{"已达到", "15", "小时"}, "已达到" + nbsp + "15" + nbsp + "小时"},
             {{"计时", "已停"}, "计时已停"},
             {{"Day 15", "of 30"}, "Day 15 of 30"},
         })
        EXPECT_EQ(joinedWords(words), joined);
}

} // namespace
} // namespace tallyra
