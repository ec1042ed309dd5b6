/*
 * Tests the tutorial and the news, two tours laid over the app that explain it card by card,
 * partly on pictures of its screens. PictureScreens arranges a separate app like those pictures
 * and measures where things lie. From these places explainedSteps builds what a step must light up
 * and what it must leave out, and expectOpeningFits holds that against the opening on the stage.
 * The Tutorial fixture starts a tour, moves it on by touches and reads the current card. Slides
 * and picture making go on only as far as a test advances the time.
 */
#include "shell/tutorial.h"
#include "support/sampleRecords.h"
#include "testing.h"

#include <ranges>

namespace tallyra {
namespace {

// Counts step 0, so the last step is 35. The numbers in the text keys do not follow the steps:
// step 11 is titled by tutorial12 and step 35 by tutorial34.
constexpr int tutorialSteps = 36;
constexpr int newsSteps = 5;

/// The screens as the tutorial's pictures show them, for the places of what the steps explain.
class PictureScreens {
public:
    // Every place measured here is in these points, whatever the size of the stage under test.
    // expectOpeningFits scales them later.
    static constexpr QSizeF size{320, 568};

    /// After a tap on the tab that the label names, and on the upper row when `selected`.
    PictureScreens(const QString& language, const char* tab, bool selected = false)
        : app_({.size = size.toSize()})
    {
        app_.prefs().langInUse = language;
        app_.prefs().ordenInverso = true;
        app_.prefs().precuModePersonalYearActive = true;
        app_.prefs().precuModePersonalYear = 260;
        // The records are stored before the restart, so the app comes up with them already there.
        storeSampleRecords(app_);
        app_.restart();
        app_.prefs().theme = "IOS";
        // The pictures have this room for the status bar and are drawn two points higher. Without
        // both settings the measured places would be off by as much.
        app_.device.statusBarRoom = 26;
        app_.stage().root().setY(-2);
        app_.open(view1Scene);
        app_.tap(app_.text(tab));
        if (selected)
            app_.tapAt({160, 165});
        // Places are read from the nodes later, so whatever the taps set moving must have come to
        // rest.
        app_.settle();
    }

    /// Less the blank space above and below the letters of a text.
    [[nodiscard]] static QRectF frameOf(const Node& node)
    {
        const auto* text = dynamic_cast<const Text*>(&node);
        // A font size of 15 takes 3 points off the top and 3 off the bottom. Nodes that are not
        // texts keep their full frame.
        const double leading = text != nullptr ? text->fontSize() / 5 : 0;
        return node.stageFrame().adjusted(0, leading, 0, -leading);
    }

    [[nodiscard]] QRectF frameOf(const QString& name) const { return frameOf(app_.find(name)); }

    /// The texts of rows of a list; the heading over the list goes with the first row.
    [[nodiscard]] QRectF rows(const QString& firstText, int from, int to) const
    {
        // A row is known by the id of its first text. The tops are sorted because the order of the
        // nodes need not be that from top to bottom.
        std::vector<double> tops;
        for (const Node* node : app_.shownNodes()) {
            if (node->id() == firstText)
                tops.push_back(node->stageFrame().top());
        }
        std::ranges::sort(tops);
        // Rows count from 1 and tops from 0, so rows 1 to 3 run from below the bar to tops[3],
        // where row 4 begins. A row after the last one wanted must therefore exist, or at()
        // throws.
        const double top = from == 1 ? belowTheBar().top() : tops.at(from - 1);
        QRectF texts;
        for (const Node* node : app_.shownNodes()) {
            const double y = node->stageFrame().top();
            // Texts are assigned by their upper edge alone, so one that hangs over into the next
            // row still belongs to the row in which it starts.
            if (dynamic_cast<const Text*>(node) != nullptr && y >= top && y < tops.at(to))
                texts |= frameOf(*node);
        }
        return texts;
    }

    /// Less the margin round its drawing.
    [[nodiscard]] static QRectF iconIn(const Node& node)
    {
        const QRectF icon = frameOf(node);
        // An icon 32 points wide loses 4 on each side and leaves 24.
        const double margin = icon.width() / 8;
        return icon.adjusted(margin, margin, -margin, -margin);
    }

