/*
 * Registers the screen classes with the shell, grouped as in the header. The constants in
 * screens.h only name scenes, so a new screen needs a line here as well.
 */
#include "screens/screens.h"

namespace tallyra {

void addScreens(MyGlobal& myGlobal)
{
    // Day
    const auto dayBuilds = std::make_shared<View1::Builds>();
    addScreen<View1>(myGlobal, dayBuilds);
    addScreen<SeleccionaDia1>(myGlobal);
    addScreen<SeleccionaEstudiantes>(myGlobal, dayBuilds);

    // Month and service year
    addScreen<View2>(myGlobal);
    addScreen<View3>(myGlobal);
    addScreen<AddMonth>(myGlobal);
    addScreen<EditMonth>(myGlobal);

    // People
    addScreen<AddEstudianteSimple>(myGlobal);
    addScreen<EditEstudianteSimple>(myGlobal);
    addScreen<View4>(myGlobal);
    addScreen<View4simple>(myGlobal);
    addScreen<View4estudiantes>(myGlobal);
    addScreen<View4revisitas>(myGlobal);
    addScreen<View4territorios>(myGlobal);
    addScreen<PersIdiomaManage>(myGlobal);
    addScreen<AddEstudiante>(myGlobal);
    addScreen<PersIdiomaAdd>(myGlobal);
    addScreen<PersIdiomaEdit>(myGlobal);
    addScreen<TerritAdd>(myGlobal);
    addScreen<TerritEdit>(myGlobal);

    // Settings and help
    addScreen<LDCConfig>(myGlobal);
    addScreen<EditEmailData>(myGlobal);
    addScreen<EditSMSData>(myGlobal);
    addScreen<EditWAData>(myGlobal);
    addScreen<View5>(myGlobal);
    addScreen<SeleccionaLanguage>(myGlobal);
    addScreen<About>(myGlobal);
}

} // namespace tallyra
