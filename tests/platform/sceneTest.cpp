/*
 * Records the calls that a `SceneManager` makes on its scenes and compares them, in order, with
 * what a change of scene should bring. The scenes write their events to the one `log` of the
 * fixture, which the constructor empties once `a` is shown, so a test sees only what its own calls
 * cause. Slides follow the test clock, which the tests advance to look at a change midway or after
 * its end.
 */
#include "platform/scene.h"
#include "platform/shapes.h"
#include "testing.h"

#include <gtest/gtest-spi.h>

namespace tallyra {
namespace {

struct Scenes : StageTest {
    struct Logged : Scene {
        explicit Logged(Scenes& owner) : Scene(owner.ui.stage()), test(owner) {}

        void note(const QString& event) const { test.log << name().toString() + ' ' + event; }
        [[nodiscard]] virtual const int* number() const { return nullptr; }
        void create() override
        {
            note(number() != nullptr ? "create " + QString::number(*number()) : "create");
            // Fills the scene and carries its name as id, so that a test can find where the scene
            // stands and tap it.
            view().add<Rect>({.id = name().toString(), .frame = stage().area()}).onRelease([this] {
                note("touched");
            });
        }
        void willShow() override { note("willShow"); }
        void didShow() override { note("didShow"); }
        void willHide() override { note("willHide"); }
        void didHide() override { note("didHide"); }
        void destroy() override { note("destroy"); }

        Scenes& test;
    };

    struct A final : Logged {
        static constexpr const char* sceneName = "a";
        using Logged::Logged;
    };
    /// Shows the number that it is handed.
    struct B final : Logged {
        static constexpr const char* sceneName = "b";
        using Params = int;
        using Logged::Logged;
        // Null when the scene was loaded without a number; the log then has a plain `create`.
        [[nodiscard]] const int* number() const override { return paramsOf(*this); }
    };
    /// Removes the others, and goes on to `b`.
    struct Relay final : Logged {
        static constexpr const char* sceneName = "relay";
        using Logged::Logged;
        void didShow() override
        {
            Logged::didShow();
            // `a` is hidden by now, so it is destroyed here, and the next change starts from
            // within the report of this one.
            test.scenes.removeHidden();
            test.scenes.goTo(b);
        }
    };
    /// Another type that declares the name of `b`, with other params.
    struct NotB {
        static constexpr const char* sceneName = "b";
        using Params = double;
    };

    static constexpr SceneName a = SceneName::of<A>();
    static constexpr SceneOf<int> b = SceneName::of<B>();
    static constexpr SceneName relay = SceneName::of<Relay>();

    Scenes()
    {
        scenes.add<A>([this] { return std::make_unique<A>(*this); });
        scenes.add<B>([this] { return std::make_unique<B>(*this); });
        scenes.add<Relay>([this] { return std::make_unique<Relay>(*this); });
        scenes.goTo(a);
        ui.settle();
        log.clear();
    }

    QStringList log;
    // Declared after `log` and so destroyed before it: a scene that notes something as the manager
    // goes still has a log to write to.
    SceneManager scenes{ui.stage()};
};

TEST_F(Scenes, SlideInOrderAndTakeNoTouchMeanwhile)
{
    scenes.goTo(b, Slide::left, 7);
    ui.advance(100ms);
    EXPECT_THAT(log, ElementsAre("a willHide", "b create 7", "b willShow"));
    EXPECT_LT(ui.find("a").stageFrame().left(), 0);
    EXPECT_EQ(ui.find("a").stageFrame().right(), ui.find("b").stageFrame().left());

    log.clear();
    // This tap falls in the middle of the slide and must leave no `touched`; the one after its end
    // must leave one.
    ui.press({350, 100});
    ui.release({350, 100});
    ui.advance(300ms);
    ui.tap("b");
    EXPECT_THAT(log, ElementsAre("a didHide", "b didShow", "b touched"));
    EXPECT_FALSE(ui.shows("a"));
}

TEST_F(Scenes, AHiddenOneComesBackAsItWasAndALoadedOneWaits)
{
    scenes.load(b);
    EXPECT_FALSE(ui.shows("b"));
    scenes.goTo(b, Slide::up);
    ui.settle();
    scenes.goTo(a, Slide::right);
    ui.settle();
    // One creation covers loading, showing and hiding `b`, and going back to `a` makes no new one.
    EXPECT_THAT(log.filter("create"), ElementsAre("b create"));
    EXPECT_EQ(ui.find("a").stageFrame(), ui.stage().area());
}

TEST_F(Scenes, OneMayGoOnFromItsOwnShow)
{
    scenes.goTo(relay);
    // No time passes: without a slide the whole chain, the second change included, is done at
    // once.
    ui.advance(0ms);
    EXPECT_THAT(log, ElementsAre("a willHide", "relay create", "relay willShow", "a didHide",
                                 "relay didShow", "a destroy", "relay willHide", "b create",
                                 "b willShow", "relay didHide", "b didShow"));
    EXPECT_FALSE(scenes.isLoaded(a));
}

TEST_F(Scenes, GoingToTheCurrentOneMakesItAfresh)
{
    scenes.goTo(a);
    ui.settle();
    EXPECT_THAT(log, ElementsAre("a willHide", "a didHide", "a destroy", "a create", "a willShow",
                                 "a didShow"));
}

TEST_F(Scenes, ANameDeclaredTwiceHandsNoOtherParams)
{
    // Both types give the name `b`, but `B` would read the 0.5 as an `int`. The change is refused
    // before any scene hears of it.
    EXPECT_NONFATAL_FAILURE(scenes.goTo(SceneName::of<NotB>(), Slide::none, 0.5),
                            "The scene \"b\" reads other params");
    ui.settle();
    EXPECT_THAT(log, IsEmpty());
}

} // namespace
} // namespace tallyra