    [[nodiscard]] QRectF iconOf(const QString& name) const { return iconIn(app_.find(name)); }

    /// The first row under the navigation bar.
    [[nodiscard]] QRectF belowTheBar() const
    {
        // The foot of the left button stands for the foot of the bar, and the extra point steps
        // over the line beneath. Ten points are enough to catch an opening that reaches too far
        // down, and rows() starts its first row from here.
        return {0, frameOf("leftButton").bottom() + 1, size.width(), 10};
    }

    /// The navigation bar, to the line along its bottom.
    [[nodiscard]] QRectF theBar() const
    {
        return {0, 0, size.width(), frameOf("leftButton").bottom() + 1};
    }

    /// The icon and the label of a tab, counted from 1.
    [[nodiscard]] std::vector<QRectF> tab(int number) const
    {
        const QRectF cell = frameOf(u"tab%1"_qs.arg(number));
        std::vector<QRectF> parts;
        for (const Node* node : app_.shownNodes()) {
            const bool drawn = dynamic_cast<const Image*>(node) != nullptr
                               || dynamic_cast<const Text*>(node) != nullptr;
            // The parts are found by place, not by name. Anything as wide as the cell, such as a
            // background, is left out, and so is whatever sticks out of the cell.
            if (drawn && node->width() < cell.width() && cell.contains(node->stageFrame()))
                parts.push_back(dynamic_cast<const Text*>(node) != nullptr ? frameOf(*node)
                                                                           : iconIn(*node));
        }
        return parts;
    }

    /// All that lies above the tab bar's line.
    [[nodiscard]] QRectF aboveTheTabs() const
    {
        return {0, 0, size.width(), frameOf("tab1").top() - 1};
    }

private:
    AppDriver app_;
};

/// What a step explains, and what lies next to it, in points of its picture.
struct Explained {
    // Both lists are in the picture's own points. Each thing has to be inside the opening, and
    // each neighbour outside it.
    std::vector<QRectF> things;
    std::vector<QRectF> neighbours;
};

/// The inner part of a round opening's edge is soft.
constexpr double roundEdge = 0.9;

// The share shrinks both half axes. With a share of 0.9, an ellipse 100 wide reaches 45 from its
// centre, so a point 46 to the right gives about 1.04 and is outside. An ellipse without width or
// height divides by zero and holds no point.
bool isInEllipse(QPointF point, const QRectF& ellipse, double share = 1)
{
    const QPointF from = point - ellipse.center();
    const double a = share * ellipse.width() / 2;
    const double b = share * ellipse.height() / 2;
    return std::pow(from.x() / a, 2) + std::pow(from.y() / b, 2) <= 1;
}

// An ellipse is convex, so it holds the whole rectangle once it holds the four corners. The
// smaller share keeps them clear of the soft edge.
bool ellipseHolds(const QRectF& ellipse, const QRectF& rect)
{
    return std::ranges::all_of(
        std::array{rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()},
        [&](QPointF corner) { return isInEllipse(corner, ellipse, roundEdge); });
}

// Clamping the centre into the rectangle gives the rectangle's point nearest to it on both axes,
// and if that one is outside, so are the others. The full ellipse is used here, so even a
// neighbour under the soft edge counts as met.
bool ellipseMeets(const QRectF& ellipse, const QRectF& rect)
{
    const QPointF center = ellipse.center();
    const QPointF nearest(std::clamp(center.x(), rect.left(), rect.right()),
                          std::clamp(center.y(), rect.top(), rect.bottom()));
    return isInEllipse(nearest, ellipse);
}

struct Tutorial : AppTest {
    // The file is replaced while the app is stopped, so the next start reads it as that of a new
    // user.
    void firstStart()
    {
        app.stop();
        app.folder.writePrefs(Preferences::firstRun().toJson());
        app.start();
    }

