#include "widgets/numberKeyboard.h"

#include "platform/button.h"
#include "platform/stage.h"

#include <array>

namespace tallyra {
namespace {

using namespace Qt::StringLiterals;

struct Key {
    QStringView label;
    double fontSize = 50;
};

constexpr std::array<std::array<Key, 4>, 4> keyRows{{
    {{{u" 1 "}, {u" 2 "}, {u" 3 "}, {u" < ", 55}}},
    {{{u" 4 "}, {u" 5 "}, {u" 6 "}, {u" + "}}},
    {{{u" 7 "}, {u" 8 "}, {u" 9 "}, {u" - ", 60}}},
    {{{u"ESC", 35}, {u" 0 "}, {u" = "}, {u"OK", 35}}},
}};

constexpr double cornerRadius = 5;

QRectF centeredOn(QPointF center, QSizeF size)
{
    return {center - QPointF(size.width(), size.height()) / 2, size};
}

} // namespace

NumberKeyboard::NumberKeyboard(Node& parent, Options options)
    : PickerFrame(parent, panelHeightFor(parent.stage()), options.backgroundColor,
                  options.cancelar),
      options_(std::move(options)), keypad_(options_.value)
{
    drawKeypad();
    stage().onResize(*this, [this] {
        setPanelHeight(panelHeightFor(stage()));
        drawKeypad();
    });
}

double NumberKeyboard::panelHeightFor(const Stage& stage)
{
    return std::clamp(0.75 * stage.height(), 300.0, 380.0);
}

void NumberKeyboard::drawKeypad()
{
    if (drawn_ != nullptr)
        drawn_->remove();
    drawn_ = &panel().addGroup();
    const double width = std::min(0.9 * panel().width(), 320.0);
    drawn_->add<Rect>({.frame = centeredOn({}, {width, 0.9 * panel().height()}),
                       .color = options_.backgroundColor,
                       .radius = cornerRadius,
                       .strokeWidth = 1,
                       .strokeColor = options_.linesColor});
    drawDisplay(*drawn_, width);
    drawKeys(*drawn_, width);
}

void NumberKeyboard::drawDisplay(Node& keypad, double width)
{
    const double y = -0.37 * panel().height();
    keypad.add<Rect>({.frame = centeredOn({0, y}, {width, 0.16 * panel().height()}),
                      .color = options_.dispBkColor,
                      .radius = cornerRadius});
    display_ = &keypad.add<Text>({.id = u"display"_s,
                                  .text = keypad_.display(),
                                  .at = {0, y},
                                  .font = systemFontBold,
                                  .fontSize = 42,
                                  .color = options_.dispColor,
                                  .maxWidth = 0.66 * width});
    sign_ = &keypad.add<Text>({.id = u"sign"_s,
                               .text = keypad_.sign(),
                               .at = {0.38 * width, y},
                               .font = systemFontBold,
                               .fontSize = 30,
                               .color = options_.dispColor});
}

void NumberKeyboard::drawKeys(Node& keypad, double width)
{
    const QSizeF pitch(0.24 * width, 0.18 * panel().height());
    QPointF center(0, -0.2 * panel().height());
    for (const auto& row : keyRows) {
        center.setX(-0.36 * width);
        for (const Key& key : row) {
            const QString name = key.label.trimmed().toString();
            keypad.add<Button>({.id = u"key"_s + name,
                                .at = center,
                                .size = pitch,
                                .label = key.label.toString(),
                                .fontSize = key.fontSize,
                                .labelColor = options_.keybColor,
                                .overLabelColor = options_.linesColor,
                                .textOnly = true,
                                .embossed = true,
                                .onRelease = [this, name] { press(name); }});
            center.rx() += pitch.width();
        }
        center.ry() += pitch.height();
    }
}

void NumberKeyboard::press(const QString& key)
{
    if (key == u"ESC"_s)
        cancel();
    else if (key == u"<"_s)
        keypad_.backspace();
    else if (key == u"+"_s)
        keypad_.choose(Keypad::Operation::sum);
    else if (key == u"-"_s)
        keypad_.choose(Keypad::Operation::difference);
    else if (key == u"="_s || key == u"OK"_s)
        keypad_.equals();
    else
        keypad_.digit(key.toInt());

    display_->setText(keypad_.display());
    sign_->setText(keypad_.sign());
    if (key == u"OK"_s)
        accept();
}

void NumberKeyboard::deliverResult(bool accepted)
{
    if (accepted)
        notify(options_.listener, keypad_.result());
}

} // namespace tallyra
