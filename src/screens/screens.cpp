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
    addScreen<View1>(myGlobal, "view1");
    addScreen<SeleccionaDia1>(myGlobal, "seleccionaDia1");
    addScreen<SeleccionaEstudiantes>(myGlobal, "seleccionaEstudiantes");

    // Month and service year
    addScreen<View2>(myGlobal, "view2");
    addScreen<View3>(myGlobal, "view3");
    addScreen<MonthEditor>(myGlobal, "addMonth", MonthEditor::Mode::add);
    addScreen<MonthEditor>(myGlobal, "editMonth", MonthEditor::Mode::edit);

    // People
    addScreen<AddEstudianteSimple>(myGlobal, "addEstudianteSimple");
    addScreen<EditEstudianteSimple>(myGlobal, "editEstudianteSimple");
    addScreen<View4>(myGlobal, "view4");
    addScreen<View4simple>(myGlobal, "view4simple");
    addScreen<View4estudiantes>(myGlobal, "view4estudiantes");
    addScreen<View4revisitas>(myGlobal, "view4revisitas");
    addScreen<View4territorios>(myGlobal, "view4territorios");
    addScreen<PersIdiomaManage>(myGlobal, "persIdiomaManage");
    addScreen<AddEstudiante>(myGlobal, "addEstudiante");
    addScreen<PersIdiomaAdd>(myGlobal, "persIdiomaAdd");
    addScreen<PersIdiomaEdit>(myGlobal, "persIdiomaEdit");
    addScreen<TerritAdd>(myGlobal, "territAdd");
    addScreen<TerritEdit>(myGlobal, "territEdit");

    // Settings and help
    addScreen<SettingsForm>(myGlobal, "LDCConfig", &SettingsForm::ldcConfig);
    addScreen<SettingsForm>(myGlobal, "editEmailData", &SettingsForm::editEmailData);
    addScreen<SettingsForm>(myGlobal, "editSMSData", &SettingsForm::editSMSData);
    addScreen<SettingsForm>(myGlobal, "editWAData", &SettingsForm::editWAData);
    addScreen<View5>(myGlobal, "view5");
    addScreen<SeleccionaLanguage>(myGlobal, "seleccionaLanguage");
    addScreen<About>(myGlobal, "about");
}

} // namespace tallyra
