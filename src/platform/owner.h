#pragma once

#include <functional>
#include <memory>

namespace tallyra {

using Action = std::function<void()>;

/// Something that timers, transitions and callbacks belong to. They end when its life ends, which
/// for a drawn object or a scene is the moment of its removal, before it is deleted.
class Owner {
public:
    using Life = std::weak_ptr<const void>;

    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    [[nodiscard]] bool alive() const { return life_ != nullptr; }
    [[nodiscard]] Life life() const { return life_; }

    /// Wraps a callback so that it does nothing once this owner has gone.
    template <class Callback>
    [[nodiscard]] auto guard(Callback callback) const
    {
        return [life = life(), callback = std::move(callback)](const auto&... arguments) {
            if (!life.expired())
                callback(arguments...);
        };
    }

protected:
    void endLife() { life_.reset(); }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// A weak reference to an owner: null from the moment that it is removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target_(&target), life_(target.life()) {}

    [[nodiscard]] T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Removes the target if it is still there.
    void remove() const
    {
        if (T* target = get())
            target->remove();
    }

private:
    T* target_ = nullptr;
    Owner::Life life_;
};

/// Calls a callback if there is one. It is copied first, since it may replace or drop itself.
template <class Signature, class... Arguments>
void notify(const std::function<Signature>& callback, Arguments&&... arguments)
{
    if (callback)
        std::function<Signature>{callback}(std::forward<Arguments>(arguments)...);
}

} // namespace tallyra
