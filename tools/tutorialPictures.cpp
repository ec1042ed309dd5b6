// Takes the tutorial's screenshots at one pixel ratio. tools/tutorial-pictures runs this.
//
//     tallyra-tutorial-pictures <folder> <pixel ratio>

#include "support/headless.h"
#include "support/sampleRecords.h"

#include <cstdio>

using namespace tallyra;

namespace {

constexpr QSize screenSize{320, 568};
/// On a row that the tutorial's opening shows, in each of the lists.
constexpr QPointF upperRow{160, 165};

struct Picture {
    const char* name;
    /// The text key of the tab's label.
    const char* tab;
    void (*prepare)(AppDriver&) = nullptr;
};

void changeWithoutSaving(AppDriver& app)
{
    app.prefs().autoSave = false;
    app.open("view1");
    app.tap("pubMas");
}

void selectRow(AppDriver& app)
{
    app.tapAt(upperRow);
}

constexpr auto pictures = std::to_array<Picture>({
    {"tutorial1", "dia"},
    {"tutorial2", "mes"},
    {"tutorial3", "dia", changeWithoutSaving},
    {"tutorial4", "year"},
    {"tutorial4B", "year", selectRow},
    {"tutorial5", "eb"},
    {"tutorial6", "eb", selectRow},
    {"tutorial7", "ajustes"},
    {"tutorial8", "mes", selectRow},
});

/// The tutorial aims at a navigation bar under a status bar, and a little above our totals. The
/// tab bar reaches far enough below the window to fill the gap.
void alignWithOpenings(AppDriver& app)
{
    app.prefs().theme = "IOS";
    app.device.statusBarRoom = 26;
    app.stage().root().setY(-2);
}

QImage take(const Picture& picture)
{
    AppDriver app({.size = screenSize});
    app.prefs().ordenInverso = true;
    app.prefs().precuModePersonalYearActive = true;
    app.prefs().precuModePersonalYear = 260;
    storeSampleRecords(app);
    app.restart();
    alignWithOpenings(app);
    app.open("view1");

    app.tap(app.text(picture.tab));
    if (picture.prepare != nullptr)
        picture.prepare(app);
    app.settle();
    return app.stage().screenshot();
}

} // namespace

int main(int argc, char* argv[])
{
    const QStringList arguments(argv + 1, argv + argc);
    const int ratio = arguments.value(1).toInt();
    if (ratio < 1) {
        std::fputs("usage: tallyra-tutorial-pictures <folder> <pixel ratio>\n", stderr);
        return EXIT_FAILURE;
    }

    const Headless application(ratio);
    const QString ending = ratio == 1 ? ".png" : u"@%1x.png"_qs.arg(ratio);
    for (const Picture& picture : pictures) {
        if (!take(picture).save(arguments[0] + '/' + picture.name + ending))
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
