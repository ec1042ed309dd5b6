/*
 * One form class serves several screens, each described by a constant Page that names its texts,
 * its inputs and the preference behind each input. create() fills the inputs from the preferences,
 * and save() reads them back by the same ids into the same preferences. The form closes only once
 * the preferences have been written; otherwise the earlier texts are put back and it stays open.
 */
#include "screens/settings/settingsForm.h"

#include "screens/screens.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

/// A text key, with an item where the key holds a list.
struct Label {
    const char* key;
    int item = 0;

    // Item 0 stands for a key without a list: {"configEmail"} reads text("configEmail"), while
    // {"ldc", 1} reads text("ldc", 1).
    [[nodiscard]] QString in(const Language& language) const
    {
        return item == 0 ? language.text(key) : language.text(key, item);
    }
};

// The id ties the two directions together: create() gives it to the form item, and save() looks up
// what was typed under it, so ids must differ within a page.
struct Input {
    const char* id;
    Label title;
    PlainSetting<QString> preference;
    KeyboardType keyboard = KeyboardType::standard;
    /// A number to send to, which takes only what a phone's keypad types.
    bool isNumber = false;
};

} // namespace

struct SettingsForm::Page {
    Label title;
    bool hasExtraHoursSwitch = false;
    std::vector<Input> fields;
    // Drawn below the fields on each page, and the only input where `fields` is left empty.
    Input box;
    /// Before it grows with the layout unit.
    double boxHeight = 75;
    Label note;
    double formHeight = 400;
    // When false, save() stores the texts just as typed, with any spaces at their ends.
    bool trims = true;
};

const SettingsForm::Page SettingsForm::ldcConfig{
    .title = {"ldc", 1},
    .hasExtraHoursSwitch = true,
    .fields = {{"_ldcTitle", {"ldc", 2}, &Preferences::textoLDC}},
    .box = {"_ldcDescription", {"ldc", 3}, &Preferences::descripLDC},
    .boxHeight = 50,
    .note = {"ldc", 4},
    .formHeight = 300,
    .trims = false,
};

const SettingsForm::Page SettingsForm::editEmailData{
    .title = {"configEmail"},
    .fields = {{"_direccionemail", {"direccionEMail"}, &Preferences::sendEMail},
               {"_asuntoemail", {"asuntoEMail"}, &Preferences::sendEMailTextAsunto}},
    .box = {"_textoemail", {"textoMensaje"}, &Preferences::sendEmailTextMensaje},
    .note = {"helpForms", 1},
};

const SettingsForm::Page SettingsForm::editSMSData{
    .title = {"configSMS"},
    .fields = {{"_sendphonenumber",
                {"numeroTelefono"},
                &Preferences::sendPhoneNumber,
                KeyboardType::phone,
                true}},
    .box = {"_sendphonetext", {"textoMensaje"}, &Preferences::sendPhoneText},
    .note = {"helpForms", 2},
};

const SettingsForm::Page SettingsForm::editWAData{
    .title = {"configWA"},
    .box = {"_watext", {"textoMensaje"}, &Preferences::sendWAppText},
    .note = {"helpForms", 3},
};

// The page is kept by reference, so it must outlive the form, as the static constants above do.
SettingsForm::SettingsForm(MyGlobal& shared, const Page& page) : FormScreen(shared), page_(page)
{
    wayBack = {view5Scene, Slide::right};
}

void SettingsForm::create()
{
    drawFormFrame(page_.title.in(language()), cancelButton([this] { goBack(); }));
    FormColumn column = newColumn();
    column.skip(6);
    if (page_.hasExtraHoursSwitch)
        addExtraHoursSwitch(column);

    // Each item is filled as soon as it is added and before the next one is, so no reference into
    // the column is kept while the column grows.
    const auto fill = [this](FormItem& item, const Input& input) {
        item.text = prefs.*input.preference.field();
        item.keybType = input.keyboard;
        item.dialableOnly = input.isNumber;
    };
    for (const Input& field : page_.fields)
        fill(column.field(QString::fromLatin1(field.id), field.title.in(language())), field);
    const Input& box = page_.box;
    fill(column.box(QString::fromLatin1(box.id), box.title.in(language()),
                    column.scaled(page_.boxHeight)),
         box);

    column.note(page_.note.in(language()));
    // At a unit of 1, a page with a formHeight of 400 gets 700.
    drawForm(column, page_.formHeight + 300 * unit());
}

void SettingsForm::addExtraHoursSwitch(FormColumn& column)
{
    // It counts at once, whether the form is then accepted or cancelled.
    column.add({.type = FormItem::Type::onOff,
                .id = u"LDCOnOff"_s,
                .state = prefs.ldc,
                .switchListener = [this](const Switch& toggle) {
                    myGlobal.settings().set(&Preferences::ldc, toggle.isOn());
                }});
}

void SettingsForm::save()
{
    // The box joins the fields here, so that both loops below treat every text input alike. The
    // extra hours switch is not among them, and a failed write leaves it as it was set.
    std::vector<Input> inputs = page_.fields;
    inputs.push_back(page_.box);
    // This has to be a copy taken before the loop, since the loop overwrites the very preferences
    // that a failed write must restore.
    const Preferences before = prefs;
    for (const Input& input : inputs) {
        myGlobal.settings().set(input.preference, page_.trims
                                                      ? trimmed(QString::fromLatin1(input.id))
                                                      : typed(QString::fromLatin1(input.id)));
    }

    if (written(myGlobal.savePreferences())) {
        goBack();
        return;
    }
    // Or a cancel from here would keep the texts after all.
    for (const Input& input : inputs)
        myGlobal.settings().set(input.preference, before.*input.preference.field());
}

} // namespace tallyra
