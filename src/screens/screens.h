/*
 * Gathers the screen classes and gives each a typed scene name, which other code passes to
 * `goTo()` or `openForm()`. Every name comes from the class itself, so the text of a name is
 * written in one place. `sceneOf()` adds the step from a page of the people tab to its scene, and
 * `addScreens()` makes the names usable by registering the classes behind them.
 */
#pragma once

#include "screens/day/seleccionaDia1.h"
#include "screens/day/seleccionaEstudiantes.h"
#include "screens/day/view1.h"
#include "screens/month-year/monthEditor.h"
#include "screens/month-year/view2.h"
#include "screens/month-year/view3.h"
#include "screens/people/addEstudiante.h"
#include "screens/people/languageForms.h"
#include "screens/people/peoplePages.h"
#include "screens/people/persIdiomaManage.h"
#include "screens/people/studyForm.h"
#include "screens/people/territoryForms.h"
#include "screens/people/view4.h"
#include "screens/people/view4estudiantes.h"
#include "screens/people/view4revisitas.h"
#include "screens/people/view4simple.h"
#include "screens/people/view4territorios.h"
#include "screens/settings/about.h"
#include "screens/settings/seleccionaLanguage.h"
#include "screens/settings/settingsForm.h"
#include "screens/settings/view5.h"
#include "shell/sceneNames.h"

namespace tallyra {

// The scene names of the screens, each taken from the class that declares it, as `addScreens`
// registers them. The name of a screen that takes params carries their type, so that no other
// params reach it.

// Day
inline constexpr auto view1Scene = SceneName::of<View1>();
// `dayTabScene` is declared apart from `View1`, so the two could drift; the build stops if they
// differ.
static_assert(view1Scene == dayTabScene, "the day screen is the first tab's");
inline constexpr auto seleccionaDia1Scene = SceneName::of<SeleccionaDia1>();
inline constexpr auto seleccionaEstudiantesScene = SceneName::of<SeleccionaEstudiantes>();

// Month and service year
inline constexpr auto view2Scene = SceneName::of<View2>();
inline constexpr auto view3Scene = SceneName::of<View3>();
inline constexpr auto addMonthScene = SceneName::of<AddMonth>();
inline constexpr auto editMonthScene = SceneName::of<EditMonth>();

// People
inline constexpr auto addEstudianteSimpleScene = SceneName::of<AddEstudianteSimple>();
// An opener must say which person is meant, as in `{.estId = 7}`.
inline constexpr auto editEstudianteSimpleScene = SceneName::of<EditEstudianteSimple>();
// The tab's own scene, which moves on to `view4simpleScene` or to a scene from `sceneOf()` as soon
// as it is shown.
inline constexpr auto view4Scene = SceneName::of<View4>();
inline constexpr auto view4simpleScene = SceneName::of<View4simple>();
// This and the next two are the possible results of `sceneOf()`, which needs them declared above
// it.
inline constexpr auto view4estudiantesScene = SceneName::of<View4estudiantes>();
inline constexpr auto view4revisitasScene = SceneName::of<View4revisitas>();
inline constexpr auto view4territoriosScene = SceneName::of<View4territorios>();
inline constexpr auto persIdiomaManageScene = SceneName::of<PersIdiomaManage>();
inline constexpr auto addEstudianteScene = SceneName::of<AddEstudiante>();
inline constexpr auto persIdiomaAddScene = SceneName::of<PersIdiomaAdd>();
inline constexpr auto persIdiomaEditScene = SceneName::of<PersIdiomaEdit>();
inline constexpr auto territAddScene = SceneName::of<TerritAdd>();
// Its params carry the id, name and notes of the territory to be edited.
inline constexpr auto territEditScene = SceneName::of<TerritEdit>();

/// The screen of a page of the people tab's advanced mode.
[[nodiscard]] constexpr SceneName sceneOf(const PeoplePage& page)
{
    // The switch has no default, so a compiler that checks enumerations can point out a page left
    // without a case.
    switch (page.number) {
    case PersonasPage::studies:
        return view4estudiantesScene;
    case PersonasPage::returnVisits:
        return view4revisitasScene;
    case PersonasPage::territories:
        return view4territoriosScene;
    }
    // Reached when the number matches none of the cases; the territories page then serves as the
    // fallback, and the function always returns a scene.
    return view4territoriosScene;
}

// Settings and help
inline constexpr auto ldcConfigScene = SceneName::of<LDCConfig>();
inline constexpr auto editEmailDataScene = SceneName::of<EditEmailData>();
inline constexpr auto editSMSDataScene = SceneName::of<EditSMSData>();
inline constexpr auto editWADataScene = SceneName::of<EditWAData>();
inline constexpr auto view5Scene = SceneName::of<View5>();
inline constexpr auto seleccionaLanguageScene = SceneName::of<SeleccionaLanguage>();
inline constexpr auto aboutScene = SceneName::of<About>();

/// Registers every screen under its scene name.
void addScreens(MyGlobal& myGlobal);

} // namespace tallyra
