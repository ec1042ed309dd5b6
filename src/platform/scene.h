#pragma once

#include "platform/stage.h"

#include <any>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>

namespace tallyra {

/// The name under which a scene is registered. One is made only from a constant in the code, so
/// each scene has its named constant, and a misspelt name does not compile. The empty name names
/// none.
class SceneName {
public:
    constexpr SceneName() = default;
    consteval explicit SceneName(const char* name) : name_(name) {}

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
/// It is made only from a literal: a plain name never turns into one that carries params.
template <class Params>
class SceneOf : public SceneName {
public:
    consteval explicit SceneOf(const char* name) : SceneName(name) {}
};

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

    /// The params that came with the latest showing, if any did.
    template <class Params>
    [[nodiscard]] const Params* paramsAs() const
    {
        return std::any_cast<Params>(&params_);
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

    void add(SceneName name, Factory factory);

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
    struct Request {
        SceneName name;
        Slide slide;
        std::any params;
    };

    void request(SceneName name, Slide slide, std::any params);
    Scene& loaded(SceneName name, std::any params);
    /// Begins the change last asked for, or else lets touches through again.
    void beginRequestedChange();
    void beginChange(Request request);
    void placeScenes(Slide slide, double progress) const;
    void endChange();
    void hideLeaving();

    Stage& stage_;
    std::map<SceneName, Factory> factories_;
    std::map<SceneName, std::shared_ptr<Scene>> loaded_;
    Ref<Scene> current_;
    Ref<Scene> leaving_;
    std::optional<Request> request_;
    bool changing_ = false;
};

} // namespace tallyra
