#include "shell/tutorial.h"

namespace tallyra {
namespace {

using enum TutorialStep::Shape;
using Picture = TutorialStep::Picture;
using Spotlight = TutorialStep::Spotlight;
using Texts = TutorialStep::Texts;

using enum TutorialPicture;

// Where things lie in them, in points of the 320 by 568 pictures. Each opening shows the whole of
// what it explains and stops short of its neighbours.
constexpr QSizeF pictureSize{320, 568};
constexpr QSizeF circleSize{340, 340};
constexpr QSizeF squareSize{436, 392};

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

constexpr Spotlight nowhere{{0.25, 0.25}, {-0.9, -0.95}};
constexpr Spotlight leftButton = barButtonAt(31);
// As wide as a long date may run between the two buttons.
constexpr Spotlight barTitle = over({50, 26, 220, 48}, squareSize);
constexpr Spotlight rightButton = barButtonAt(289);
constexpr Spotlight dayTab{{0.25, 0.25}, {0.09, 0.95}};
constexpr Spotlight monthTab{{0.25, 0.25}, {0.29, 0.95}};
constexpr Spotlight yearTab{{0.25, 0.25}, {0.49, 0.95}};
constexpr Spotlight peopleTab{{0.25, 0.25}, {0.69, 0.95}};
constexpr Spotlight settingsTab{{0.25, 0.25}, {0.9, 0.95}};
constexpr Spotlight minusAndPlus{{0.45, 0.25}, {0.77, 0.36}};
constexpr Spotlight plusButtons{{0.25, 0.7}, {0.85, 0.35}};
constexpr Spotlight studiesButton{{0.25, 0.25}, {0.79, 0.83}};
/// The first three days, above the title.
constexpr Spotlight dayRows = over({-36, 75, 392, 153}, squareSize);
/// The heading and two months, above the title.
constexpr Spotlight monthRows = over({-36, 75, 392, 123}, squareSize);
/// Two studies, above the title.
constexpr Spotlight studyRows = over({-36, 75, 392, 188}, squareSize);
constexpr Spotlight goalBand = over({-36, 443, 392, 72}, squareSize);
constexpr Spotlight totals = over({-36, 444, 392, 28}, squareSize);
constexpr Spotlight progress = over({-36, 470.5, 392, 22.5}, squareSize);
constexpr Spotlight averages = over({0, 493, 226, 22}, squareSize);
constexpr Spotlight hoursToGo = over({226, 493, 94, 22}, squareSize);

constexpr auto tutorialSteps = std::to_array<TutorialStep>({
    {Picture{day, circle}, nowhere, Texts{"tutorial0", 0.2, 0.05, /*titleOnly*/ true}},
    {{}, dayTab, Texts{"tutorial1", -0.1, 0.05}},
    {{}, minusAndPlus, Texts{"tutorial2", 0.1, 0.2}},
    {{}, rightButton, Texts{"tutorial4", -0.25, -0.15}},
    {Picture{day, square}, barTitle, Texts{"tutorial5", -0.2, -0.1}},
    {Picture{day, circle}, leftButton, Texts{"tutorial6", -0.2, -0.1}},
    {{}, studiesButton, Texts{"tutorial8", -0.25, -0.15}},
    {Picture{dayUnsaved, circle}, plusButtons, Texts{"tutorial9", 0.1, 0.2}},
    {{}, rightButton, Texts{"tutorial10", 0.1, 0.2}},
    {Picture{month, circle}, monthTab, Texts{"tutorial11", -0.05, 0.05}},
    {Picture{month, square}, dayRows, Texts{"tutorial12", -0.03, 0.05}},
    {Picture{daySelected, circle}, leftButton, {}},
    {Picture{month, circle}, rightButton, Texts{"tutorial14", -0.15, 0}},
    {Picture{month, square}, goalBand, Texts{"tutorial15", -0.12, 0}},
    {{}, totals, Texts{"tutorial16", -0.12, 0}},
    {{}, progress, Texts{"tutorial17", -0.12, 0}},
    {{}, averages, Texts{"tutorial18", -0.12, 0}},
    {{}, hoursToGo, Texts{"tutorial19", -0.12, 0}},
    {Picture{year, circle}, yearTab, Texts{"tutorial20", -0.1, 0.05}},
    {{}, leftButton, Texts{"tutorial35", -0.1, 0.05}},
    {Picture{monthSelected, square}, monthRows, Texts{"tutorial36", -0.1, 0.05}},
    {Picture{monthSelected, circle}, leftButton, Texts{"tutorial36", -0.1, 0.05}},
    {Picture{monthSelected, square}, monthRows, Texts{"tutorial21", -0.1, 0.05}},
    {Picture{monthSelected, circle}, rightButton, {}},
    {Picture{year, square}, goalBand, Texts{"tutorial23", -0.12, 0}},
    {{}, totals, Texts{"tutorial24", -0.12, 0}},
    {{}, progress, Texts{"tutorial25", -0.12, 0}},
    {{}, averages, Texts{"tutorial26", -0.12, 0}},
    {{}, hoursToGo, Texts{"tutorial27", -0.12, 0}},
    {Picture{studies, circle}, peopleTab, Texts{"tutorial28", 0.15, 0.25}},
    {Picture{studies, square}, studyRows, Texts{"tutorial29", 0.15, 0.25}},
    {Picture{studySelected, circle}, leftButton, {}},
    {{}, rightButton, Texts{"tutorial31", 0.15, 0.25}},
    {Picture{settings, circle}, settingsTab, Texts{"tutorial32", 0.05, 0.15}},
    {{}, rightButton, Texts{"tutorial33", -0.2, -0.08}},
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
