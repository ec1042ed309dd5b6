#include "shell/tutorial.h"

namespace tallyra {
namespace {

using enum TutorialStep::Shape;
using Picture = TutorialStep::Picture;
using Spotlight = TutorialStep::Spotlight;
using Texts = TutorialStep::Texts;

using enum TutorialPicture;

// Where things lie in them, in points of the 320 by 568 pictures. Each opening shows the whole of
// what it explains, stops short of its neighbours and lies within the picture, so that no edge of
// the picture cuts a round one.
constexpr QSizeF pictureSize{320, 568};
constexpr QSizeF circleSize{340, 340};
constexpr QSizeF squareSize{436, 392};
/// Under the line along the tab bar's top, which reaches the picture's bottom.
constexpr double tabBarTop = 516;
constexpr int tabCount = 5;

/// An opening of the given mask's shape that spans a rectangle of the picture.
constexpr Spotlight over(QRectF place, QSizeF maskSize)
{
    return {{place.width() / maskSize.width(), place.height() / maskSize.height()},
            {place.center().x() / pictureSize.width(), place.center().y() / pictureSize.height()}};
}

/// A round opening on the icon at a centre, inside the navigation bar.
constexpr Spotlight barButtonAt(double x)
{
    constexpr double diameter = 48;
    return over({x - diameter / 2, 25, diameter, diameter}, circleSize);
}

/// A square opening on a whole tab, counted from 1: a round one that held its icon and its label
/// would reach above the bar and into the next tabs.
constexpr Spotlight tabAt(int tab)
{
    constexpr double width = pictureSize.width() / tabCount;
    return over({(tab - 1) * width, tabBarTop, width, pictureSize.height() - tabBarTop},
                squareSize);
}

constexpr Spotlight nowhere{{0.25, 0.25}, {-0.9, -0.95}};
constexpr Spotlight leftButton = barButtonAt(31);
// As wide as a long date may run between the two buttons.
constexpr Spotlight barTitle = over({50, 26, 220, 48}, squareSize);
constexpr Spotlight rightButton = barButtonAt(289);
constexpr Spotlight dayTab = tabAt(1);
constexpr Spotlight monthTab = tabAt(2);
constexpr Spotlight yearTab = tabAt(3);
constexpr Spotlight peopleTab = tabAt(4);
constexpr Spotlight settingsTab = tabAt(5);
/// Round the first row's minus and plus, whose discs span 204 to 299 and 99 to 139, short of its
/// figure, of the bar above and of the row below, and as wide as the picture's right edge allows.
constexpr Spotlight minusAndPlus = over({185, 81.5, 132, 75}, circleSize);
/// The plus buttons of the first three rows, whose discs span 258 to 299 and 99 to 315, short of
/// the minus buttons at their left, of the bar above and of the title below. A round opening that
/// held them would reach the minus buttons or the bar.
constexpr Spotlight plusButtons = over({252, 92, 53, 232}, squareSize);
constexpr Spotlight studiesButton{{0.25, 0.25}, {0.79, 0.83}};
/// The first three days, above the title.
constexpr Spotlight dayRows = over({0, 75, 320, 153}, squareSize);
/// The heading and two months, above the title.
constexpr Spotlight monthRows = over({0, 75, 320, 123}, squareSize);
/// Two studies, above the title.
constexpr Spotlight studyRows = over({0, 75, 320, 188}, squareSize);
constexpr Spotlight goalBand = over({0, 443, 320, 72}, squareSize);
constexpr Spotlight totals = over({0, 444, 320, 28}, squareSize);
constexpr Spotlight progress = over({0, 470.5, 320, 22.5}, squareSize);
constexpr Spotlight averages = over({0, 493, 226, 22}, squareSize);
constexpr Spotlight hoursToGo = over({226, 493, 94, 22}, squareSize);

constexpr auto tutorialSteps = std::to_array<TutorialStep>({
    {Picture{day, circle}, nowhere, Texts{"tutorial0", 0.2, 0.05, /*titleOnly*/ true}},
    {Picture{day, square}, dayTab, Texts{"tutorial1", -0.1, 0.05}},
    {Picture{day, circle}, minusAndPlus, Texts{"tutorial2", 0.1, 0.2}},
    {{}, rightButton, Texts{"tutorial4", -0.25, -0.15}},
    {Picture{day, square}, barTitle, Texts{"tutorial5", -0.2, -0.1}},
    {Picture{day, circle}, leftButton, Texts{"tutorial6", -0.2, -0.1}},
    {{}, studiesButton, Texts{"tutorial8", -0.25, -0.15}},
    {Picture{dayUnsaved, square}, plusButtons, Texts{"tutorial9", 0.1, 0.2}},
    {Picture{dayUnsaved, circle}, rightButton, Texts{"tutorial10", 0.1, 0.2}},
    {Picture{month, square}, monthTab, Texts{"tutorial11", -0.05, 0.05}},
    {Picture{month, square}, dayRows, Texts{"tutorial12", -0.03, 0.05}},
    {Picture{daySelected, circle}, leftButton, {}},
    {Picture{month, circle}, rightButton, Texts{"tutorial14", -0.15, 0}},
    {Picture{month, square}, goalBand, Texts{"tutorial15", -0.12, 0}},
    {{}, totals, Texts{"tutorial16", -0.12, 0}},
    {{}, progress, Texts{"tutorial17", -0.12, 0}},
    {{}, averages, Texts{"tutorial18", -0.12, 0}},
    {{}, hoursToGo, Texts{"tutorial19", -0.12, 0}},
    {Picture{year, square}, yearTab, Texts{"tutorial20", -0.1, 0.05}},
    {Picture{year, circle}, leftButton, Texts{"tutorial35", -0.1, 0.05}},
    {Picture{monthSelected, square}, monthRows, Texts{"tutorial36", -0.1, 0.05}},
    {Picture{monthSelected, circle}, leftButton, Texts{"tutorial36", -0.1, 0.05}},
    {Picture{monthSelected, square}, monthRows, Texts{"tutorial21", -0.1, 0.05}},
    {Picture{monthSelected, circle}, rightButton, {}},
    {Picture{year, square}, goalBand, Texts{"tutorial23", -0.12, 0}},
    {{}, totals, Texts{"tutorial24", -0.12, 0}},
    {{}, progress, Texts{"tutorial25", -0.12, 0}},
    {{}, averages, Texts{"tutorial26", -0.12, 0}},
    {{}, hoursToGo, Texts{"tutorial27", -0.12, 0}},
    {Picture{studies, square}, peopleTab, Texts{"tutorial28", 0.15, 0.25}},
    {Picture{studies, square}, studyRows, Texts{"tutorial29", 0.15, 0.25}},
    {Picture{studySelected, circle}, leftButton, {}},
    {{}, rightButton, Texts{"tutorial31", 0.15, 0.25}},
    {Picture{settings, square}, settingsTab, Texts{"tutorial32", 0.05, 0.15}},
    {Picture{settings, circle}, rightButton, Texts{"tutorial33", -0.2, -0.08}},
    {{}, leftButton, Texts{"tutorial34", -0.2, -0.08}},
});

constexpr auto newsSteps = std::to_array<TutorialStep>({
    {{}, {}, Texts{"novedades0", 0.2, 0.3}},
    {Picture{day, circle}, rightButton, Texts{"novedades1", -0.1, 0.05}},
    {Picture{year, circle}, leftButton, Texts{"novedades2", 0, 0.1}},
    {Picture{settings, circle}, rightButton, Texts{"novedades3", -0.2, -0.08}},
    {{}, leftButton, Texts{"novedades7", -0.2, -0.08}},
});

} // namespace

TutorialOverlay& runTutorial(const MyGlobal& myGlobal, Node& parent)
{
    return parent.add<TutorialOverlay>({myGlobal, tutorialSteps});
}

TutorialOverlay& runNews(const MyGlobal& myGlobal, Node& parent)
{
    return parent.add<TutorialOverlay>({myGlobal, newsSteps});
}

} // namespace tallyra
