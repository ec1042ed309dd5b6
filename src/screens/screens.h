#pragma once

namespace tallyra {

struct MyGlobal;

/// Registers every screen under its scene name.
void addScreens(MyGlobal& myGlobal);

} // namespace tallyra
