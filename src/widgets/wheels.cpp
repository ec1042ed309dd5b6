/*
 * Builds four kinds of modal wheel on one picker class. Each factory turns its options into
 * columns of labels and a lambda that turns the selected rows, counted from 1, back into the
 * caller's result. `deliverResult` hands that lambda the wheel itself, so the rows are read only
 * on delivery. The lambdas hold copies of what they need, because the options come by reference
 * and may be gone by then.
 */
#include "widgets/wheels.h"

#include "platform/button.h"

#include <numeric>

namespace tallyra {
namespace {

using namespace Qt::StringLiterals;

constexpr double panelHeight = 300;
constexpr double columnsWidth = 280;

/// A range within four digits that holds its start value.
struct Range {
    int start;
    int min;
    int max;
};

// The start value is settled first and the bounds give way to it, so min <= start <= max holds for
// any input. With valor 50, min 100 and max 20, all three become 50.
Range rangeOf(int valor, int min, int max)
{
    constexpr int largest = 9999;
    const int start = std::clamp(valor, 0, largest);
    return {start, std::clamp(min, 0, start), std::clamp(max, start, largest)};
}

std::vector<int> numbersFrom(int first, int last)
{
    // A `last` below `first` still gives one number, so no column made from this is empty.
    std::vector<int> numbers(std::size_t(std::max(last - first, 0) + 1));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

/// Starts on the first row when the value is not among the numbers.
PickerWheel::Column numberColumn(const std::vector<int>& numbers, int start, double width)
{
    PickerWheel::Column column{.width = width};
    for (const int number : numbers)
        column.labels << QString::number(number);
    // `indexOf` counts from 0 and gives -1 for a missing value, so a missing start gives row 0. In
    // a digit column of 5 to 9, a start digit of 3 does so.
    column.startRow = int(column.labels.indexOf(QString::number(start))) + 1;
    return column;
}

PickerWheel::Column textColumn(const QStringList& rows, int startRow, double width)
{
    return {rows.isEmpty() ? QStringList{u"ERROR"_s} : rows, width, startRow};
}

} // namespace

// The base is built before `options_`, so it reads the style before the options are moved. After
// that only `options_` holds them, and the body must not read the parameter.
WheelPicker::WheelPicker(Node& parent, Options options)
    : PickerFrame(parent, panelHeight, options.style.backgroundColor, options.style.cancelar),
      options_(std::move(options))
{
    const double top = -0.45 * panelHeight;
    wheel_ = &panel().add<PickerWheel>({
        .id = u"wheel"_s,
        .at = {0, top},
        .columns = options_.columns,
        .font = options_.rowFont,
        .sheet = {u"images/picker_sprites.png"_s,
                  {{642, 0, 2, 444}, {0, 0, 640, 444}, {0, 446, 16, 2}}},
    });
    panel().add<Button>({.id = u"wheelDone"_s,
                         .at = {0, top + 250},
                         .label = options_.style.buttonTitle,
                         .font = options_.style.font,
                         .maxWidth = columnsWidth,
                         .onRelease = [this] { accept(); }});
}

void WheelPicker::deliverResult(bool accepted)
{
    if (accepted)
        notify(options_.onAccept, *wheel_);
    else
        notify(options_.onCancel);
}

WheelPicker& newListWheel(Node& parent, const ListWheelOptions& options)
{
    const auto onAccept = [listener = options.listener](const PickerWheel& wheel) {
        notify(listener, wheel.selectedRow(1));
    };
    // The listener takes an optional row, so a cancel cannot be mistaken for a row.
    const auto onCancel = [options] {
        if (options.callOnCancelar)
            notify(options.listener, std::nullopt);
    };
    return parent.add<WheelPicker>({
        .columns = {textColumn(options.tabla, options.posicion, columnsWidth)},
        .rowFont = options.style.font,
        .style = options.style,
        .onAccept = onAccept,
        .onCancel = onCancel,
    });
}

WheelPicker& newNumberWheel(Node& parent, const NumberWheelOptions& options)
{
    const Range range = rangeOf(options.valor, options.min, options.max);
    std::vector<PickerWheel::Column> columns;
    std::vector<int> firstDigits;
    // A column runs to 9 once the maximum has a higher digit, and otherwise stops at the maximum's
    // own digit. For 120 to 150 the columns are 0, 1, 2 to 9 and 0 to 9.
    for (const int place : {1000, 100, 10, 1}) {
        const int first = range.min / place % 10;
        const int last = range.max >= 10 * place ? 9 : range.max / place;
        columns.push_back(
            numberColumn(numbersFrom(first, last), range.start / place % 10, columnsWidth / 4));
        firstDigits.push_back(first);
    }

    const auto onAccept = [firstDigits, listener = options.listener](const PickerWheel& wheel) {
        int number = 0;
        int column = 0;
        // Each row is an offset from its column's first digit. With first digits 0, 1, 2, 0 and
        // rows 1, 1, 3, 6, the digits are 0, 1, 4, 5 and the number is 145.
        for (const int first : firstDigits)
            number = 10 * number + first + wheel.selectedRow(++column) - 1;
        notify(listener, number);
    };
    return parent.add<WheelPicker>(
        {.columns = columns, .style = options.style, .onAccept = onAccept});
}

WheelPicker& newOptionWheel(Node& parent, const OptionWheelOptions& options)
{
    const Range range = rangeOf(options.valor, options.min, options.max);
    // A given table makes `min` and `max` irrelevant, as the start depends on `valor` alone. The
    // labels and the lambda must use this same list, since the row is an index into it.
    const auto values = options.tabla.empty() ? numbersFrom(range.min, range.max) : options.tabla;
    const auto onAccept = [values, listener = options.listener](const PickerWheel& wheel) {
        notify(listener, values[std::size_t(wheel.selectedRow(1) - 1)]);
    };
    return parent.add<WheelPicker>({.columns = {numberColumn(values, range.start, columnsWidth)},
                                    .style = options.style,
                                    .onAccept = onAccept});
}

WheelPicker& newDobleListWheel(Node& parent, const DobleListWheelOptions& options)
{
    // The caller's font is replaced, so the button matches the rows, which keep the default
    // `rowFont`.
    WheelStyle style = options.style;
    style.font = systemFont;
    const auto onAccept = [listener = options.listener](const PickerWheel& wheel) {
        notify(listener, wheel.selectedRow(1));
    };
    return parent.add<WheelPicker>({
        .columns = {textColumn(options.tabla1, options.posicion1, columnsWidth / 2),
                    textColumn(options.tabla2, options.posicion2, columnsWidth / 2)},
        .style = style,
        .onAccept = onAccept,
    });
}

} // namespace tallyra
