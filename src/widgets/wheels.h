#pragma once

#include "platform/pickerWheel.h"
#include "widgets/pickerFrame.h"

// The four modal wheel pickers. Each shows at once, and calls its listener after sliding out.

namespace tallyra {

/// The options that all wheels share.
struct WheelStyle {
    Color backgroundColor{0, 0.25, 0.5};
    /// A touch on the backdrop cancels.
    bool cancelar = false;
    QString buttonTitle = QStringLiteral("Done");
    Font font = systemFont;
};

struct ListWheelOptions {
    QStringList tabla{QStringLiteral("")};
    int posicion = 1;
    /// A cancel calls the listener too, with no row.
    bool callOnCancelar = false;
    /// Gets the row, counted from 1.
    std::function<void(std::optional<int>)> listener;
    WheelStyle style;
};

struct NumberWheelOptions {
    int valor = 0;
    /// These bound each digit's column, not the number: with a `max` of 150, 199 can be chosen.
    int min = 0;
    int max = 9999;
    std::function<void(int)> listener;
    WheelStyle style;
};

struct OptionWheelOptions {
    /// When empty, every whole number from `min` to `max`.
    std::vector<int> tabla;
    int valor = 0;
    int min = 0;
    int max = 9999;
    /// Gets the value.
    std::function<void(int)> listener;
    WheelStyle style;
};

struct DobleListWheelOptions {
    QStringList tabla1;
    QStringList tabla2;
    int posicion1 = 1;
    int posicion2 = 1;
    /// Gets the row of the left column.
    std::function<void(int)> listener;
    WheelStyle style;
};

/// A picker wheel and an accept button on the picker frame.
class WheelPicker : public PickerFrame {
public:
    struct Options {
        std::vector<PickerWheel::Column> columns;
        Font rowFont = systemFont;
        WheelStyle style;
        std::function<void(const PickerWheel&)> onAccept;
        Action onCancel;
    };

    WheelPicker(Node& parent, Options options);

private:
    void deliverResult(bool accepted) override;

    Options options_;
    PickerWheel* wheel_;
};

WheelPicker& newListWheel(Node& parent, const ListWheelOptions& options);
WheelPicker& newNumberWheel(Node& parent, const NumberWheelOptions& options);
WheelPicker& newOptionWheel(Node& parent, const OptionWheelOptions& options);
WheelPicker& newDobleListWheel(Node& parent, const DobleListWheelOptions& options);

} // namespace tallyra
