/*
 * Reads the studies, sorts them as the preferences say and lets the user select any number of
 * rows, on which the page menu depends. With the nearest-first order the list is drawn at once,
 * and then a position lookup starts, whose end sorts the studies again and replaces the list.
 * Choosing an order saves it and leaves through the rebote scene, which is given this page's name.
 */
#include "screens/people/view4estudiantes.h"

#include "screens/screens.h"
#include "shell/rebote.h"

#include "core/personOrder.h"
#include "platform/toast.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

void View4estudiantes::drawRecords()
{
    const auto stored = readForShowing(myGlobal.people().studies(People::Texts::listed));
    studies_ = inChosenOrder(stored.value_or(std::vector<Persona>()), prefs);
    // Tested before the empty case, because a failed read also leaves `studies_` empty and would
    // pass for a page without records.
    if (!stored) {
        selectedRows_.clear();
        drawUnreadState();
        return;
    }
    if (studies_.empty()) {
        drawEmptyState(text("noDatos", 1), text("noDatos", 4));
        return;
    }
    drawStudies();
    if (prefs.filEstOrden == studyOrder::nearestFirst)
        lookUpPosition();
}

void View4estudiantes::drawStudies()
{
    // Set before the list is drawn, since `rowHeight()` and `drawRow()` both work from `rows_`.
    rows_ = standardRows();
    drawList({.frame = workArea(), .rowCount = int(studies_.size())});
}

AdvancedPage::Menu View4estudiantes::actions()
{
    const DropDownOption showOnMap = menuRow(22, u"images/map1.png"_s);
    // Several selected rows leave just the map, one row adds the entries for a single study, and
    // none gives the full menu. The sort entries appear only in the last case, so choosing an
    // order never leaves selected row numbers pointing at other studies.
    if (selectedRows_.size() > 1)
        return {showOnMap};
    if (selectedRows_.size() == 1)
        return {menuRow(2, u"images/ver.png"_s), showOnMap, menuRow(4, u"images/pen_blue_.png"_s)};
    return {
        menuRow(1, u"images/plus_on_.png"_s, [this] { openForm(addEstudianteScene); }),
        menuRow(3, u"images/search.png"_s),
        menuRow(7, u"images/idioma.png"_s),
        menuRow(8, u"images/territ_blue.png"_s),
        menuRow(18, u"images/99_on_blue_.png"_s),
        menuRow(17, u"images/clear_filters.png"_s),
        menuRow(10, u"images/getGPS.png"_s, [this] { chooseOrder(StudyOrder::nearestFirst); }),
        menuRow(11, u"images/sortAZ.png"_s, [this] { chooseOrder(StudyOrder::ascending); }),
        menuRow(12, u"images/sortZA.png"_s, [this] { chooseOrder(StudyOrder::descending); }),
        menuRow(19, u"images/cercania.png"_s),
        menuRow(20, u"images/checked_blue_.png"_s),
        menuRow(21, u"images/unchecked.png"_s),
    };
}

double View4estudiantes::rowHeight(int row) const
{
    return rows_.heightFor(atRow(studies_, row));
}

void View4estudiantes::drawRow(Node& group, int row)
{
    rows_.draw(group, atRow(studies_, row));
}

void View4estudiantes::rowReleased(int row)
{
    // A toggle: `erase` returns 0 when the row was not in the set, and only then is it added.
    // Tapping rows 2, 5 and 2 leaves just 5.
    if (selectedRows_.erase(row) == 0)
        selectedRows_.insert(row);
    showSelection();
}

void View4estudiantes::chooseOrder(StudyOrder order)
{
    myGlobal.people().chooseOrder(order);
    savePreferences();
    goTo(reboteScene, Slide::none, {.escena = name()});
}

void View4estudiantes::lookUpPosition()
{
    const auto ended = [this](const GPSAddressResult& result) { lookupEnded(result); };
    lookup_ = getGPSAddress(overlay(), {.cancelar = true, .soloGPS = true, .listener = ended});
}

void View4estudiantes::lookupEnded(const GPSAddressResult& result)
{
    // One absent coordinate is enough for the notice. The sorting below still runs and is handed
    // both values as they came.
    if (!result.latitude || !result.longitude) {
        showToast(stage(),
                  result.errorcode == GPSAddressResult::Code::noFix
                      ? u"No hay GPS disponible, Imposible ordenar por cercanía."_s
                      : u"Cancelado por el Usuario"_s,
                  ToastPlace::middle);
    }
    // The vector is moved out and comes back as the result, so `studies_` must not be read in
    // between.
    studies_ =
        myGlobal.people().orderOnLookupEnd(std::move(studies_), result.latitude, result.longitude);
    savePreferences();

    // A new list, since each row's height belongs to the name in it.
    list().remove();
    drawStudies();
    lookup_.remove();
}

} // namespace tallyra
