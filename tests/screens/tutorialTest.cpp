#include "shell/tutorial.h"
#include "testing.h"

namespace tallyra {
namespace {

constexpr int tutorialSteps = 36;
constexpr int newsSteps = 5;

struct Tutorial : AppTest {
    void firstStart()
    {
        app.stop();
        app.folder.writePrefs(Preferences::firstRun().toJson());
        app.start();
    }

    TutorialOverlay& run(decltype(runTutorial)& tour = runTutorial)
    {
        TutorialOverlay& overlay = tour(app.myGlobal(), app.stage().overlayLayer());
        app.settle();
        return overlay;
    }

    /// Over the day screen's plus button, which must not notice.
    void next(int steps = 1)
    {
        for (; steps > 0; --steps) {
            app.press(plusButton);
            app.release(plusButton);
        }
    }

    [[nodiscard]] bool isUp() const { return app.shows("tutorialBackdrop"); }
    [[nodiscard]] QString title() const { return app.textOf("tutorialTitle"); }
    [[nodiscard]] bool offerIsStored() const { return app.folder.prefs()["showTutorial"].toBool(); }

    [[nodiscard]] QRectF opening() const
    {
        if (!app.shows("tutorialPicture"))
            return {};
        const Image& picture = app.find<Image>("tutorialPicture");
        return picture.opening().translated(picture.stageFrame().topLeft()) & picture.stageFrame();
    }

    void expectStepFits() const
    {
        const QRectF window = app.stage().area().adjusted(-1, -1, 1, 1);
        const QRectF lit = opening();
        const QRectF closeButton = app.find("tutorialClose").stageFrame();
        const Text& heading = app.find<Text>("tutorialTitle");
        const Text& body = app.find<Text>("tutorialBody");
        SCOPED_TRACE(heading.text().toStdString());
        EXPECT_TRUE(lit.isEmpty() || window.contains(lit));
        EXPECT_TRUE(body.text().isEmpty() || !heading.stageFrame().intersects(body.stageFrame()));
        for (const Text* text : {&heading, &body}) {
            // Less the blank space above and below the letters.
            const double leading = text->fontSize() / 5;
            const QRectF letters = text->stageFrame().adjusted(0, leading, 0, -leading);
            EXPECT_FALSE(text->isCut());
            EXPECT_TRUE(window.contains(letters));
            EXPECT_FALSE(letters.intersects(lit));
            EXPECT_FALSE(letters.intersects(closeButton));
        }
    }

