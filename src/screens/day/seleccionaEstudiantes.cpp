/*
 * Lists the studies by name and lets a touch tick or untick each for the active day. The ticks
 * live in the preferences, not in the rows, so after a change the title and the list are simply
 * drawn again from there. A shared flag tells the day screen to stay on this day.
 */
#include "screens/day/seleccionaEstudiantes.h"

#include "core/day.h"
#include "core/personOrder.h"
#include "screens/screens.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

void SeleccionaEstudiantes::create()
{
    drawFrame({
        .title = title(),
        .leftButton = barButton(u"images/done_on_.png"_s, [this] { backToDay(); }),
        .rightButton = barButton(u"images/addstudent_on_blue_.png"_s, [this] { addStudy(); }),
    });
    const auto stored = readForShowing(myGlobal.people().studies(People::Texts::listed));
    // A failed read leaves an empty list. The failure is therefore tested before emptiness below,
    // or it would pass for having no studies.
    studies_ = sortedByName(stored.value_or(std::vector<Persona>()));
    if (!stored) {
        drawUnreadState();
    } else if (studies_.empty()) {
        drawEmptyState(text("noDatos", 1), text("noDatos", 4));
    } else {
        drawList({.frame = workArea().adjusted(0, 0, 0, 2 * unit()),
                  .rowCount = int(studies_.size()),
                  .touchDelay = 60ms});
    }
}

double SeleccionaEstudiantes::rowHeight(int /*row*/) const
{
    return standardRowHeight(workArea().height(), unit());
}

void SeleccionaEstudiantes::drawRow(Node& group, int row)
{
    // The row is an index into the sorted list, so studies_ must keep its order while the list is
    // shown.
    const Persona& study = atRow(studies_, row);
    drawCheckRow(group,
                 {.text = study.nombre,
                  .at = {16 * unit(), 0},
                  .font = myGlobal.userFont(),
                  .fontSize = 15 + 5 * unit()},
                 isStudyTicked(prefs, study.id));
}

void SeleccionaEstudiantes::rowReleased(int row)
{
    // Comes first, because the saving, the title and the reloaded rows all read the ticks it
    // changes.
    myGlobal.days().toggleStudy(studies_, atRow(studies_, row).id);
    // The day screen keeps this day on its next entry, even by a tab, and gives no notice then.
    dayBuilds_->keepDay = true;
    savePreferences();
    navBar().changeText(title());
    list().reload();
}

QString SeleccionaEstudiantes::title() const
{
    if (prefs.hoyEstudiantes.empty())
        return text("selEstudiantes");
    // With three studies ticked, the title is the text of "numEstudios" followed by " 3".
    return text("numEstudios") + u' ' + QString::number(prefs.hoyEstudiantes.size());
}

void SeleccionaEstudiantes::backToDay()
{
    goTo(view1Scene, Slide::right, {.keepDay = true});
}

void SeleccionaEstudiantes::addStudy()
{
    // Names this screen to the form that opens, whichever of the two it is.
    const FormScreen::Opening opening{.escena = name(), .slide = Slide::right, .destroy = true};
    if (prefs.advancedMode)
        goTo(addEstudianteScene, Slide::left, {.opening = opening});
    else
        goTo(addEstudianteSimpleScene, Slide::left, {.opening = opening});
}

} // namespace tallyra
