/*
 * Builds a form's controls from its table once, then reads and writes them by position, by name or
 * all together. The lookups give null for a miss, and the small helpers pass that on as an empty
 * result or false. While an input is edited, the view is scrolled to keep it above the keyboard
 * and is locked until editing ends. The content position is zero at the form's top and negative
 * further down, so the scrolling code changes its sign to get a distance from the top.
 */
#include "widgets/zynFormScrollInput.h"

#include "platform/stage.h"

namespace tallyra {
namespace {

using namespace Qt::StringLiterals;

using Type = FormItem::Type;
using Control = ZynFormScrollInput::Control;

double estimatedKeyboardHeight(const Stage& stage)
{
    const double height = stage.height();
    if (stage.device().platformName() == "Android"_L1)
        return 0.6 * height;
    // Each limit belongs to its own step: a height of 480 gives 0.5 * 480 + 10 = 250, and 800
    // gives 0.32 * 800 + 10 = 266.
    const double share = height <= 480   ? 0.5
                         : height <= 568 ? 0.445
                         : height <= 667 ? 0.386
                         : height <= 736 ? 0.368
                                         : 0.32;
    return share * height + 10;
}

TextEntry* inputOf(const Control* control)
{
    return control != nullptr ? control->input() : nullptr;
}

std::optional<QString> textOf(const TextEntry* input)
{
    return input != nullptr ? std::optional(input->getText()) : std::nullopt;
}

// The result tells whether there was an input, not whether its text changed: an empty text still
// gives true.
bool write(TextEntry* input, const QString& text, bool append)
{
    if (input != nullptr)
        append ? input->addText(text) : input->setText(text);
    return input != nullptr;
}

bool erase(TextEntry* input)
{
    if (input != nullptr)
        input->clear();
    return input != nullptr;
}

} // namespace

// The members are initialised in the order of their declaration, and each needs earlier ones:
// `sizes_` reads `options_`, and `view_` reads `sizes_`. Reordering them in the class would break
// this.
ZynFormScrollInput::ZynFormScrollInput(Node& parent, Options options)
    : Node(parent, {.id = options.id,
                    .at = {options.left.value_or(options.x), options.top.value_or(options.y) + 1}}),
      options_(std::move(options)), sizes_(sizesOf(options_)),
      keyboardHeight_(options_.keyboardSize.value_or(estimatedKeyboardHeight(stage()))),
      view_(add<ScrollView>({.frame = {0, 0, sizes_.width, sizes_.height + 1},
                             .contentHeight = sizes_.formHeight,
                             .friction = 0.8,
                             .onPress = [this] { stage().releaseKeyboardFocus(); }}))
{
    // Must come before the items are drawn, because `withDefaults` and the keyboard mark use
    // `height()`.
    setSize(view_.size());
    content().add<Rect>(
        {.frame = {0, 0, sizes_.formWidth, sizes_.formHeight}, .color = options_.backGroundColor});
    if (options_.showKeyboard) {
        content().add<Rect>(
            {.frame = {0, height() - keyboardHeight_, sizes_.formWidth, keyboardHeight_},
             .color = {1, 0, 0, 0.3}});
    }

    int place = 0;
    // The table is moved out of `options_`, so the form does not keep it. `place` counts every
    // entry, but `controls_` gets only those that drew something: if entry 2 draws nothing, entry
    // 3 has place 3 and position 2.
    for (const FormItem& entry : std::exchange(options_.table, {})) {
        if (Node* object = drawItem(withDefaults(entry), ++place))
            controls_.push_back({entry.type, entry.id, object});
    }
}

// Runs before `sizes_` has a value, so it may use only its argument and the stage. The form's
// height follows the stage even when the view's height is given.
ZynFormScrollInput::Sizes ZynFormScrollInput::sizesOf(const Options& options) const
{
    const double width = options.width.value_or(stage().width());
    return {.width = width,
            .height = options.height.value_or(stage().height()),
            .formWidth = options.formWidth.value_or(width),
            .formHeight = options.formHeight.value_or(3 * stage().height()),
            .textTopOffset = options.textTopOffset.value_or(0.01 * stage().height())};
}

const Control* ZynFormScrollInput::getObjectReference(int position) const
{
    const bool exists = position >= 1 && position <= std::ssize(controls_);
    return exists ? &controls_[std::size_t(position - 1)] : nullptr;
}

const Control* ZynFormScrollInput::getObjectReferenceByName(const QString& name) const
{
    const auto found =
        std::ranges::find(controls_.rbegin(), controls_.rend(), name, &Control::myId);
    // Items without a name all have an empty id, so an empty name must not match.
    return name.isEmpty() || found == controls_.rend() ? nullptr : &*found;
}

// Passes over controls of other types with the same name, so a later button does not hide an
// input.
TextEntry* ZynFormScrollInput::inputNamed(const QString& name) const
{
    const auto found = std::find_if(controls_.rbegin(), controls_.rend(), [&](const Control& each) {
        return each.myId == name && each.input() != nullptr;
    });
    return name.isEmpty() || found == controls_.rend() ? nullptr : found->input();
}

std::optional<QString> ZynFormScrollInput::getOneValue(int position) const
{
    return textOf(inputOf(getObjectReference(position)));
}

std::optional<QString> ZynFormScrollInput::getOneValueByName(const QString& name) const
{
    return textOf(inputNamed(name));
}

bool ZynFormScrollInput::setOneValue(int position, const QString& text, bool append)
{
    return write(inputOf(getObjectReference(position)), text, append);
}

bool ZynFormScrollInput::setOneValueByName(const QString& name, const QString& text, bool append)
{
    return write(inputNamed(name), text, append);
}

bool ZynFormScrollInput::clear(int position)
{
    return erase(inputOf(getObjectReference(position)));
}

bool ZynFormScrollInput::clearByName(const QString& name)
{
    return erase(inputOf(getObjectReferenceByName(name)));
}

// Buttons, images and the like add no value, so an index here is not a position: an input, a
// button and a switch give two values.
std::optional<FormValues> ZynFormScrollInput::getAllValues() const
{
    if (controls_.empty())
        return std::nullopt;
    FormValues values;
    for (const Control& control : controls_) {
        if (const TextEntry* input = control.input())
            values.emplace_back(input->getText());
        else if (const Switch* toggle = control.toggle())
            values.emplace_back(toggle->isOn());
    }
    return values;
}

bool ZynFormScrollInput::setAllValues(const FormValues& values)
{
    auto value = values.begin();
    for (const Control& control : controls_) {
        if (value == values.end())
            break;
        // A value is used up only when a control takes it. A switch takes whatever comes, and a
        // text turns it off. A text input that meets a bool leaves it for the next control.
        if (Switch* toggle = control.toggle()) {
            toggle->setOn(*value++ == FormValue(true));
        } else if (control.input() != nullptr && std::holds_alternative<QString>(*value)) {
            // `setText` refuses an empty text, so that case is turned into a clear.
            if (!control.input()->setText(std::get<QString>(*value++)))
                control.input()->clear();
        }
    }
    return !values.empty() && !controls_.empty();
}

std::optional<ZynFormScrollInput::ScrollPlace> ZynFormScrollInput::scrollPlace() const
{
    const double top = -view_.contentPosition();
    if (top <= 0)
        return std::nullopt;
    // Within one unit of the end counts as the end, so a small rounding difference does not
    // matter.
    if (top >= lastTop() - 1)
        return ScrollPlace{.atTheEnd = true};
    for (std::size_t control = 0; control < controls_.size(); ++control) {
        const QRectF frame = controls_[control].object->frame();
        // The first control in table order that reaches below the view's top edge. One from 100 to
        // 140 with the top at 120 gives `below` -20, and `scrollTo` gets back 100 + 20 = 120. Past
        // the last control there is no place to give.
        if (frame.bottom() > top)
            return ScrollPlace{.control = control, .below = frame.top() - top};
    }
    return std::nullopt;
}

void ZynFormScrollInput::scrollTo(const ScrollPlace& place)
{
    // The place may come from a form with more controls.
    if (!place.atTheEnd && place.control >= controls_.size())
        return;
    const double top =
        place.atTheEnd ? lastTop() : controls_[place.control].object->frame().top() - place.below;
    view_.scrollToPosition(-std::clamp(top, 0.0, lastTop()), 0ms);
}

double ZynFormScrollInput::lastTop() const
{
    // Never negative, even for a form shorter than its view, as `std::clamp` in `scrollTo` needs
    // an upper bound of at least 0.
    return std::max(sizes_.formHeight - view_.height(), 0.0);
}

ZynFormScrollInput::Item ZynFormScrollInput::withDefaults(FormItem entry) const
{
    // On a low screen the keyboard would otherwise leave less than a line to type in.
    constexpr double threeLines = 74;
    entry.maxEditableHeight =
        entry.maxEditableHeight.value_or(std::max(0.9 * (height() - keyboardHeight_), threeLines));
    if (entry.type == Type::textBox)
        entry.anchorX = 0.5;

    // The entry's width wins, then the form's, and only then 1 for a separator and 0 for the rest.
    const double strokeWidth = options_.strokeWidth.value_or(entry.type == Type::separator ? 1 : 0);
    Item item{.x = entry.x.value_or(0.5 * sizes_.formWidth),
              .width = entry.width.value_or(0.95 * sizes_.formWidth),
              .font = entry.font.value_or(options_.font),
              .tittleFontColor = entry.tittleFontColor.value_or(options_.tittleFontColor),
              .tittleFontSize = entry.tittleFontSize.value_or(options_.tittleFontSize),
              .tittleOffset = entry.tittleOffset.value_or(options_.tittleOffset),
              .strokeWidth = entry.strokeWidth.value_or(strokeWidth),
              .strokeColor = entry.strokeColor.value_or(options_.strokeColor),
              .roundSize = entry.roundSize.value_or(options_.roundSize),
              .x1 = entry.x1.value_or(0.05 * stage().width()),
              .x2 = entry.x2.value_or(0.95 * stage().width())};
    // Moved last, because the initialisers above still read the entry.
    item.entry = std::move(entry);
    return item;
}

void ZynFormScrollInput::editingBegan(double controlLine, double inputHeight)
{
    bringIntoView(controlLine, inputHeight);
    view_.setLocked(true);
}

void ZynFormScrollInput::editingEnded()
{
    view_.setLocked(false);
    view_.settle();
}

void ZynFormScrollInput::bringIntoView(double controlLine, double inputHeight)
{
    const double top = controlLine - inputHeight / 2;
    const double bottom = controlLine + inputHeight / 2;
    const double position = view_.contentPosition();
    // The room above the keyboard, measured from the form's own top, hence the `y()`.
    const double freeHeight = stage().height() - keyboardHeight_ - y();
    const double atTheTop = sizes_.textTopOffset - top;

    // With 300 free and the view at 0, an input 30 high centred on 400 ends at 415, so the view
    // goes to -115 and the input ends right at the keyboard. One taller than a fifth of the stage
    // is aligned by its top instead, so that its beginning shows.
    if (bottom + position > freeHeight) {
        const bool isTall = inputHeight > 0.2 * stage().height();
        view_.scrollToPosition(isTall ? atTheTop : freeHeight - bottom, 400ms);
    } else {
        // Staying put also stops a view that is still settling from the last edit.
        view_.scrollToPosition(top + position < 0 ? atTheTop : position, 100ms);
    }
}

} // namespace tallyra
