/*
 * Fills the store of a test app with records to show and to check. The basic set comes from the
 * shell's function of the same name, and the advanced set is written here row by row.
 */
#include "support/sampleRecords.h"

#include "shell/sampleRecords.h"

namespace tallyra {
void storeSampleRecords(AppDriver& app)
{
    // Dated by the driver's clock and not the real day, so that the records end on the app's own
    // today.
    if (!storeSampleRecords(app.store(), app.clock.today()))
        throw std::runtime_error("The sample records could not be stored");
}

void storeAdvancedRecords(AppDriver& app)
{
    Store& store = app.store();
    // Tour stops tap some of these rows by their text, so a name changed here must change there
    // too.
    must(store.saveNewPersona(
        {.nombre = "Luis Ortega", .estudiobiblico = false, .estudiapublicacion = "Took a tract"}));
    must(store.saveNewPersona(
        {.nombre = "Grace Adeyemi", .estudiobiblico = false, .estudiapublicacion = "Saw a video"}));
    must(store.saveNewTerritorio({.nombre = "12 Riverside",
                                  .notas = "From the old bridge to the park, on both sides of the "
                                           "street. Ring twice at the flats."}));
    must(store.saveNewTerritorio({.nombre = "7 Market Square"}));
    must(store.saveNewIdioma({.nombreidioma = "Mandarin", .notas = "Group meets on Sundays"}));
}

} // namespace tallyra
