/*
 * Drives a real window with pointer, wheel and key events, and reads back what the scene shows. A
 * name is resolved among the nodes in view, which are gathered from back to front and searched
 * from the front, and the event then goes to the window at the place found. Time for the scene
 * comes from a clock that the driver moves on, so an animation finishes only when a call advances
 * it. The steps of a touch leave that to their caller. Whatever fails throws, with the texts on
 * screen in the message.
 */
#include "support/stageDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <ranges>

namespace tallyra {
namespace {

/// The part of an object that its clipping ancestors and the window leave in view.
QRectF shownPart(const Node& node)
{
    // In a window 640 high, a node 100 high with its top at 600 keeps a part 40 high. One that
    // lies wholly outside ends up empty.
    QRectF part = node.stageFrame() & node.stage().area();
    for (const Node* above = node.parent(); above != nullptr; above = above->parent()) {
        // An ancestor that does not clip lets its children reach past its frame, so it must not
        // cut the part down.
        if (above->flags().testFlag(QGraphicsItem::ItemClipsChildrenToShape))
            part &= above->stageFrame();
    }
    return part;
}

// Lists a node before its children. A hidden node ends the walk of its branch, but one that is
// merely out of view does not, since its children may lie outside its frame.
void collectShown(Node& node, std::vector<Node*>& shown)
{
    if (!node.isVisible())
        return;
    // A node without a size has no part that could be in view, so it is listed whenever it is
    // visible.
    if (node.size().isEmpty() || !shownPart(node).isEmpty())
        shown.push_back(&node);
    for (Node* child : node.children())
        collectShown(*child, shown);
}

/// Twice, since a change to the scene asks for its redraw on the next turn.
void handleEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

StageDriver::StageDriver(QSize size, const QDateTime& now) : clock(now)
{
    // Done in the body, once the clock and the device that the stage is built with both exist.
    newStage(size);
}

void StageDriver::newStage(QSize size)
{
    // Without this the new window would open before the assignment closed the old one. References
    // into the old stage end here.
    stage_.reset();
    stage_ = std::make_unique<Stage>(clock, device, "Tallyra", size);
    stage_->window().show();
    stage_->window().activateWindow();
    handleEvents();
}

void StageDriver::fail(const QString& message) const
{
    // Gathering the texts cannot fail in turn, so this does not call itself.
    throw std::runtime_error((message + "\nOn screen: " + texts().join(" | ")).toStdString());
}

void StageDriver::advance(Millis time)
{
    // Calls that are already queued run before the clock moves, so that what they start is timed
    // from the present moment and not from after the step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    clock.advance(time);
    handleEvents();
}

void StageDriver::settle()
{
    advance(1s);
}

void StageDriver::resize(QSize size)
{
    stage().window().resize(size);
    // The new size must reach the scene before time passes, so that whatever the new layout starts
    // is finished by the settling.
    handleEvents();
    settle();
}

void StageDriver::tap(const QString& name)
{
    const QPointF position = centerOf(name);
    // A tap that would land on a backdrop or an alert instead is a mistake of the test's.
    const auto layerOf = [](const Node* node) {
        // Climbs until the parent is the root, which gives the layer that holds the node. It needs
        // a node below the root.
        while (node != nullptr && node->parent()->parent() != nullptr)
            node = node->parent();
        return node;
    };
    // Only the layers are compared, so a label whose touch goes to the button around it still
    // counts as reached. Where nothing takes touches, the tap is sent all the same.
    const Node* target = stage().touches().targetAt(position);
    if (target != nullptr && layerOf(target) != layerOf(&find(name)))
        fail(name + " is covered");
    tapAt(position);
}

void StageDriver::tapAt(QPointF position)
{
    press(position);
    release(position);
    settle();
}

void StageDriver::press(QPointF position)
{
    QTest::mousePress(stage().window().windowHandle(), Qt::LeftButton, {}, position.toPoint());
}

void StageDriver::moveTo(QPointF position)
{
    QTest::mouseMove(stage().window().windowHandle(), position.toPoint());
}

void StageDriver::release(QPointF position)
{
    QTest::mouseRelease(stage().window().windowHandle(), Qt::LeftButton, {}, position.toPoint());
}

// Leaves the pointer down at the end of the way. It takes 8 steps of 16 ms, 128 ms in all, so a
// drag by 80 moves 10 at each step.
void StageDriver::dragSteps(QPointF from, QPointF by)
{
    constexpr int steps = 8;
    press(from);
    for (int step = 1; step <= steps; ++step) {
        // Time moves before each step, so that no two positions share a moment and a speed can be
        // told from them.
        clock.advance(16ms);
        moveTo(from + by * step / steps);
    }
}

void StageDriver::drag(QPointF from, QPointF by)
{
    dragSteps(from, by);
    // The rest takes the speed out of the gesture. A flick leaves it out.
    advance(200ms);
    release(from + by);
    settle();
}

void StageDriver::flick(QPointF from, QPointF by)
{
    dragSteps(from, by);
    release(from + by);
}

void StageDriver::turnWheel(QPointF position, int notches)
{
    QWindow* window = stage().window().windowHandle();
    // Qt counts 120 for one notch, so -2 notches give an angle of -240, towards the bottom.
    QWheelEvent event(position, window->mapToGlobal(position), {}, {0, 120 * notches}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &event);
    settle();
}

void StageDriver::scrollTo(const QString& name)
{
    const auto inView = [&] {
        const Node* node = lookUp(name);
        // Enough is the whole node or 40 of it, less 1 for rounding: a node 24 high needs 23 in
        // view, one 300 high needs 39.
        return node != nullptr && shownPart(*node).height() >= std::min(node->height(), 40.0) - 1;
    };
    // At the left edge, where no inner view scrolls instead.
    const QPointF edge(2, stage().height() / 2);
    // Goes down for up to 40 turns and then up for as many, so an object above the start is found
    // only after the way down. Once it is in view neither pass turns further.
    for (const int notches : {-2, 2}) {
        for (int turns = 0; turns < 40 && !inView(); ++turns)
            turnWheel(edge, notches);
    }
    if (!inView())
        fail("Scrolling did not bring " + name + " into view");
}

void StageDriver::type(const QString& text)
{
    if (stage().keyboardFocus() == nullptr)
        fail("No input has the keyboard");
    QWindow* window = stage().window().windowHandle();
    // Taken as whole code points, so that a character made of two UTF-16 units is delivered in one
    // piece.
    for (const char32_t character : text.toUcs4()) {
        if (character == '\n') {
            QTest::keyClick(window, Qt::Key_Return);
        } else if (character < 128) {
            QTest::keyClick(window, char(character));
        } else {
            // As an input method delivers it.
            QInputMethodEvent event;
            event.setCommitString(QString::fromUcs4(&character, 1));
            QCoreApplication::sendEvent(window->focusObject(), &event);
        }
    }
    handleEvents();
}

void StageDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(stage().window().windowHandle(), key, modifiers);
    settle();
}

void StageDriver::paste(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    // Sent as the shortcut, so that the text takes the editor's own way of pasting.
    pressKey(Qt::Key_V, Qt::ControlModifier);
}

qsizetype StageDriver::longestEdited()
{
    qsizetype longest = 0;
    // Covers the editors of the whole application, hidden ones too. A text document counts its
    // closing paragraph mark as a character, hence one less for a box: an empty one gives 0.
    for (const QWidget* widget : QApplication::allWidgets()) {
        if (const auto* line = qobject_cast<const QLineEdit*>(widget))
            longest = std::max(longest, line->text().size());
        else if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget))
            longest = std::max(longest, qsizetype(box->document()->characterCount() - 1));
    }
    return longest;
}

