/*
 * Builds the settings list from a table of rows, each holding a label, what it shows at the right
 * and what a tap does. The table is made once in create(), but switches and values are read from
 * the preferences whenever a row is drawn, so reloading the list is enough to show a change.
 * Simple taps change a setting and save it at once. The wheels answer through a listener instead,
 * which stores the choice and then calls picked() to save and redraw.
 */
#include "screens/settings/view5.h"

#include "core/settings.h"
#include "screens/screens.h"
#include "shell/rebote.h"
#include "shell/tutorial.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

/// Between a label and its value or switch.
constexpr double labelGap = 8;

/// Keeps a text on one line while it need shrink only a little, and otherwise breaks it between
/// its words.
Text::Options fitted(Text::Options text, QSizeF room)
{
    // A text 100 wide in a room of 90 stays on one line, as 85 fits; in a room of 80 it is broken
    // into lines.
    constexpr double slightlySmaller = 0.85;
    if (slightlySmaller * Text::measure(text).width() <= room.width()) {
        text.maxWidth = room.width();
        return text;
    }

    // With each word on a line of its own, the measured width is that of the longest word, which
    // wrapping cannot make narrower.
    Text::Options wordByWord = text;
    wordByWord.text.replace(u' ', u'\n');
    const double longestWordFits = 0.97 * room.width() / Text::measure(wordByWord).width();
    const double smallest = Text::smallestSize(text);
    // A longest word of 100 in a room of 80 gives a factor of 0.776, so size 20 becomes 15.52. A
    // short word would give more than 1, and the cap of 0.85 then applies. The result never falls
    // below the smallest size.
    text.fontSize = std::max(text.fontSize * std::min(longestWordFits, slightlySmaller), smallest);
    // The scale is relative to the size just reduced, so it is worked out anew to keep the same
    // lower limit: with a smallest size of 10 and a new size of 16 it is 0.625.
    text.minScale = std::min(smallest / text.fontSize, 1.0);
    text.wrapWidth = room.width();
    text.maxHeight = room.height() - 4;
    return text;
}

} // namespace

void View5::create()
{
    drawFrame({
        .title = text("ajustes"),
        .leftButton =
            barButton(u"images/info_blue_on_.png"_s, [this] { goTo(aboutScene, Slide::right); }),
        .rightButton = barButton(u"images/language_on_.png"_s,
                                 [this] { goTo(seleccionaLanguageScene, Slide::left); }),
    });
    // The table must exist before the list is drawn, because rowHeight(), isShaded() and drawRow()
    // all look rows up in it.
    rows_ = rowTable();
    drawList({.frame = workArea().adjusted(0, 0, 0, 2 * unit()), .rowCount = int(rows_.size())});
}

std::vector<View5::Row> View5::rowTable()
{
    using P = Preferences;
    const auto colorTheme = [this] { return QString::number(prefs.colorTheme); };
    const auto weekStart = [this] {
        // Items count from 1 and the list of names starts with Sunday, so Monday is item 2.
        return text("weekDaysNames", weekStartsOnMonday(prefs) ? 2 : 1);
    };
    const auto mode = [this] { return text("precuMode", prefs.precuMode); };
    // A Row left at its defaults is a separator: it has no label, value or action, is drawn empty
    // and unshaded, and takes half the height.
    const Row separator;

    return {
        switchRow(text("lefthand"), &P::userLeftHand),
        textRow(text("temaColor"), &View5::nextColorTheme, colorTheme),
        switchRow(text("efecto3D"), &P::efecto3D),
        switchRow(text("linesSep"), &P::userLine),
        separator,
        textRow(text("weekStartBy"), &View5::toggleWeekStart, weekStart),
        optionRow(text("saltarMinutos"), &P::minutesSkip, {.tabla = {1, 2, 5, 10, 15, 20, 30}}),
        switchRow(text("calculator"), &P::calculator),
        switchRow(text("bigCrono"), &P::bigCronometro),
        switchRow(text("roundToHours"), &P::roundToHours),
        switchRow(text("ordenInverso"), &P::ordenInverso),
        switchRow(text("protectedMode"), &P::protectedMode),
        switchRow(text("autoSave"), &P::autoSave),
        optionRow(text("maxCounterTime"), &P::maxCounterTime, {.min = 1, .max = 24}),
        separator,
        textRow(text("mode"), &View5::pickMode, mode),
        switchRow(text("estaM"), monthlyGoal.isShown),
        goalRow(text("metaM"), monthlyGoal),
        switchRow(text("estaY"), yearlyGoal.isShown),
        goalRow(text("metaY"), yearlyGoal),
        separator,
        formRow(text("configEmail"), editEmailDataScene),
        formRow(text("configSMS"), editSMSDataScene),
        formRow(text("configWA"), editWADataScene),
        separator,
        formRow(text("ldc", 1), ldcConfigScene),
        separator,
        textRow(text("verTutorial"), &View5::showTutorial),
        linkRow(text("verNovedades"), myGlobal.helpWebsite2()),
        linkRow(text("onlinehelp"), myGlobal.helpWebsite()),
        linkRow(text("colaborar", 1), myGlobal.helpWebsite3()),
        linkRow(text("youtube"), myGlobal.helpWebsite4()),
    };
}