    // A second is enough for the panel to slide in; tests that look at the slide itself pass less
    // or call the tour directly. The reference is good only while the tour is up, so a test that
    // outlasts it keeps a Ref.
    TutorialOverlay& run(decltype(runTutorial)& tour = runTutorial, Millis time = 1s)
    {
        TutorialOverlay& overlay = tour(app.myGlobal(), app.stage().overlayLayer());
        app.advance(time);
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
    // Reads the file and not the running app, so it tells what the next start will find.
    [[nodiscard]] bool offerIsStored() const { return app.folder.prefs()["showTutorial"].toBool(); }

    // Moves the opening from the picture's coordinates to those of the stage and cuts it to the
    // picture's frame. It is empty on a card without a picture.
    [[nodiscard]] QRectF opening() const
    {
        if (!app.shows("tutorialPicture"))
            return {};
        const Image& picture = app.find<Image>("tutorialPicture");
        return picture.opening().translated(picture.stageFrame().topLeft()) & picture.stageFrame();
    }

    /// The pixels that the picture changes on screen, as the window draws it.
    [[nodiscard]] QRect shownPixels()
    {
        // Draws the stage with and without the picture and bounds the pixels that differ. Parts
        // that the mask hides leave no difference, and a single stray pixel is enough to widen the
        // result. The picture is shown again before returning, so the tour can go on.
        auto& picture = app.find<Image>("tutorialPicture");
        const QImage with = app.stage().picture(1);
        picture.hide();
        const QImage without = app.stage().picture(1);
        picture.show();
        QRect shown;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) != without.pixel(x, y))
                    shown |= QRect(x, y, 1, 1);
            }
        }
        return shown;
    }

    void expectStepFits() const
    {
        // One point of tolerance on each side allows for rounding when the measures are scaled.
        const QRectF window = app.stage().area().adjusted(-1, -1, 1, 1);
        const QRectF lit = opening();
        const QRectF closeButton = app.find("tutorialClose").stageFrame();
        const Text& heading = app.find<Text>("tutorialTitle");
        const Text& body = app.find<Text>("tutorialBody");
        SCOPED_TRACE(heading.text().toStdString());
        EXPECT_TRUE(lit.isEmpty() || window.contains(lit));
        // Full frames are compared here, blank space included, which is stricter than the
        // comparison of bare letters below. An empty body cannot collide.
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

    // Measured when the fixture is built, before a tour covers the button, and not again after a
    // resize.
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

    // One step is already done, so 34 more lead from step 1 to step 35, the last.
    next(tutorialSteps - 2);
    app.settle();
    EXPECT_EQ(title(), app.text("tutorial34", 1));

    // The first touch ends the tour, and the other two fall on the panel while it slides out,
    // which must still swallow them.
    next(3);
    EXPECT_TRUE(isUp()) << "It slides out first";
    app.settle();
    EXPECT_FALSE(isUp());

    // A count of 1 after this tap proves that none of the 38 touches before it reached the button
    // under the tour.
    app.tap("revMas");
    EXPECT_EQ(app.storedDay().revisitas, 1);
}

TEST_F(Tutorial, DecliningEndsTheOfferForGood)
{
    firstStart();
    app.answer(app.text("no"));
    EXPECT_FALSE(isUp());
    // Only an answer that was stored can keep the question from coming back after a restart.
    app.restart();
    EXPECT_EQ(app.alertCount(), 0);
}

TEST_F(Tutorial, TheOfferWaitsForAnUprightWindow)
{
    firstStart();
    app.rotate();
    // The answer is yes, but the window lies on its side, so a notice appears instead of the tour
    // and the offer stays stored.
    app.answer(app.text("si"));
    EXPECT_FALSE(isUp());
    EXPECT_TRUE(app.shows(app.text("deviceVertical")));
    EXPECT_TRUE(offerIsStored());

    // While the window is still on its side, opening the day screen must not ask again. Only the
    // turn back below brings the question up.
    app.open(view1Scene);
    EXPECT_EQ(app.alertCount(), 0);
    app.rotate();
    app.open(view1Scene);
    EXPECT_EQ(app.alertTitle(), app.text("deseaTutorial", 1));
}

TEST_F(Tutorial, ATurnOfTheWindowEndsIt)
{
    firstStart();
    app.answer(app.text("si"));
    next(4);
    app.rotate();
    EXPECT_FALSE(isUp());
    // Unlike a finished tour, a turned one goes at once: no time is advanced before this tap, and
    // it already reaches the day screen.
    app.tap("pubMas");
    EXPECT_EQ(app.storedDay().publicaciones, 1);
}

