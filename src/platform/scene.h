#pragma once

#include "platform/stage.h"

#include <any>
#include <concepts>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace tallyra {

/// A type that declares a scene: it states the scene's name once, in `sceneName`, and the params
/// that its screen reads, if any, as `Params`. As a rule it is the screen's own class.
template <class T>
concept DeclaresScene = std::convertible_to<decltype(T::sceneName), const char*>;

template <class Params>
class SceneOf;

/// The name under which a scene is registered. One is made only from the type that declares the
/// scene, so a misspelt name does not compile, nor does a literal or a text read at run time.
/// The empty name names none.
class SceneName {
public:
    constexpr SceneName() = default;

    /// The scene that `T` declares. Its name carries the params that its screen reads, if any.
    template <DeclaresScene T>
    [[nodiscard]] static consteval auto of();

    [[nodiscard]] constexpr bool isEmpty() const { return name_.empty(); }
    [[nodiscard]] QString toString() const
    {
        return QString::fromLatin1(name_.data(), qsizetype(name_.size()));
    }

    friend constexpr auto operator<=>(SceneName, SceneName) = default;

private:
    std::string_view name_;
};

/// A scene's name together with the params that its screen reads, so that it is handed no others.
/// Only `SceneName::of` makes one, from the type that declares both.
template <class Params>
class SceneOf {
public:
    /// The plain name, for what takes any scene.
    constexpr operator SceneName() const { return name_; }

private:
    friend class SceneName;
    constexpr SceneOf() = default;

    SceneName name_;
};

template <DeclaresScene T>
consteval auto SceneName::of()
{
    SceneName name;
    name.name_ = T::sceneName;
    if constexpr (requires { typename T::Params; }) {
        SceneOf<typename T::Params> withParams;
        withParams.name_ = name;
        return withParams;
    } else {
        return name;
    }
}

/// One screen's life: created once, then shown and hidden any number of times, then destroyed.
class Scene : public Owner {
public:
    explicit Scene(Stage& stage);
    ~Scene() override;

    virtual void create() {}
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}
    /// Runs just before the scene's drawn objects, timers and callbacks go.
    virtual void destroy() {}
    /// The size changed while this scene was the current one.
    virtual void reCreate() {}

    [[nodiscard]] SceneName name() const { return name_; }

protected:
    [[nodiscard]] Stage& stage() const { return stage_; }
    [[nodiscard]] Clock& clock() const { return stage_.clock(); }
    /// What the scene draws in. It slides with the scene and lies under the tab bar.
    [[nodiscard]] Node& view() const { return *view_; }
    /// For the scene's pickers and overlays, which lie over everything, the tab bar included.
    [[nodiscard]] Node& overlay() const { return *overlay_; }

    /// The params that came with the latest showing, if any did. A screen reads its own, as
    /// `paramsOf(*this)`, and no other's: they are those of the scene that its class declares.
    template <class Self>
    [[nodiscard]] static const typename Self::Params* paramsOf(const Self& self)
    {
        return std::any_cast<typename Self::Params>(&self.params_);
    }

private:
    friend class SceneManager;

    void setVisible(bool visible);
    void remove();

    Stage& stage_;
    Ref<Node> view_;
    Ref<Node> overlay_;
    SceneName name_;
    std::any params_;
};

/// The direction in which both scenes move.
enum class Slide { none, left, right, up };

/// Knows the scenes by name, keeps those that are loaded, and changes from one to another.
class SceneManager : public Owner {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;
    static constexpr Millis slideTime = 400ms;

    explicit SceneManager(Stage& stage) : stage_(stage) {}

    /// Registers the scene that `T` declares, under its name and no other. Only a final class is
    /// a scene, so that none takes its name from another.
    template <class T>
    void add(std::type_identity_t<std::function<std::unique_ptr<T>()>> make)
    {
        static_assert(std::derived_from<T, Scene> && DeclaresScene<T>,
                      "A scene is registered under the name that its class declares.");
        static_assert(std::is_final_v<T>, "A scene is a final class.");
        const std::type_info* params = &typeid(void);
        if constexpr (requires { typename T::Params; })
            params = &typeid(typename T::Params);
        add(SceneName::of<T>(), *params, [make] { return std::unique_ptr<Scene>(make()); });
    }

    /// Changes to a scene once the event being handled, and any change under way, is over. No touch
    /// gets through until then. Going to the current scene makes it afresh.
    void goTo(SceneName name, Slide slide = Slide::none) { request(name, slide, {}); }
    /// The same, with the params that the scene reads.
    template <class Params>
    void goTo(SceneOf<Params> scene, Slide slide, std::type_identity_t<Params> params)
    {
        request(scene, slide, std::move(params));
    }
    /// Creates a scene without showing it.
    void load(SceneName name);
    /// Removes a scene if it is loaded and hidden.
    void remove(SceneName name);
    void removeHidden();

    [[nodiscard]] Scene* current() const { return current_.get(); }
    [[nodiscard]] SceneName currentName() const
    {
        return current_ ? current_->name() : SceneName();
    }
    [[nodiscard]] bool isLoaded(SceneName name) const { return loaded_.contains(name); }
    [[nodiscard]] bool isChanging() const { return changing_ || request_.has_value(); }

private:
    struct Registered {
        /// What its screen reads, or `void`.
        const std::type_info* params;
        Factory factory;
    };
    struct Request {
        SceneName name;
        Slide slide;
        std::any params;
    };

    void add(SceneName name, const std::type_info& params, Factory factory);
    void request(SceneName name, Slide slide, std::any params);
    Scene& loaded(SceneName name, std::any params);
    /// Begins the change last asked for, or else lets touches through again.
    void beginRequestedChange();
    void beginChange(Request request);
    void placeScenes(Slide slide, double progress) const;
    void endChange();
    void hideLeaving();

    Stage& stage_;
    std::map<SceneName, Registered> factories_;
    std::map<SceneName, std::shared_ptr<Scene>> loaded_;
    Ref<Scene> current_;
    Ref<Scene> leaving_;
    std::optional<Request> request_;
    bool changing_ = false;
};

} // namespace tallyra
