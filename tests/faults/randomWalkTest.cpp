/*
 * Drives the whole app through a long run of random taps, flicks, keys, resizes, clock jumps and
 * restarts, and checks after each step that the records and the preferences still agree. The
 * walker draws from one seeded generator and from what the stage shows at the time, so a failure
 * can be run again from its seed and number of steps. It acts on the app through the driver, while
 * the test reads the preferences and the store directly and compares them. An alert that a save
 * has failed ends the walk too.
 */
#include "core/day.h"
#include "support/sampleRecords.h"
#include "testing.h"

#include <random>
#include <set>

namespace tallyra {
namespace {

/// Does anything that a user or the device might, in an order that a seed decides.
class Walker {
public:
    Walker(AppDriver& app, unsigned seed) : app_(app), random_(seed) {}

    void step()
    {
        // The bounds add up: 0 to 639 taps a target, the next 80 rolls tap blindly, and 990 to
        // 999, one step in a hundred, restarts.
        const int roll = below(1000);
        if (roll < 640)
            tapSomething();
        else if (roll < 720)
            tap(anyPoint());
        else if (roll < 800)
            app_.flick(anyPoint(), (anyPoint() - anyPoint()) / 2);
        else if (roll < 830)
            app_.turnWheel(anyPoint(), below(13) - 6);
        else if (roll < 930)
            useKeyboard();
        else if (roll < 955)
            app_.resize(
                anyOf<QSize>({{360, 640}, {640, 360}, {320, 320}, {320, 568}, {768, 1024}}));
        else if (roll < 975)
            jumpClock();
        else if (roll < 990)
            takeShortcut();
        else
            app_.restart();
        // Often too short for a slide to end.
        app_.advance(anyOf<Millis>({0ms, 40ms, 250ms, 450ms, 450ms, 800ms}));
    }

private:
    // The limit must be above zero, as it divides. Results run from 0 to limit - 1.
    int below(qsizetype limit) { return int(random_() % std::size_t(limit)); }

    template <class T>
    T anyOf(const std::vector<T>& choices)
    {
        return choices[std::size_t(below(std::ssize(choices)))];
    }

    QPointF anyPoint()
    {
        // Keeps the point at least one unit inside the stage: for a width of 360, x is 0 to 357
        // and the point lies at 1 to 358.
        const int x = below(int(app_.stage().width()) - 2);
        return {1.0 + x, 1.0 + below(int(app_.stage().height()) - 2)};
    }

    void tap(QPointF position)
    {
        app_.press(position);
        app_.release(position);
    }

    /// Something that takes touches; a tab only now and then, so that the walk gets deep.
    void tapSomething()
    {
        std::vector<QPointF> spots;
        const bool tabsToo = below(6) == 0;
        for (const Node* node : app_.shownNodes()) {
            // Cut to the part on the stage, so that a row half scrolled away is touched where it
            // shows. The touch lands one to eight tenths down: a part from 100 to 150 gives 105 to
            // 140.
            const QRectF frame = node->stageFrame() & app_.stage().area();
            const QPointF spot(frame.center().x(),
                               frame.top() + frame.height() * (1 + below(8)) / 10);
            // Another node may cover this one, so the stage is asked where the touch would really
            // go.
            if ((tabsToo || !node->id().startsWith("tab")) && node->takesTouches()
                && app_.stage().touches().targetAt(spot) == node)
                spots.push_back(spot);
        }
        if (!spots.empty())
            tap(anyOf(spots));
    }

    void useKeyboard()
    {
        // With a field in focus, three draws in four type and the fourth presses a key.
        if (app_.stage().keyboardFocus() != nullptr && below(4) > 0)
            app_.type(anyOf<QString>({"Ana", " ", "O'Brien <b>", "é한", "\n", "%1 ?"}));
        else if (app_.stage().keyboardFocus() == nullptr && below(2) == 0)
            tapSomething();
        else
            app_.pressKey(
                anyOf<Qt::Key>({Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Tab}));
    }

    void jumpClock()
    {
        const int hours = anyOf<int>({1, 5, 24, 24, 72, 24 * 20, -2, -24 * 9});
        app_.clock.setNow(app_.clock.now().addSecs(3600LL * hours));
        app_.device.fix = below(2) == 0 ? std::optional(Coordinate{40, -3}) : std::nullopt;
        app_.device.hasHandlers = below(2) == 0;
        app_.device.answerAddress(PostalAddress{.city = "Toledo"});
    }

    /// What no switch leads to, and what chance alone would hardly find.
    void takeShortcut()
    {
        app_.prefs().advancedMode = true;
        app_.prefs().protectedMode = false;
        if (app_.alertCount() != 0)
            return;
        const auto screen =
            anyOf<SceneName>({view4Scene, view4Scene, persIdiomaManageScene, territEditScene,
                              ldcConfigScene, editSMSDataScene, editWADataScene});
        SceneManager& scenes = app_.myGlobal().scenes;
        if (screen == territEditScene) {
            scenes.goTo(
                territEditScene, Slide::left,
                {.opening = {.escena = view4Scene, .destroy = true}, .id = 1, .nombre = "North"});
        } else {
            scenes.goTo(screen, Slide::left);
        }
    }

    AppDriver& app_;
    std::mt19937 random_;
};

using RandomWalk = AppTest;

// For a longer one, set TALLYRA_WALK_STEPS and TALLYRA_WALK_SEED.
TEST_F(RandomWalk, BreaksNothingAndNeverPartsASavedDayFromItsRow)
{
    // An unset variable reads as 0, so a plain run takes 1500 steps with seed 0.
    const int steps = std::max(qEnvironmentVariableIntValue("TALLYRA_WALK_STEPS"), 1500);
    storeSampleRecords(app);
    Walker walker(app, unsigned(qEnvironmentVariableIntValue("TALLYRA_WALK_SEED")));

    std::set<SceneName> visited;
    for (int step = 1; step <= steps; ++step) {
        walker.step();
        visited.insert(app.screen());

        const Preferences& prefs = app.prefs();
        SCOPED_TRACE(u"step %1, on %2"_qs.arg(step).arg(app.screen().toString()).toStdString());
        ASSERT_NE(app.alertTitle(), app.text("saveError", 1));
        // The stored row must match only while hoyGuardado is set; otherwise the working copy may
        // be ahead.
        ASSERT_TRUE(!prefs.hoyGuardado || must(isWorkingCopyStored(app.store(), prefs)));
        for (const DayData& day : must(app.store().getTablaPeriod())) {
            ASSERT_TRUE(prefs.isPeriodActive);
            ASSERT_EQ(std::pair(day.year, day.month),
                      std::pair(prefs.periodYear, prefs.periodMonth));
        }
    }
    QStringList names;
    for (const SceneName screen : visited)
        names << screen.toString();
    std::cout << "Visited " << visited.size() << " screens: " << names.join(' ').toStdString()
              << '\n';
}

} // namespace
} // namespace tallyra
