/*
 * Draws and sizes what a screen has in common with the others, and opens its dialogs. A derived
 * screen's `create` calls `drawFrame` first, because `body` and `workArea` depend on the nodes
 * made there. `willShow` compares the stage's size with the one last built for, and `reCreate`
 * clears the screen and runs `create` again. Notices and questions go through `Alert`, while
 * pickers and the number keyboard live in the overlay, which a rebuild treats apart from the view.
 */
#include "shell/screen.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

// Notes the size but draws nothing: `navBar_` and `body_` stay null until `create` has run
// `drawFrame`.
Screen::Screen(MyGlobal& shared)
    : Scene(shared.stage), myGlobal(shared), prefs(shared.prefs()), builtFor_(stage().size())
{}

void Screen::willShow()
{
    // The size changed while this screen was hidden behind another.
    if (builtFor_ != stage().size())
        reCreate();
}

void Screen::reCreate()
{
    // This takes the bar and the body with it, so `navBar_` and `body_` must not be used again
    // until `drawFrame` has set them anew.
    view().removeChildren();
    // An open picker fits itself to the new size, and keeps what was entered in it.
    for (Node* drawn : overlay().children()) {
        if (dynamic_cast<PickerFrame*>(drawn) == nullptr)
            drawn->remove();
    }
    // Both are set before `create`: the size so that the next `willShow` does not rebuild again,
    // and the flag because the reads in `create` may raise it for this build.
    builtFor_ = stage().size();
    unread_ = false;
    create();
}

// The order of adding is the order of stacking: background, body, bar, shadow. What is added to
// the body later still lies under the bar, since the group took its place before it.
void Screen::drawFrame(const Frame& frame)
{
    view().add<Rect>({.frame = stage().area(), .color = prefs.userBackGroundColor});
    body_ = &view().addGroup();
    navBar_ = &newNavigationBar(view(), {.title = frame.title,
                                         .subtitle = frame.subtitle,
                                         .font = frame.font.value_or(myGlobal.userFontBold()),
                                         .titleColor = prefs.userNavBarFontColor,
                                         .backgroundColor = prefs.userNavBarBackGroundColor,
                                         .bottomLine = true,
                                         .includeStatusBar = prefs.hasIosTheme(),
                                         .leftButton = frame.leftButton,
                                         .rightButton = frame.rightButton});
    if (frame.shadow) {
        view().add<Image>({.file = u"images/shadow.png"_s,
                           .at = navBar_->frame().bottomLeft(),
                           .size = QSizeF(stage().width(), 6),
                           .anchor = anchor::topLeft,
                           .alpha = 0.45,
                           .evenAcross = true});
    }
}

// The message keeps at least 50 of height however low the limit is, and the title stays 35 or more
// above it. A limit of 500 puts them at 185 and 125 with 315 for the message; a limit of 200 moves
// them up to 150 and 115 and leaves 50.
void Screen::drawEmptyState(const QString& title, const QString& message,
                            std::optional<double> bottom) const
{
    const double limit = bottom.value_or(workArea().bottom());
    const double messageTop = std::min(185.0, limit - 50);
    const double middle = stage().width() / 2;
    body().add<Text>({.text = title,
                      .at = {middle, std::min(125.0, messageTop - 35)},
                      .font = myGlobal.userFont(),
                      .fontSize = 25,
                      .color = prefs.userFontColor,
                      .maxWidth = stage().width() - 20});
    body().add<Text>({.text = message,
                      .at = {middle, messageTop},
                      .anchor = anchor::top,
                      .font = myGlobal.userFont(),
                      .fontSize = 14,
                      .color = prefs.userFontColor,
                      .wrapWidth = 310,
                      .align = Align::center,
                      .maxHeight = limit - messageTop});
}

NavBarButton Screen::barButton(const QString& icon, Action action)
{
    return {.defaultFile = icon, .onEvent = std::move(action)};
}

DropDown::Options Screen::barMenu(std::vector<DropDownOption> rows) const
{
    return {.options = std::move(rows),
            .x = stage().width() - 15,
            .y = workArea().top() - 20,
            .width = 200,
            .marginTop = 12,
            .backgroundColor = colors::bar};
}

// Needs the bar from `drawFrame`. On a stage of 320 by 568 with a bar 64 high it runs from 65 to
// 517.
QRectF Screen::workArea() const
{
    constexpr double tabBarRoom = 51;
    return stage().area().adjusted(0, navBar_->height() + 1, 0, -tabBarRoom);
}

// 320 wide with a height of 452 gives 1; 768 wide with a height of 400 gives 1.25, as the height
// is then the smaller.
double Screen::unitFor(double height) const
{
    return std::min(stage().width(), height) / 320;
}

void Screen::drawShaded(Node& parent, const QRectF& frame, const StoredColor& color)
{
    parent.add<Rect>({.frame = frame, .color = color, .gradientTo = color3D(color)});
}

void Screen::showNotice(const QString& title, const QString& message) const
{
    Alert::show(stage(), *this, {.title = title, .message = message});
}

void Screen::showNoticeOf(const char* key) const
{
    showNotice(text(key, 1), text(key, 2));
}

// The text is looked up when the answer comes, so `noAppKey` must point to something that lives
// until then, such as a literal.
Device::Answer Screen::noticeUnlessTaken(const char* noAppKey) const
{
    return guard([this, noAppKey](Device::Outcome outcome) {
        if (outcome != Device::Outcome::taken)
            showNotice(text(outcome == Device::Outcome::noAnswer ? "noAnswerError" : noAppKey));
    });
}

void Screen::confirm(const QString& title, const QString& message, Action onYes,
                     const char* declineKey) const
{
    // Buttons count from 1 in the order of the list below, so 2 is `si`. Any other number leaves
    // `onYes` uncalled; a change to the order of the buttons has to change this number too.
    const auto answered = [onYes = std::move(onYes)](int button) {
        if (button == 2)
            onYes();
    };
    Alert::show(stage(), *this,
                {.title = title,
                 .message = message,
                 .buttons = {text(declineKey), text("si")},
                 .onAnswer = answered});
}

void Screen::openKeyboard(const Keypad::Options& value,
                          std::function<void(const NumberKeyboardResult&)> listener) const
{
    newNumberKeyboard(overlay(), {.value = value,
                                  .cancelar = true,
                                  .listener = std::move(listener),
                                  .backgroundColor = prefs.userBackGroundColor,
                                  .linesColor = prefs.userLineColor,
                                  .dispColor = prefs.userNavBarFontColor,
                                  .dispBkColor = color3D(prefs.userNavBarBackGroundColor),
                                  .keybColor = prefs.userFontColor2});
}

WheelStyle Screen::wheelStyle() const
{
    return {.backgroundColor = prefs.userBackGroundColor,
            .cancelar = true,
            .buttonTitle = text("done"),
            .font = myGlobal.userFont()};
}

} // namespace tallyra
