#include "shell/tutorial.h"

namespace tallyra {
namespace {

using enum TutorialStep::Shape;
using Picture = TutorialStep::Picture;
using Spotlight = TutorialStep::Spotlight;
using Texts = TutorialStep::Texts;

// The pictures, which tools/tutorial-pictures makes.
constexpr auto day = "images/tutorial/tutorial1.png";
constexpr auto month = "images/tutorial/tutorial2.png";
constexpr auto dayUnsaved = "images/tutorial/tutorial3.png";
constexpr auto year = "images/tutorial/tutorial4.png";
constexpr auto studies = "images/tutorial/tutorial5.png";
constexpr auto studySelected = "images/tutorial/tutorial6.png";
constexpr auto settings = "images/tutorial/tutorial7.png";
constexpr auto daySelected = "images/tutorial/tutorial8.png";
constexpr auto monthSelected = "images/tutorial/tutorial4B.png";

// Where things lie in them.
constexpr Spotlight nowhere{{0.25, 0.25}, {-0.9, -0.95}};
constexpr Spotlight leftButton{{0.25, 0.25}, {0.09, 0.09}};
constexpr Spotlight barTitle{{0.45, 0.15}, {0.48, 0.085}};
constexpr Spotlight rightButton{{0.25, 0.25}, {0.9, 0.09}};
constexpr Spotlight dayTab{{0.25, 0.25}, {0.09, 0.95}};
constexpr Spotlight monthTab{{0.25, 0.25}, {0.29, 0.95}};
constexpr Spotlight yearTab{{0.25, 0.25}, {0.49, 0.95}};
constexpr Spotlight peopleTab{{0.25, 0.25}, {0.69, 0.95}};
constexpr Spotlight settingsTab{{0.25, 0.25}, {0.9, 0.95}};
constexpr Spotlight minusAndPlus{{0.45, 0.25}, {0.77, 0.36}};
constexpr Spotlight plusButtons{{0.25, 0.7}, {0.85, 0.35}};
constexpr Spotlight studiesButton{{0.25, 0.25}, {0.79, 0.83}};
constexpr Spotlight dayRows{{0.9, 0.5}, {0.5, 0.3}};
constexpr Spotlight monthRows{{0.9, 0.35}, {0.5, 0.25}};
constexpr Spotlight studyRows{{0.9, 0.6}, {0.5, 0.35}};
constexpr Spotlight goalBand{{0.9, 0.25}, {0.5, 0.83}};
constexpr Spotlight totals{{0.9, 0.06}, {0.5, 0.8}};
constexpr Spotlight progress{{0.9, 0.06}, {0.5, 0.85}};
constexpr Spotlight averages{{0.6, 0.06}, {0.3, 0.89}};
constexpr Spotlight hoursToGo{{0.25, 0.06}, {0.84, 0.89}};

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