TEST_F(Tutorial, TheCloseButtonEndsItWithoutAnotherStep)
{
    // The Ref turns null when the node is gone, which shows that the overlay was removed and not
    // merely hidden.
    const Ref<Node> handle = run();
    next(3);
    const QPointF close = app.centerOf("tutorialClose");
    app.press(close);
    app.release(close);
    // Read before the slide out has run. If the touch also counted as a step, the title would
    // already be the next one.
    EXPECT_EQ(title(), app.text("tutorial4", 1));
    app.settle();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(isUp());
}

TEST_F(Tutorial, WhileItSlidesInItTakesEveryTouch)
{
    // Started without run(), so no time has passed and the first touch comes before the panel has
    // reached the button.
    runTutorial(app.myGlobal(), app.stage().overlayLayer());
    next();
    // Far enough into the slide for the panel to lie under the touch, though it is still moving.
    app.advance(400ms);
    next();
    app.settle();
    EXPECT_EQ(title(), app.text("tutorial1", 1)) << "Only the second touch was on the panel";
    EXPECT_EQ(app.storedDay().revisitas, 0);
}

TEST_F(Tutorial, ItsFirstCardDoesNotLingerOnAStripOfTheScreen)
{
    const double bar = app.find("leftButton").stageFrame().bottom();
    runTutorial(app.myGlobal(), app.stage().overlayLayer());
    int framesWithAStrip = 0;
    for (Millis time = 0ms; time < 700ms; time += Clock::frame) {
        const QImage seen = app.stage().screenshot();
        // Reads one column from the top. The card is black, with a lightness of 0, so the pixels
        // above the first black one are screen that is still uncovered.
        int uncovered = 0;
        while (uncovered < seen.height() && seen.pixelColor(1, uncovered).lightness() > 0)
            ++uncovered;
        // Full cover and a gap at least as high as the bar are both fine. Only a remainder lower
        // than the bar counts as a strip.
        framesWithAStrip += uncovered > 0 && uncovered < bar ? 1 : 0;
        app.advance(Clock::frame);
    }
    EXPECT_LE(framesWithAStrip, 2) << "A strip as low as the bar stays in view";
}

TEST_F(Tutorial, ItsFirstCardDoesNotWaitForThePictures)
{
    // Half way in.
    const TutorialPictures& pictures = run(runTutorial, 350ms).pictures();
    EXPECT_EQ(title(), app.text("tutorial0"));
    EXPECT_TRUE(pictures.imageOf(TutorialPicture::day).isEmpty());
    // Goes on to step 1, which has a picture. As none is made yet, the card has to do without it
    // instead of waiting.
    next();
    EXPECT_FALSE(app.shows("tutorialPicture"));

    // They begin once the panel is in.
    app.advance(350ms);
    ASSERT_TRUE(pictures.finished());
    EXPECT_EQ(app.imageOf("tutorialPicture"), pictures.imageOf(TutorialPicture::day));
    const std::vector<Node*> shown = app.shownNodes();
    // The position among the shown nodes tells what lies beneath what. The picture arrives after
    // the texts and the button but must still come before them, or it would cover them.
    const auto place = [&](const QString& name) {
        return std::ranges::find(shown, &app.find(name)) - shown.begin();
    };
    EXPECT_LT(place("tutorialPicture"), place("tutorialTitle"));
    EXPECT_LT(place("tutorialPicture"), place("tutorialBody"));
    EXPECT_LT(place("tutorialPicture"), place("tutorialClose"));
}

