#pragma once

#include "platform/stage.h"

#include <any>
#include <map>
#include <optional>

namespace tallyra {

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

    [[nodiscard]] const QString& name() const { return name_; }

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
    QString name_;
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

    void add(const QString& name, Factory factory);

    /// Changes to a scene once the event being handled, and any change under way, is over. No touch
    /// gets through until then. Going to the current scene makes it afresh.
    void goTo(const QString& name, Slide slide = Slide::none, std::any params = {});
    /// Creates a scene without showing it.
    void load(const QString& name);
    /// Removes a scene if it is loaded and hidden.
    void remove(const QString& name);
    void removeHidden();

    [[nodiscard]] Scene* current() const { return current_.get(); }
    [[nodiscard]] QString currentName() const { return current_ ? current_->name() : QString(); }
    [[nodiscard]] bool isLoaded(const QString& name) const { return loaded_.contains(name); }
    [[nodiscard]] bool isChanging() const { return changing_ || request_.has_value(); }

private:
    struct Request {
        QString name;
        Slide slide;
        std::any params;
    };

    Scene& loaded(const QString& name, std::any params);
    /// Begins the change last asked for, or else lets touches through again.
    void beginRequestedChange();
    void beginChange(Request request);
    void placeScenes(Slide slide, double progress) const;
    void endChange();
    void hideLeaving();

    Stage& stage_;
    std::map<QString, Factory> factories_;
    std::map<QString, std::shared_ptr<Scene>> loaded_;
    Ref<Scene> current_;
    Ref<Scene> leaving_;
    std::optional<Request> request_;
    bool changing_ = false;
};

} // namespace tallyra