QString StageDriver::alertTitle() const
{
    // Counted first, because asking for an alert that is not there throws.
    return alertCount() > 0 ? alert().title() : QString();
}

Alert& StageDriver::alert() const
{
    Alert* frontmost = Alert::frontmost(stage());
    if (frontmost == nullptr)
        fail("No alert is showing");
    return *frontmost;
}

void StageDriver::answer(const QString& button)
{
    const auto index = alert().buttons().indexOf(button);
    if (index < 0)
        fail("The alert has no button " + button);
    // Ids count from 1, so the first button is alertButton1. Going by the id avoids another object
    // with the same text.
    tap(u"alertButton%1"_qs.arg(index + 1));
}

std::vector<Node*> StageDriver::shownNodes() const
{
    std::vector<Node*> shown;
    collectShown(stage().root(), shown);
    return shown;
}

QStringList StageDriver::texts() const
{
    QStringList all;
    for (const Node* node : shownNodes()) {
        if (const auto* text = dynamic_cast<const Text*>(node);
            text != nullptr && !text->text().isEmpty())
            all << text->text();
    }
    return all;
}

QPointF StageDriver::centerOf(const QString& name) const
{
    return shownPart(find(name)).center();
}

Node* StageDriver::lookUp(const QString& name) const
{
    // An id anywhere in view wins over a text or an image file, even one further to the front.
    // Only when no id matches does the second pass look at those.
    const std::vector<Node*> shown = shownNodes();
    for (Node* node : std::views::reverse(shown)) {
        if (node->id() == name)
            return node;
    }
    for (Node* node : std::views::reverse(shown)) {
        const auto* text = dynamic_cast<const Text*>(node);
        const auto* image = dynamic_cast<const Image*>(node);
        if ((text != nullptr && text->text() == name)
            || (image != nullptr && image->file() == name))
            return node;
    }
    return nullptr;
}

void StageDriver::savePng(const QString& path) const
{
    if (!stage().screenshot().save(path))
        fail("Could not write " + path);
}

} // namespace tallyra