/// The month screen on the same day, as a person using the app in Russian would see it.
TEST(TutorialPictures, ShowTheScreensInTheInterfaceLanguageOnToday)
{
    // A fixed day makes both apps agree on today and on the title of the month.
    const QDateTime now(QDate(2026, 5, 20), QTime(10, 0));
    const QSize size = TutorialPictures::screenSize.toSize();

    AppDriver screens({.now = now, .size = size});
    screens.prefs().langInUse = "ru";
    screens.prefs().theme = "IOS";
    screens.prefs().ordenInverso = true;
    screens.prefs().precuModePersonalYearActive = true;
    screens.prefs().precuModePersonalYear = 260;
    storeSampleRecords(screens);
    screens.device.statusBarRoom = 26;
    screens.restart();
    screens.stage().root().setY(-2);
    screens.open(view1Scene);
    screens.tap(screens.text("mes"));
    ASSERT_EQ(screens.title(), "Май 2026");
    const QImage expected = screens.stage().picture(1);

    // This app gets only the language and the date, not the theme, the goal or the records. The
    // tour has to supply those for its pictures and not take them from the user's own data.
    AppDriver app({.now = now, .size = size});
    app.prefs().langInUse = "ru";
    app.myGlobal().ajustaFont();
    app.open(view1Scene);
    const TutorialOverlay& overlay = runTutorial(app.myGlobal(), app.stage().overlayLayer());
    app.settle();
    const QString month = overlay.pictures().imageOf(TutorialPicture::month);
    ASSERT_FALSE(month.isEmpty());
    // Brought to the format of the expected image, as pixel values can only be compared within one
    // format.
    const QImage picture = app.stage()
                               .images()
                               .render({.name = month, .size = TutorialPictures::screenSize}, 1)
                               .toImage()
                               .convertToFormat(expected.format());
    ASSERT_EQ(picture.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            differing += picture.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    }
    // Allows half a percent to differ: for 320 by 568 pixels, fewer than 908.
    EXPECT_LT(differing, picture.width() * picture.height() / 200);
}

TEST_F(Tutorial, AStepKeepsWhatItsRowLeavesOut)
{
    // What a row leaves out has to be carried along from step to step, so the state is checked
    // after several steps, at 11 and at 14, and not right after a change.
    const TutorialPictures& pictures = run().pictures();
    next(11);
    EXPECT_EQ(app.imageOf("tutorialPicture"), pictures.imageOf(TutorialPicture::daySelected));
    EXPECT_EQ(title(), app.text("tutorial12", 1));

    next(3);
    EXPECT_EQ(app.imageOf("tutorialPicture"), pictures.imageOf(TutorialPicture::month));
    EXPECT_EQ(present(app.find<Image>("tutorialPicture").mask()).file,
              "images/tutorial/cuadradaMask3.png");
}

