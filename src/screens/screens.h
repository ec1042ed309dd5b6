#pragma once

#include "screens/day/view1.h"
#include "screens/month-year/monthEditor.h"
#include "screens/people/addEstudiante.h"
#include "screens/people/languageForms.h"
#include "screens/people/peoplePages.h"
#include "screens/people/studyForm.h"
#include "screens/people/territoryForms.h"
#include "shell/sceneNames.h"

namespace tallyra {

// The scene names of the screens, as `addScreens` registers them. A screen that takes params is
// named with the type of its params, so that no other params reach it.

// Day
inline constexpr SceneOf<View1::Params> view1Scene{"view1"};
static_assert(view1Scene == dayTabScene, "the day screen is the first tab's");
inline constexpr SceneName seleccionaDia1Scene{"seleccionaDia1"};
inline constexpr SceneName seleccionaEstudiantesScene{"seleccionaEstudiantes"};

// Month and service year
inline constexpr SceneName view2Scene = tabScenes[1];
inline constexpr SceneName view3Scene = tabScenes[2];
inline constexpr SceneOf<AddMonth::Params> addMonthScene{"addMonth"};
inline constexpr SceneOf<EditMonth::Params> editMonthScene{"editMonth"};

// People
inline constexpr SceneOf<AddEstudianteSimple::Params> addEstudianteSimpleScene{
    "addEstudianteSimple"};
inline constexpr SceneOf<EditEstudianteSimple::Params> editEstudianteSimpleScene{
    "editEstudianteSimple"};
inline constexpr SceneName view4Scene = tabScenes[3];
inline constexpr SceneName view4simpleScene{"view4simple"};
inline constexpr SceneName view4estudiantesScene = studiesPage.screen;
inline constexpr SceneName view4revisitasScene = returnVisitsPage.screen;
inline constexpr SceneName view4territoriosScene = territoriesPage.screen;
inline constexpr SceneName persIdiomaManageScene{"persIdiomaManage"};
inline constexpr SceneOf<AddEstudiante::Params> addEstudianteScene{"addEstudiante"};
inline constexpr SceneOf<PersIdiomaAdd::Params> persIdiomaAddScene{"persIdiomaAdd"};
inline constexpr SceneOf<PersIdiomaEdit::Params> persIdiomaEditScene{"persIdiomaEdit"};
inline constexpr SceneOf<TerritAdd::Params> territAddScene{"territAdd"};
inline constexpr SceneOf<TerritEdit::Params> territEditScene{"territEdit"};

// Settings and help
inline constexpr SceneName ldcConfigScene{"LDCConfig"};
inline constexpr SceneName editEmailDataScene{"editEmailData"};
inline constexpr SceneName editSMSDataScene{"editSMSData"};
inline constexpr SceneName editWADataScene{"editWAData"};
inline constexpr SceneName view5Scene = tabScenes[4];
inline constexpr SceneName seleccionaLanguageScene{"seleccionaLanguage"};
inline constexpr SceneName aboutScene{"about"};

/// Registers every screen under its scene name.
void addScreens(MyGlobal& myGlobal);

} // namespace tallyra
