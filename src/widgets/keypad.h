#pragma once

#include <QString>

namespace tallyra {

/// A time keyboard gives `horas` and `minutos`, a count keyboard `valor`.
struct NumberKeyboardResult {
    int horas = 0;
    int minutos = 0;
    int valor = 0;

    bool operator==(const NumberKeyboardResult&) const = default;
};

/// The arithmetic of the number keyboard: a small calculator for a count or a time.
class Keypad {
public:
    enum class Kind { time = 1, count = 2 };
    enum class Operation { none, sum, difference };

    struct Options {
        Kind tipo = Kind::count;
        int valor = 0;
        int min = 0;
        int max = 9999;
        int valorHoras = 0;
        int valorMinutos = 0;
        int horMax = 24;
    };

    explicit Keypad(const Options& options);

    void digit(int digit);
    void backspace();
    void choose(Operation operation);
    void equals();

    [[nodiscard]] QString display() const;
    /// "+", "-" or nothing.
    [[nodiscard]] const QString& sign() const { return sign_; }
    /// What accepting gives, with any pending operation applied.
    [[nodiscard]] NumberKeyboardResult result() const;

private:
    [[nodiscard]] bool isTime() const { return options_.tipo == Kind::time; }
    [[nodiscard]] int limit() const { return isTime() ? options_.horMax * 100 : options_.max; }
    /// A shown number as something to calculate with, and back: for a time, its minutes.
    [[nodiscard]] int amountOf(int shown) const;
    [[nodiscard]] int shownAs(int amount) const;
    void apply();

    Options options_;
    /// For a time, the hours times 100 plus the minutes, which may reach 99 while typing.
    int shown_;
    bool typing_ = false;
    Operation pending_ = Operation::none;
    int firstOperand_ = 0;
    QString sign_;
};

} // namespace tallyra
