#include "screens/people/view4estudiantes.h"

#include "screens/screens.h"
#include "shell/rebote.h"

#include "core/personOrder.h"
#include "platform/toast.h"

namespace tallyra {

void View4estudiantes::drawRecords()
{
    const auto stored = readForShowing(myGlobal.people().studies(People::Texts::listed));
    studies_ = inChosenOrder(stored.value_or(std::vector<Persona>()), prefs);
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
    rows_ = standardRows();
    drawList({.frame = workArea(), .rowCount = int(studies_.size())});
}

AdvancedPage::Menu View4estudiantes::actions()
{
    const DropDownOption showOnMap = menuRow(22, "images/map1.png");
    if (selectedRows_.size() > 1)
        return {showOnMap};
    if (selectedRows_.size() == 1)
        return {menuRow(2, "images/ver.png"), showOnMap, menuRow(4, "images/pen_blue_.png")};
    return {
        menuRow(1, "images/plus_on_.png", [this] { openForm(addEstudianteScene); }),
        menuRow(3, "images/search.png"),
        menuRow(7, "images/idioma.png"),
        menuRow(8, "images/territ_blue.png"),
        menuRow(18, "images/99_on_blue_.png"),
        menuRow(17, "images/clear_filters.png"),
        menuRow(10, "images/getGPS.png", [this] { chooseOrder(studyOrder::nearestFirst); }),
        menuRow(11, "images/sortAZ.png", [this] { chooseOrder(studyOrder::ascending); }),
        menuRow(12, "images/sortZA.png", [this] { chooseOrder(studyOrder::descending); }),
        menuRow(19, "images/cercania.png"),
        menuRow(20, "images/checked_blue_.png"),
        menuRow(21, "images/unchecked.png"),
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
    if (selectedRows_.erase(row) == 0)
        selectedRows_.insert(row);
    showSelection();
}

void View4estudiantes::chooseOrder(const QString& order)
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
    if (!result.latitude || !result.longitude) {
        showToast(stage(),
                  result.errorcode == GPSAddressResult::Code::noFix
                      ? "No hay GPS disponible, Imposible ordenar por cercanía."
                      : "Cancelado por el Usuario",
                  ToastPlace::middle);
    }
    studies_ =
        myGlobal.people().orderOnLookupEnd(std::move(studies_), result.latitude, result.longitude);
    savePreferences();

    // A new list, since each row's height belongs to the name in it.
    list().remove();
    drawStudies();
    lookup_.remove();
}

} // namespace tallyra