// The same flag serves both sides of the row: its field tells drawRow() which way the switch
// stands, and the tap toggles and saves it.
View5::Row View5::switchRow(const QString& label, Flag flag)
{
    const auto toggle = [this, flag] {
        myGlobal.settings().toggle(flag);
        savePreferences();
    };
    return {.label = label, .objType = ObjType::logic, .object = flag.field(), .onTap = toggle};
}

// Without a `value`, the right side stays empty and the label gets nearly the whole row.
View5::Row View5::textRow(const QString& label, void (View5::*onTap)(),
                          std::function<QString()> value)
{
    return {.label = label,
            .objType = ObjType::text,
            .value = std::move(value),
            .onTap = std::bind_front(onTap, this)};
}

View5::Row View5::optionRow(const QString& label, Number number, const OptionWheelOptions& choices)
{
    return {.label = label,
            .objType = ObjType::text,
            .value = [this, number] { return QString::number(prefs.*number.field()); },
            .onTap = [this, number, choices] { pickOption(number, choices); }};
}

// A goal that is switched off shows no hours, and pickGoal() ignores the tap. The goal is captured
// by value, as the row outlives this call.
View5::Row View5::goalRow(const QString& label, const HourGoal& goal)
{
    const auto hours = [this, goal] {
        return prefs.*goal.isShown ? QString::number(prefs.*goal.hours) : QString();
    };
    const auto pick = [this, goal] { pickGoal(goal); };
    return {.label = label, .objType = ObjType::text, .value = hours, .onTap = pick};
}

View5::Row View5::formRow(const QString& label, SceneName screen)
{
    return {.label = label,
            .objType = ObjType::text,
            .value = [] { return u">"_s; },
            .onTap = [this, screen] { goTo(screen, Slide::left); }};
}

View5::Row View5::linkRow(const QString& label, const QString& address)
{
    const auto open = [this, address] { stage().device().openUrl(address); };
    return {.label = label, .objType = ObjType::text, .onTap = open};
}

double View5::rowHeight(int row) const
{
    const double height = standardRowHeight(workArea().height(), unit());
    return atRow(rows_, row).objType == ObjType::separator ? height / 2 : height;
}

bool View5::isShaded(int row) const
{
    return atRow(rows_, row).objType != ObjType::separator;
}

void View5::drawRow(Node& group, int row)
{
    const Row& setting = atRow(rows_, row);
    if (setting.objType == ObjType::separator)
        return;

    // The label is only described here and drawn last, because its room ends where the switch or
    // value at the right begins.
    const Text::Options label{.text = setting.label,
                              .at = {16 * unit(), group.height() / 2},
                              .anchor = anchor::left,
                              .font = myGlobal.userFont(),
                              .fontSize = 15 + 5 * unit(),
                              .color = prefs.userCellFontColor};
    const double taken = setting.objType == ObjType::logic
                             ? drawSwitch(group, prefs.*setting.object)
                             : drawValue(group, setting.value ? setting.value() : QString(), label);
    // With a unit of 1 and a value starting at 300, the label starts at 16 and has 300 - 8 - 16 =
    // 276 to fill.
    group.add<Text>(fitted(label, {taken - labelGap - label.at.x(), group.height()}));
}