    QPointF plusButton = app.centerOf("revMas");
};

TEST_F(Tutorial, IsOfferedOnTheFirstStartAndRunsToItsEnd)
{
    firstStart();
    ASSERT_EQ(app.alertTitle(), app.text("deseaTutorial", 1));
    app.answer(app.text("si"));
    EXPECT_FALSE(offerIsStored());
    EXPECT_EQ(title(), app.text("tutorial0"));
    EXPECT_TRUE(app.shows("tutorialHand"));
    EXPECT_TRUE(opening().isEmpty());

    next();
    EXPECT_FALSE(app.shows("tutorialHand"));
    EXPECT_EQ(app.textOf("tutorialBody"), app.text("tutorial1", 2));

    next(tutorialSteps - 2);
    app.settle();
    EXPECT_EQ(title(), app.text("tutorial34", 1));

    next(3);
    EXPECT_TRUE(isUp()) << "It slides out first";
    app.settle();
    EXPECT_FALSE(isUp());

    app.tap("revMas");
    EXPECT_EQ(app.storedDay().revisitas, 1);
}

TEST_F(Tutorial, DecliningEndsTheOfferForGood)
{
    firstStart();
    app.answer(app.text("no"));
    EXPECT_FALSE(isUp());
    app.restart();
    EXPECT_EQ(app.alertCount(), 0);
}

TEST_F(Tutorial, TheOfferWaitsForAnUprightWindow)
{
    firstStart();
    app.rotate();
    app.answer(app.text("si"));
    EXPECT_FALSE(isUp());
    EXPECT_TRUE(app.shows(app.text("deviceVertical")));
    EXPECT_TRUE(offerIsStored());

    app.open("view1");
    EXPECT_EQ(app.alertCount(), 0);
    app.rotate();
    app.open("view1");
    EXPECT_EQ(app.alertTitle(), app.text("deseaTutorial", 1));
}

TEST_F(Tutorial, ATurnOfTheWindowEndsIt)
{
    firstStart();
    app.answer(app.text("si"));
    next(4);
    app.rotate();
    EXPECT_FALSE(isUp());
    app.tap("pubMas");
    EXPECT_EQ(app.storedDay().publicaciones, 1);
}

TEST_F(Tutorial, TheCloseButtonEndsItWithoutAnotherStep)
{
    const Ref<Node> handle = run();
    next(3);
    const QPointF close = app.centerOf("tutorialClose");
    app.press(close);
    app.release(close);
    EXPECT_EQ(title(), app.text("tutorial4", 1));
    app.settle();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(isUp());
}

TEST_F(Tutorial, WhileItSlidesInItTakesEveryTouch)
{
    runTutorial(app.myGlobal(), app.stage().overlayLayer());
    next();
    app.advance(400ms);
    next();
    app.settle();
    EXPECT_EQ(title(), app.text("tutorial1", 1)) << "Only the second touch was on the panel";
    EXPECT_EQ(app.storedDay().revisitas, 0);
}

TEST_F(Tutorial, AStepKeepsWhatItsRowLeavesOut)
{
    run();
    next(11);
    EXPECT_EQ(app.imageOf("tutorialPicture"), "images/tutorial/tutorial8.png");
    EXPECT_EQ(title(), app.text("tutorial12", 1));

    next(3);
    EXPECT_EQ(app.imageOf("tutorialPicture"), "images/tutorial/tutorial2.png");
    EXPECT_EQ(app.find<Image>("tutorialPicture").mask()->file, "images/tutorial/cuadradaMask3.png");
}

TEST_F(Tutorial, ThePictureShowsThroughTheOpeningOnly)
{
    app.resize({768, 1024}); // Large enough for the pictures' "@2x" variants.
    run();
    for (const int steps : {3, 1}) { // To a round opening, then to a square one.
        next(steps);
        const QImage seen = app.stage().screenshot();
        const QPointF center = opening().center();
        const QPointF towardsTop(0, -opening().height() / 2);
        EXPECT_GT(seen.pixelColor((center + 0.75 * towardsTop).toPoint()).lightness(), 200);
        EXPECT_EQ(seen.pixelColor((center - 1.1 * towardsTop).toPoint()).lightness(), 0);
    }
}

TEST_F(Tutorial, TheNewsOpenWithoutAPictureAndHaveFiveSteps)
{
    run(runNews);
    EXPECT_EQ(app.textOf("tutorialBody"), app.text("novedades0", 2));
    EXPECT_TRUE(app.shows("tutorialHand"));
    EXPECT_FALSE(app.shows("tutorialPicture"));

    next(newsSteps - 1);
    app.settle();
    EXPECT_EQ(title(), app.text("novedades7", 1));
    next();
    app.settle();
    EXPECT_FALSE(isUp());
}

TEST_F(Tutorial, EveryStepFitsInEveryLanguage)
{
    // All measures scale together, and these leave the least room at each of the picture's scales.
    for (const QSize size : {QSize(320, 320), QSize(640, 640)}) {
        app.resize(size);
        for (const auto& [tour, steps] :
             {std::pair(&runTutorial, tutorialSteps), std::pair(&runNews, newsSteps)}) {
            for (const QString& language : langIndex) {
                SCOPED_TRACE(testing::Message() << language.toStdString() << " at " << size.width()
                                                << 'x' << size.height());
                app.prefs().langInUse = language;
                TutorialOverlay& overlay = tour(app.myGlobal(), app.stage().overlayLayer());
                app.clock.advance(1s);
                for (int step = 0; step < steps; ++step) {
                    expectStepFits();
                    app.find("tutorialBackground").deliver({Touch::Phase::ended, {1, 1}, {1, 1}});
                }
                overlay.remove();
            }
        }
    }
}

} // namespace
} // namespace tallyra
