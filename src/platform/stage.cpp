#include "platform/stage.h"

#include "platform/textInput.h"
#include "platform/window.h"

#include <QGraphicsScene>

namespace tallyra {
namespace {

/// A window edge that has rested this long has been let go.
constexpr Millis resizeSettleTime = 120ms;

} // namespace

Stage::Stage(Clock& clock, Device& device, const QString& title, QSize size)
    : clock_(clock), device_(device), size_(size), scene_(std::make_unique<QGraphicsScene>()),
      root_(*new Node(*this)), sceneLayer_(root_.addGroup()), barLayer_(root_.addGroup()),
      overlayLayer_(root_.addGroup()), alertLayer_(root_.addGroup()), toastLayer_(root_.addGroup()),
      touches_(root_)
{
    scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
    scene_->setSceneRect(area());
    scene_->addItem(&root_);

    window_ = std::make_unique<Window>(*this, *scene_);
    window_->setWindowTitle(title);
    window_->setMinimumSize(minimumSize);
    window_->resize(size);
}

Stage::~Stage()
{
    endLife();
}

void Stage::open(const QString& icon)
{
    window_->show();
    // The first frame does not wait for the icon.
    clock_.after(*this, 100ms, [this, icon] {
        window_->setWindowIcon(images_.render({.name = icon, .size = square(64)}, 1));
    });
}

QWidget& Stage::window() const
{
    return *window_;
}

void Stage::onResize(const Owner& owner, Action action)
{
    std::erase_if(resizeListeners_, [](const Listener& old) { return old.owner.expired(); });
    resizeListeners_.push_back({owner.life(), std::move(action)});
}

void Stage::afterEvent(const Owner& owner, Action action)
{
    QMetaObject::invokeMethod(scene_.get(), Action(owner.guard(std::move(action))),
                              Qt::QueuedConnection);
}

void Stage::afterNextFrame(const Owner& owner, Action action)
{
    frameWaiters_.push_back({owner.life(), std::move(action)});
    window_->viewport()->update();
}

void Stage::framePainted()
{
    // The frame reaches the display when the painting is over.
    if (!frameWaiters_.empty())
        afterEvent(*this, [this] { runFrameWaiters(); });
}

void Stage::runFrameWaiters()
{
    for (const Listener& waiter : std::exchange(frameWaiters_, {})) {
        if (!waiter.owner.expired())
            waiter.action();
    }
}

TextInput* Stage::keyboardFocus() const
{
    return keyboardFocus_.get();
}

void Stage::setKeyboardFocus(TextInput* input)
{
    TextInput* previous = keyboardFocus();
    if (previous == input)
        return;
    keyboardFocus_ = {};
    if (previous != nullptr)
        previous->endEditing();
    if (input != nullptr && input->alive()) {
        keyboardFocus_ = *input;
        input->beginEditing();
    }
    windowResized();
}

QImage Stage::screenshot() const
{
    return window_->grab().toImage();
}

QImage Stage::picture(double pixelRatio) const
{
    QImage picture((size_ * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(window_->backgroundBrush().color());
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    scene_->render(&painter, area(), area());
    return picture;
}

double Stage::pixelRatio() const
{
    return window_->devicePixelRatioF();
}

void Stage::discard(Node& node)
{
    // A child made on an object that was already removed goes when that object does.
    if (node.scene() == nullptr)
        return;
    scene_->removeItem(&node);
    if (discarded_.empty())
        afterEvent(*this, [this] { discarded_.clear(); });
    discarded_.emplace_back(&node);
}

void Stage::windowResized()
{
    resizeSettling_.cancel();
    // Some phones shorten the window to make room for their keyboard. A rebuild would end the
    // editing and send the keyboard away again, so the change waits until the editing is over.
    const QSizeF size = window_->size();
    const bool forKeyboard = keyboardFocus_ && size.width() == width() && size.height() < height();
    if (size != size_ && !forKeyboard)
        resizeSettling_ = clock_.after(*this, resizeSettleTime, [this] { adoptWindowSize(); });
}

void Stage::adoptWindowSize()
{
    size_ = window_->size();
    scene_->setSceneRect(area());
    touches_.cancel();
    // A copy, since listeners build new objects that listen in their turn.
    for (const Listener& listener : std::vector(resizeListeners_)) {
        if (!listener.owner.expired())
            listener.action();
    }
}

} // namespace tallyra
