/*
 * Draws one check row for each entry of langIndex and, on a tap, asks in the tapped language
 * whether to change to it. Only a yes stores the choice, after which the settings tab is loaded
 * afresh and slid back in. Tapping the language that was in use when the screen was made goes
 * straight back.
 */
#include "screens/settings/seleccionaLanguage.h"

#include "screens/screens.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

void SeleccionaLanguage::create()
{
    drawFrame({
        .title = u"%1 (%2)"_s.arg(text("selectLang"), QString::number(langIndex.size())),
        .leftButton = barButton(u"images/back_.png"_s, [this] { backToSettings(); }),
    });
    drawList(
        {.frame = workArea().adjusted(0, 0, 0, 2 * unit()), .rowCount = int(langIndex.size())});
}

double SeleccionaLanguage::rowHeight(int /*row*/) const
{
    return standardRowHeight(workArea().height(), unit());
}

void SeleccionaLanguage::drawRow(Node& group, int row)
{
    // Rows count from 1 and langIndex from 0, so row 1 shows langIndex.at(0).
    const QString& code = langIndex.at(row - 1);
    drawCheckRow(group,
                 {.id = code,
                  .text = myGlobal.languages()[code].text("name"),
                  .at = {16, 0},
                  .fontSize = 15 + 5 * unit()},
                 code == prefs.langInUse);
}

void SeleccionaLanguage::rowReleased(int row)
{
    const QString& langSeleccionado = langIndex.at(row - 1);
    if (langSeleccionado == oldLanguage_) {
        backToSettings();
        return;
    }

    const Language& chosen = myGlobal.languages()[langSeleccionado];
    // Button 2 is the second in the list below, the yes; any other answer changes nothing. The
    // code is captured by value, so the answer may outlive this call.
    const auto answered = [this, langSeleccionado](int button) {
        if (button == 2)
            changeLanguage(langSeleccionado);
    };
    Alert::show(stage(), *this,
                {.title = chosen.text("selectLenguaje"),
                 .buttons = {chosen.text("cancelar"), chosen.text("si")},
                 .onAnswer = answered});
}

void SeleccionaLanguage::changeLanguage(const QString& code)
{
    myGlobal.scenes.removeHidden();
    // The choice must precede the load below, because View5 fetches its texts while it is being
    // created.
    myGlobal.settings().chooseLanguage(code);
    savePreferences();
    myGlobal.ajustaFont();
    myGlobal.mainChangeButtons5(prefs.activeDay);
    myGlobal.scenes.load(view5Scene);
    backToSettings();
}

void SeleccionaLanguage::backToSettings() const
{
    goTo(view5Scene, Slide::right);
}

} // namespace tallyra