double View5::drawSwitch(Node& group, bool isOn) const
{
    const double fromEdge = 35 * unit();
    // The side is at most twice the distance from the centre to the row's edge, so the image
    // cannot stick out. At a unit of 1, a row 44 high gives a side of 35.2, and one 100 high gives
    // 70 instead of 80.
    const Image& image = group.add<Image>(
        {.id = u"switch"_s,
         .file = isOn ? u"images/button_on_blue_.png"_s : u"images/button_off_.png"_s,
         .at = {group.width() - fromEdge, group.height() / 2},
         .size = square(std::min(0.8 * group.height(), 2 * fromEdge))});
    return image.frame().left();
}

double View5::drawValue(Node& group, const QString& value, const Text::Options& label) const
{
    const Text::Options options{.id = u"value"_s,
                                .text = value,
                                .at = {0.93 * group.width(), group.height() / 2},
                                .anchor = anchor::right,
                                .font = label.font,
                                .fontSize = label.fontSize,
                                .color = prefs.userCellFontColorData,
                                .align = Align::right};
    // A value may take what its label leaves over, and half the room in any case.
    const double shared = options.at.x() - labelGap - label.at.x();
    // In a row 400 wide at a unit of 1, `shared` is 372 - 8 - 16 = 348. A label 100 wide leaves
    // the value 248; one 300 wide would leave 48, so the value gets 174 and the label is fitted
    // into the rest.
    const double room = std::max(shared - Text::measure(label).width(), shared / 2);
    return group.add<Text>(fitted(options, {room, group.height()})).frame().left();
}

void View5::rowReleased(int row)
{
    notify(atRow(rows_, row).onTap);
    // This shows what the tap changed directly. A choice made later on a wheel is shown by the
    // reload in picked().
    list().reload();
}

void View5::nextColorTheme()
{
    myGlobal.settings().nextColorSet();
    myGlobal.applyTheme();
    // Asked after the colour set has moved on, so it is the new theme that decides whether the
    // buttons are changed.
    if (!prefs.hasIosTheme())
        myGlobal.mainChangeButtons5(prefs.activeDay);
    savePreferences();
    goTo(reboteScene, Slide::none, {.escena = name()});
}

void View5::toggleWeekStart()
{
    myGlobal.settings().toggleWeekStart();
    savePreferences();
}

void View5::pickMode()
{
    const auto store = [this](std::optional<int> row) {
        // The wheel offers the modes alone.
        if (const auto mode = ServiceMode::ofRow(row.value()))
            myGlobal.settings().chooseMode(*mode);
        // Runs even if the row matched no mode; the settings are then saved and drawn unchanged.
        picked();
    };
    newListWheel(overlay(), {.tabla = language().list("precuMode"),
                             .posicion = prefs.precuMode,
                             .listener = store,
                             .style = wheelStyle()});
}

// `choices` is a copy of what the row holds. The current value, style and listener are filled in
// on each tap, so the wheel opens at the present setting and the row's own options stay untouched.
void View5::pickOption(Number number, OptionWheelOptions choices)
{
    choices.valor = prefs.*number.field();
    choices.style = wheelStyle();
    choices.listener = [this, number](int choice) {
        myGlobal.settings().set(number, choice);
        picked();
    };
    newOptionWheel(overlay(), choices);
}

void View5::pickGoal(const HourGoal& goal)
{
    if (!(prefs.*goal.isShown))
        return;
    // The goal is copied into the listener, which can be called after this method has returned and
    // its reference has ended.
    const auto store = [this, goal](int hours) {
        myGlobal.settings().chooseGoal(goal, hours);
        picked();
    };
    newNumberWheel(
        overlay(),
        {.valor = prefs.*goal.hours, .max = goal.max, .listener = store, .style = wheelStyle()});
}

void View5::picked()
{
    savePreferences();
    list().reload();
}

void View5::showTutorial()
{
    runTutorialIfUpright(myGlobal, overlay());
    savePreferences();
}

} // namespace tallyra
