#include "screens/screens.h"

#include "screens/day/seleccionaDia1.h"
#include "screens/day/seleccionaEstudiantes.h"
#include "screens/day/view1.h"

namespace tallyra {

void addScreens(MyGlobal& myGlobal)
{
    // Day
    addScreen<View1>(myGlobal, "view1");
    addScreen<SeleccionaDia1>(myGlobal, "seleccionaDia1");
    addScreen<SeleccionaEstudiantes>(myGlobal, "seleccionaEstudiantes");

    // Month and service year

    // People

    // Settings and help
}

} // namespace tallyra
