#include "screens/screens.h"

#include "screens/day/seleccionaDia1.h"
#include "screens/day/seleccionaEstudiantes.h"
#include "screens/day/view1.h"
#include "screens/month-year/monthEditor.h"
#include "screens/month-year/view2.h"
#include "screens/month-year/view3.h"
#include "screens/people/addEstudiante.h"
#include "screens/people/languageForms.h"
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

namespace tallyra {

void addScreens(MyGlobal& myGlobal)
{
    // Day
    const auto dayBuilds = std::make_shared<View1::Builds>();
    addScreen<View1>(myGlobal, view1Scene, dayBuilds);
    addScreen<SeleccionaDia1>(myGlobal, seleccionaDia1Scene);
    addScreen<SeleccionaEstudiantes>(myGlobal, seleccionaEstudiantesScene, dayBuilds);

    // Month and service year
    addScreen<View2>(myGlobal, view2Scene);
    addScreen<View3>(myGlobal, view3Scene);
    addScreen<AddMonth>(myGlobal, addMonthScene);
    addScreen<EditMonth>(myGlobal, editMonthScene);

    // People
    addScreen<AddEstudianteSimple>(myGlobal, addEstudianteSimpleScene);
    addScreen<EditEstudianteSimple>(myGlobal, editEstudianteSimpleScene);
    addScreen<View4>(myGlobal, view4Scene);
    addScreen<View4simple>(myGlobal, view4simpleScene);
    addScreen<View4estudiantes>(myGlobal, view4estudiantesScene);
    addScreen<View4revisitas>(myGlobal, view4revisitasScene);
    addScreen<View4territorios>(myGlobal, view4territoriosScene);
    addScreen<PersIdiomaManage>(myGlobal, persIdiomaManageScene);
    addScreen<AddEstudiante>(myGlobal, addEstudianteScene);
    addScreen<PersIdiomaAdd>(myGlobal, persIdiomaAddScene);
    addScreen<PersIdiomaEdit>(myGlobal, persIdiomaEditScene);
    addScreen<TerritAdd>(myGlobal, territAddScene);
    addScreen<TerritEdit>(myGlobal, territEditScene);

    // Settings and help
    addScreen<SettingsForm>(myGlobal, ldcConfigScene, &SettingsForm::ldcConfig);
    addScreen<SettingsForm>(myGlobal, editEmailDataScene, &SettingsForm::editEmailData);
    addScreen<SettingsForm>(myGlobal, editSMSDataScene, &SettingsForm::editSMSData);
    addScreen<SettingsForm>(myGlobal, editWADataScene, &SettingsForm::editWAData);
    addScreen<View5>(myGlobal, view5Scene);
    addScreen<SeleccionaLanguage>(myGlobal, seleccionaLanguageScene);
    addScreen<About>(myGlobal, aboutScene);
}

} // namespace tallyra
