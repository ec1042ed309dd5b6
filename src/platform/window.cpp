#include "platform/window.h"

#include "platform/alert.h"
#include "platform/stage.h"
#include "platform/textInput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

namespace tallyra {
namespace {

/// What waits for a frame comes before such an event, whose handler may rely on it.
bool isInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

Window::Window(Stage& stage, QGraphicsScene& scene) : QGraphicsView(&scene), stage_(stage)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(NoAnchor);
    setViewportUpdateMode(BoundingRectViewportUpdate);
    setBackgroundBrush(colors::bar.toQColor());
    setAcceptDrops(false);
}

bool Window::event(QEvent* event)
{
    if (isInput(*event))
        stage_.runFrameWaiters();
    // Tab would move Qt's focus away from the input that the stage holds to be editing.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return true;
    }
    return QGraphicsView::event(event);
}

bool Window::viewportEvent(QEvent* event)
{
    if (isInput(*event))
        stage_.runFrameWaiters();
    // The scene would move its focus to wherever a finger lands, and an editor would lose the
    // keyboard. A finger that is refused here comes again as the mouse.
    if (event->type() == QEvent::TouchBegin) {
        event->ignore();
        return false;
    }
    return QGraphicsView::viewportEvent(event);
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    // The system took the finger for a gesture of its own. The release that follows is no tap.
    if (event->type() == QEvent::TouchCancel)
        stage_.touches().cancel();
    return QGraphicsView::eventFilter(watched, event);
}

void Window::paintEvent(QPaintEvent* event)
{
    QGraphicsView::paintEvent(event);
    stage_.framePainted();
}

void Window::showEvent(QShowEvent* event)
{
    // Only the system's window hears that a finger which no widget accepted was cancelled.
    windowHandle()->installEventFilter(this);
    QGraphicsView::showEvent(event);
}

void Window::resizeEvent(QResizeEvent* event)
{
    // The view never scrolls: its scene is exactly as large as it is.
    setSceneRect(rect());
    QGraphicsView::resizeEvent(event);
    stage_.windowResized();
}

bool Window::isOverEditor(QPointF position) const
{
    const TextInput* input = stage_.keyboardFocus();
    return input != nullptr && stage_.touches().targetAt(position) == input;
}

void Window::mousePressEvent(QMouseEvent* event)
{
    editorHasPointer_ = isOverEditor(event->position());
    if (editorHasPointer_)
        QGraphicsView::mousePressEvent(event);
    else if (event->button() == Qt::LeftButton)
        stage_.touches().press(event->position());
}

void Window::mouseDoubleClickEvent(QMouseEvent* event)
{
    editorHasPointer_ = isOverEditor(event->position());
    if (editorHasPointer_)
        QGraphicsView::mouseDoubleClickEvent(event);
    else
        mousePressEvent(event);
}

void Window::mouseMoveEvent(QMouseEvent* event)
{
    if (editorHasPointer_)
        QGraphicsView::mouseMoveEvent(event);
    else if (event->buttons().testFlag(Qt::LeftButton))
        stage_.touches().move(event->position());
}

void Window::mouseReleaseEvent(QMouseEvent* event)
{
    if (editorHasPointer_)
        QGraphicsView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        stage_.touches().release(event->position());
}

void Window::wheelEvent(QWheelEvent* event)
{
    constexpr double anglePerNotch = 120;
    if (event->angleDelta().y() != 0)
        stage_.touches().turnWheel(event->position(), event->angleDelta().y() / anglePerNotch);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    if (Alert* alert = Alert::frontmost(stage_)) {
        if (!event->isAutoRepeat())
            alert->keyPressed(event->key());
    } else if (stage_.keyboardFocus() != nullptr) {
        QGraphicsView::keyPressEvent(event);
    }
}

void Window::contextMenuEvent(QContextMenuEvent* event)
{
    if (isOverEditor(event->pos()))
        stage_.keyboardFocus()->showEditMenu(event->globalPos());
}

} // namespace tallyra
