#pragma once

#include <optional>
#include <utility>
#include <variant>

namespace tallyra {

struct Failed {};
inline constexpr Failed failed;

/// What a read or a write came to: its value, or that the storage refused it.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failed /*failed*/) {}

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const& { return *value_; }
    T operator*() && { return *std::move(value_); }
    const T* operator->() const { return &*value_; }

    /// Another value made from this one; a failure stays a failure.
    template <class Function>
    auto map(Function function) && -> Result<std::invoke_result_t<Function, T>>
    {
        if (!value_)
            return failed;
        return function(*std::move(value_));
    }

private:
    std::optional<T> value_;
};

inline constexpr std::monostate done;

inline Result<> doneIf(bool succeeded)
{
    return succeeded ? Result<>(done) : failed;
}

} // namespace tallyra
