#include "widgets/keypad.h"

#include <algorithm>

namespace tallyra {

using namespace Qt::StringLiterals;

Keypad::Keypad(const Options& options) : options_(options)
{
    options_.valor = std::max(options_.valor, 0);
    options_.max = std::max(options_.max, options_.valor);
    options_.min = std::clamp(options_.min, 0, options_.valor);
    shown_ = isTime() ? options_.valorHoras * 100 + options_.valorMinutos : options_.valor;
}

void Keypad::digit(int digit)
{
    const qint64 candidate = std::exchange(typing_, true) ? shown_ * 10LL + digit : digit;
    if (candidate <= limit())
        shown_ = int(candidate);
}

void Keypad::backspace()
{
    if (typing_ && (isTime() || shown_ / 10 >= options_.min))
        shown_ /= 10;
}

void Keypad::choose(Operation operation)
{
    apply();
    firstOperand_ = shown_;
    pending_ = operation;
    typing_ = false;
    sign_ = operation == Operation::sum ? u"+"_s : u"-"_s;
}

void Keypad::equals()
{
    apply();
    sign_.clear();
}

QString Keypad::display() const
{
    return isTime() ? QString::asprintf("%d:%02d", shown_ / 100, shown_ % 100)
                    : QString::number(shown_);
}

NumberKeyboardResult Keypad::result() const
{
    Keypad settled = *this;
    settled.apply();
    if (!isTime())
        return {options_.valorHoras, options_.valorMinutos, settled.shown_};

    // Whole hours beyond the limit can only be the start value, which is then left as it came.
    int minutes = amountOf(settled.shown_);
    if (minutes % 60 > 0)
        minutes = std::min(minutes, amountOf(limit()));
    return {minutes / 60, minutes % 60, 0};
}

int Keypad::amountOf(int shown) const
{
    return isTime() ? shown / 100 * 60 + shown % 100 : shown;
}

int Keypad::shownAs(int amount) const
{
    return isTime() ? amount / 60 * 100 + amount % 60 : amount;
}

void Keypad::apply()
{
    if (pending_ == Operation::none || !typing_)
        return;
    const int first = amountOf(firstOperand_);
    const int second = amountOf(shown_);
    shown_ =
        shownAs(pending_ == Operation::sum ? std::min(first + second, amountOf(limit()))
                                           : std::max(first - second, isTime() ? 0 : options_.min));
    typing_ = false;
    pending_ = Operation::none;
}

} // namespace tallyra