TEST_F(Tutorial, ThePictureShowsThroughTheOpeningOnly)
{
    app.resize({768, 1024}); // Large enough for the pictures' "@2x" variants.
    run();
    for (const int steps : {3, 1}) { // To a round opening, then to a square one.
        next(steps);
        const QImage seen = app.stage().screenshot();
        const QPointF center = opening().center();
        // The vector points up, so adding 0.75 of it stays inside and subtracting 1.1 lands just
        // below the lower edge. In an opening 100 high, that is 37.5 above the centre, which must
        // be bright, and 55 below it, which must be black.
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

    // Step 0 is already up, so one less than the count leads to the last step, and the next touch
    // ends the tour.
    next(newsSteps - 1);
    app.settle();
    EXPECT_EQ(title(), app.text("novedades7", 1));
    next();
    app.settle();
    EXPECT_FALSE(isUp());
}

/// What the steps explain, in the pictures of the language.
std::map<int, Explained> explainedSteps(const QString& language)
{
    // Seven apps, each left on the screen that it measures. The result holds plain rectangles, so
    // it does not depend on them once they are gone.
    const PictureScreens day(language, "dia");
    const PictureScreens month(language, "mes");
    const PictureScreens year(language, "year");
    const PictureScreens yearSelected(language, "year", true);
    const PictureScreens studies(language, "eb");
    const PictureScreens studySelected(language, "eb", true);
    const PictureScreens settings(language, "ajustes");

    const auto rightButton = [](const PictureScreens& screen) {
        return Explained{{screen.iconOf("rightButtonIcon")}, {screen.belowTheBar()}};
    };
    const auto leftButton = [](const PictureScreens& screen) {
        return Explained{{screen.iconOf("leftButtonIcon")}, {screen.belowTheBar()}};
    };
    const auto tab = [](const PictureScreens& screen, int number) {
        // Tabs 1 and 5 have a neighbour on one side only, and numbers outside 1 to 5 are passed
        // over. The area above is a neighbour of each.
        Explained tab{screen.tab(number), {screen.aboveTheTabs()}};
        for (const int neighbour : {number - 1, number + 1}) {
            if (neighbour >= 1 && neighbour <= 5)
                std::ranges::copy(screen.tab(neighbour), std::back_inserter(tab.neighbours));
        }
        return tab;
    };
    const auto plus = [&](const char* row) { return day.iconOf(row + u"Mas"_qs); };
    const auto minus = [&](const char* row) { return day.iconOf(row + u"Menos"_qs); };
    // The same band is on both.
    const auto band = [](const PictureScreens& screen) {
        // Five openings in the order of the steps: 13 to 17 for the month and 24 to 28 for the
        // year. The first lights the whole band, the others one part of it each, with the
        // adjoining parts as neighbours.
        return std::array{
            Explained{{screen.frameOf("band")}, {screen.frameOf("list"), screen.frameOf("tab1")}},
            Explained{{screen.frameOf("totalPub"), screen.frameOf("totalHor"),
                       screen.frameOf("totalRev")},
                      {screen.frameOf("list"), screen.frameOf("pace"), screen.frameOf("doneBar")}},
            Explained{
                {screen.frameOf("doneBar"), screen.frameOf("pace")},
                {screen.frameOf("totalHor"), screen.frameOf("average"), screen.frameOf("goal")}},
            Explained{
                {screen.frameOf("average"), screen.frameOf("averageIcon"),
                 screen.frameOf("needed")},
                {screen.frameOf("doneBar"), screen.frameOf("goalIcon"), screen.frameOf("tab1")}},
            Explained{{screen.frameOf("goal"), screen.frameOf("goalIcon")},
                      {screen.frameOf("needed"), screen.frameOf("pace"), screen.frameOf("tab5")}},
        };
    };
    const auto monthBand = band(month);
    const auto yearBand = band(year);
    // The keys are step numbers. Steps 11, 21 and 31 have no entry and get only the general checks
    // on the opening.
    return {
        {1, tab(day, 1)},
        {2,
         {{minus("pub"), plus("pub")},
          {day.frameOf("pub"), minus("vid"), plus("vid"), day.theBar()}}},
        {3, rightButton(day)},
        {4,
         {{day.frameOf("title"), day.frameOf("subtitle")},
          {day.frameOf("leftButtonIcon"), day.frameOf("rightButtonIcon"), day.belowTheBar()}}},
        {5, leftButton(day)},
        {6,
         {{day.iconOf("estudios")},
          {day.frameOf("est"), minus("rev"), plus("rev"), day.frameOf("tab1")}}},
        // The day left unsaved has the same rows.
        {7,
         {{plus("pub"), plus("vid"), plus("min")},
          {minus("pub"), minus("vid"), minus("min"), plus("rev"), day.theBar()}}},
        {8, rightButton(day)},
        {9, tab(month, 2)},
        {10,
         {{month.rows("rowTitle", 1, 3)}, {month.rows("rowTitle", 4, 4), day.frameOf("title")}}},
        {12, rightButton(month)},
        {13, monthBand[0]},
        {14, monthBand[1]},
        {15, monthBand[2]},
        {16, monthBand[3]},
        {17, monthBand[4]},
        {18, tab(year, 3)},
        {19, leftButton(year)},
        {20,
         {{yearSelected.rows("rowTitle", 1, 2)},
          {yearSelected.rows("rowTitle", 3, 3), yearSelected.frameOf("title")}}},
        {22,
         {{yearSelected.rows("rowTitle", 1, 2)},
          {yearSelected.rows("rowTitle", 3, 3), yearSelected.frameOf("title")}}},
        {23, rightButton(yearSelected)},
        {24, yearBand[0]},
        {25, yearBand[1]},
        {26, yearBand[2]},
        {27, yearBand[3]},
        {28, yearBand[4]},
        {29, tab(studies, 4)},
        {30, {{studies.rows("name", 1, 2)}, {studies.rows("name", 3, 3)}}},
        {32, rightButton(studySelected)},
        {33, tab(settings, 5)},
        {34, rightButton(settings)},
        {35, leftButton(settings)},
    };
}

/// The opening of the picture on screen lies within it, away from the close button, and, where
/// the step explains something, holds it and meets none of its neighbours.
void expectOpeningFits(const Image& picture, const QRect& shown, const QRectF& closeButton,
                       const Explained* explained)
{
    const QRectF frame = picture.stageFrame();
    // Not cut to the frame, unlike opening(), so that an opening beyond the picture's edge is
    // noticed.
    const QRectF whole = picture.opening().translated(frame.topLeft());
    // The mask's file name decides the shape: an ellipse if it contains "circle", otherwise a
    // rectangle.
    const bool round = present(picture.mask()).file.contains("circle");
    const double scale = frame.width() / PictureScreens::size.width();
    const auto onStage = [&](QRectF place) {
        // Places are first cut to the picture, since what lies outside it cannot be shown, and
        // then scaled. On a frame 640 wide, a place at x 100 moves to 200 from the frame's left
        // edge.
        place &= QRectF(QPointF(), PictureScreens::size);
        return QRectF(frame.topLeft() + place.topLeft() * scale, place.size() * scale);
    };
    const auto meets = [&](const QRectF& thing) {
        return round ? ellipseMeets(whole, thing) : whole.intersects(thing);
    };

    EXPECT_TRUE(frame.adjusted(-1, -1, 1, 1).contains(whole)) << "The picture's edge cuts it";
    EXPECT_FALSE(meets(closeButton));
    if (explained == nullptr)
        return;
    for (const QRectF& thing : explained->things) {
        EXPECT_TRUE(round ? ellipseHolds(whole, onStage(thing))
                          : whole.adjusted(-1, -1, 1, 1).contains(onStage(thing)))
            << "It cuts what it explains";
    }
    // A pixel of the picture blends all that it covers, so a square opening may draw no pixel
    // that covers any of a neighbour.
    for (const QRectF& neighbour : explained->neighbours) {
        if (round) {
            // The neighbour is drawn in by one point on each side, so a mere touch at the rim
            // passes.
            EXPECT_FALSE(meets(onStage(neighbour).adjusted(1, 1, -1, -1)))
                << "It shows a neighbour";
        } else {
            // Grows the neighbour to whole pixels: one from 10.4 to 20.2 takes up pixels 10 to 20,
            // and none of them may be drawn.
            const QRect pixels = onStage(neighbour).toAlignedRect();
            EXPECT_FALSE(shown.intersects(pixels))
                << "It shows a neighbour: " << QDebug::toString(shown).toStdString() << " meets "
                << QDebug::toString(pixels).toStdString();
        }
    }
}

TEST_F(Tutorial, EachOpeningShowsWhatItExplainsAndNothingNextToIt)
{
    for (const QString language : {"ru", "zh"}) {
        // Measured once for each language, as the places are in picture points and serve all four
        // window sizes.
        const std::map<int, Explained> steps = explainedSteps(language);
        app.prefs().langInUse = language;
        for (const QSize size :
             {QSize(360, 640), QSize(320, 480), QSize(320, 568), QSize(768, 1024)}) {
            app.resize(size);
            TutorialOverlay& overlay = run();
            // Step 0 shows nothing of the picture.
            next();
            for (int step = 1; step < tutorialSteps; ++step) {
                SCOPED_TRACE(testing::Message()
                             << "step " << step << " in " << language.toStdString() << " at "
                             << size.width() << 'x' << size.height());
                const auto explained = steps.find(step);
                expectOpeningFits(app.find<Image>("tutorialPicture"), shownPixels(),
                                  app.find("tutorialClose").stageFrame(),
                                  explained != steps.end() ? &explained->second : nullptr);
                next();
            }
            // The last touch has already ended the tour, but no time has passed since, so the
            // overlay is still there to be removed. This clears the stage for the next size.
            overlay.remove();
            app.settle();
        }
    }
}

TEST_F(Tutorial, EveryStepFitsInEveryLanguage)
{
    // All measures scale together, and these leave the least room at each of the picture's scales.
    for (const QSize size : {QSize(320, 320), QSize(640, 640)}) {
        app.resize(size);
        // Both tours have the same signature, so a pair of function and step count lets one loop
        // check them.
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
                    // Delivered to the node itself, so the step does not depend on hitting a free
                    // point at each size. After the last card this ends the tour.
                    app.find("tutorialBackground").deliver({Touch::Phase::ended, {1, 1}, {1, 1}});
                }
                overlay.remove();
            }
        }
    }
}

} // namespace
} // namespace tallyra
