// Draws stops of the tour for a person to look at: one picture a stop, with the screen upright,
// small, on its side and as a tablet, in a light colour set and in a dark one.
//
//     tallyra-gallery <folder> [<pattern of stop names> [<language>]]

#include "support/headless.h"
#include "support/tour.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>

#include <cstdio>

using namespace tallyra;

namespace {

constexpr int lightSet = 1;
constexpr int darkSet = 12;

struct Shot {
    QRect place;
    int colorSet;
};

constexpr QSize sheetSize{2260, 1390};
constexpr std::array<Shot, 8> shots{{
    {{0, 0, 360, 640}, lightSet},
    {{370, 0, 320, 480}, lightSet},
    {{700, 1030, 640, 360}, lightSet},
    {{700, 0, 768, 1024}, lightSet},
    {{0, 650, 360, 640}, darkSet},
    {{370, 650, 320, 480}, darkSet},
    {{1480, 1030, 640, 360}, darkSet},
    {{1480, 0, 768, 1024}, darkSet},
}};

QImage sheetOf(const TourStop& stop, const QString& language)
{
    QImage sheet(sheetSize, QImage::Format_RGB32);
    sheet.fill(Qt::gray);
    for (const auto& [place, colorSet] : shots) {
        AppDriver app({.size = place.size()});
        app.prefs().langInUse = language;
        app.useColorSet(colorSet);
        storeSampleRecords(app);
        app.restart();
        stop.reach(app);
        QPainter(&sheet).drawImage(place.topLeft(), app.stage().screenshot());
    }
    return sheet;
}

} // namespace

int main(int argc, char* argv[])
{
    const QStringList arguments(argv + 1, argv + argc);
    if (arguments.isEmpty() || !QDir().mkpath(arguments[0])) {
        std::fputs("usage: tallyra-gallery <folder> [<pattern> [<language>]]\n", stderr);
        return EXIT_FAILURE;
    }

    const Headless application;
    for (const TourStop& stop : tour()) {
        if (!stop.name.contains(QRegularExpression(arguments.value(1))))
            continue;
        const QString path = arguments[0] + '/' + stop.name + ".png";
        if (!sheetOf(stop, arguments.value(2, "en")).save(path))
            return EXIT_FAILURE;
        std::puts(qUtf8Printable(path));
    }
    return EXIT_SUCCESS;
}
