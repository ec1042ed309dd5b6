/*
 * Finds the positioning module, loads it and hands out the one service that its exported function
 * returns.
 */
#include "platform/positioning.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tallyra {
namespace {

Positioning* load()
{
    using Entry = Positioning* (*)();
    const QString binaryFolder = QCoreApplication::applicationDirPath() + u'/';
    for (const QString& folder :
         {binaryFolder, binaryFolder + QStringLiteral(TALLYRA_MODULES_FROM_BINARY)}) {
        // Never unloaded: the service lives until the app ends.
        QLibrary module(folder + QLatin1StringView(Positioning::module));
        // A folder whose module does not load or lacks the function is passed over for the next.
        if (const auto entry = reinterpret_cast<Entry>(module.resolve(Positioning::entry)))
            return entry();
    }
    return nullptr;
}

} // namespace

Positioning* loadedPositioning()
{
    // Initialized once, even if threads race; a null result is kept too, so a failed load is not
    // tried again.
    static Positioning* const positioning = load();
    return positioning;
}

} // namespace tallyra
