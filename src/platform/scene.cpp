/*
 * Creates, shows, slides, hides and removes scenes, one change at a time. A request is checked and
 * stored, touches are blocked, and the change begins after the current event; when it ends, a
 * request made meanwhile begins next, or touches are let through again. The map of loaded scenes
 * holds them by shared pointer, while the current and the leaving scene are weak references that
 * turn null on removal.
 */
#include "platform/scene.h"

namespace tallyra {

Scene::Scene(Stage& stage)
    : stage_(stage), view_(stage.sceneLayer().addGroup()), overlay_(stage.overlayLayer().addGroup())
{
    setVisible(false);
}

Scene::~Scene()
{
    // After SceneManager::remove this finds both groups gone and does nothing more.
    remove();
}

void Scene::setVisible(bool visible)
{
    view_->setVisible(visible);
    overlay_->setVisible(visible);
}

void Scene::remove()
{
    // Life ends first, so guarded callbacks are already silent while the groups are removed.
    endLife();
    view_.remove();
    overlay_.remove();
}

void SceneManager::add(SceneName name, const std::type_info& params, Factory factory)
{
    if (factories_.contains(name))
        qCritical("Two scenes are named \"%s\"", qPrintable(name.toString()));
    factories_[name] = {&params, std::move(factory)};
}

void SceneManager::request(SceneName name, Slide slide, std::any params)
{
    const auto found = factories_.find(name);
    if (found == factories_.end()) {
        qCritical("No scene is named \"%s\"", qPrintable(name.toString()));
        return;
    }
    // Only a second type that declares the name could hand it other params.
    if (params.has_value() && params.type() != *found->second.params) {
        qCritical("The scene \"%s\" reads other params", qPrintable(name.toString()));
        return;
    }
    // Tested before the request is stored, because a stored request itself counts as changing.
    // Only the first request schedules the start; a later one just replaces the one waiting.
    if (!isChanging()) {
        stage_.touches().setBlocked(true);
        stage_.afterEvent(*this, [this] { beginRequestedChange(); });
    }
    request_ = {name, slide, std::move(params)};
}

void SceneManager::load(SceneName name)
{
    if (!isLoaded(name))
        loaded(name, {});
}

Scene& SceneManager::loaded(SceneName name, std::any params)
{
    const bool isNew = !isLoaded(name);
    if (isNew)
        loaded_[name] = factories_.at(name).factory();

    Scene& scene = *loaded_.at(name);
    // Name and params are set before create() so that it can read them. A scene already loaded
    // also has its old params replaced, by none if none came.
    scene.name_ = name;
    scene.params_ = std::move(params);
    if (isNew)
        scene.create();
    return scene;
}

void SceneManager::remove(SceneName name)
{
    const auto found = loaded_.find(name);
    if (found == loaded_.end())
        return;
    // Keeps the scene alive through destroy() and remove() once the map has let go of it.
    const std::shared_ptr<Scene> scene = found->second;
    if (scene.get() == current_.get() || scene.get() == leaving_.get())
        return;

    loaded_.erase(found);
    scene->destroy();
    scene->remove();
    // Its own code may be what asked for the removal, so it is kept until the event is over.
    stage_.afterEvent(*this, [scene] {});
}

void SceneManager::removeHidden()
{
    // Goes through a copy, since remove() erases from the map itself.
    for (const auto& [name, scene] : std::map(loaded_))
        remove(name);
}

void SceneManager::beginRequestedChange()
{
    if (std::optional<Request> request = std::exchange(request_, std::nullopt))
        beginChange(std::move(*request));
    else
        stage_.touches().setBlocked(false);
}

void SceneManager::beginChange(Request request)
{
    // Set before any hook runs, so a goTo from willHide or willShow is only stored and waits for
    // endChange().
    changing_ = true;
    stage_.releaseKeyboardFocus();

    leaving_ = std::exchange(current_, {});
    if (leaving_) {
        leaving_->willHide();
        // Going to the current scene must clear leaving_ first, as remove() refuses a scene that
        // is leaving. With the old one gone, loaded() makes a new one, and no slide is run.
        if (leaving_->name() == request.name) {
            hideLeaving();
            remove(request.name);
        }
    }

    Scene& scene = loaded(request.name, std::move(request.params));
    current_ = scene;
    scene.willShow();
    scene.setVisible(true);
    scene.view().toFront();

    const Slide slide = leaving_ ? request.slide : Slide::none;
    placeScenes(slide, 0);
    if (slide == Slide::none) {
        endChange();
        return;
    }
    stage_.clock().animate(*this, {.time = slideTime,
                                   .easing = QEasingCurve::OutCubic,
                                   .onStep = [=, this](double done) { placeScenes(slide, done); },
                                   .onComplete = [this] { endChange(); }});
}

void SceneManager::placeScenes(Slide slide, double progress) const
{
    const QPointF way = slide == Slide::left    ? QPointF(-stage_.width(), 0)
                        : slide == Slide::right ? QPointF(stage_.width(), 0)
                        : slide == Slide::up    ? QPointF(0, -stage_.height())
                                                : QPointF();
    // Sliding left on a stage 320 wide, a progress of 0.25 puts the old scene at -80 and the new
    // one at 240. Both use the same rounded step, so no gap opens between them.
    const QPointF moved = (way * progress).toPoint();
    current_->view().setPos(moved - way);
    if (leaving_)
        leaving_->view().setPos(moved);
}

void SceneManager::hideLeaving()
{
    // Emptied before didHide() runs, so that the hook may already remove the scene.
    if (const Ref<Scene> scene = std::exchange(leaving_, {})) {
        scene->setVisible(false);
        scene->didHide();
    }
}

void SceneManager::endChange()
{
    hideLeaving();
    // Still counts as changing here, so a goTo from didShow() is stored and then begun below, with
    // touches blocked throughout.
    current_->didShow();
    changing_ = false;
    beginRequestedChange();
}

} // namespace tallyra
