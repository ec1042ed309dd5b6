#pragma once

#include "platform/alert.h"
#include "platform/image.h"
#include "platform/manualClock.h"
#include "platform/stage.h"
#include "platform/text.h"
#include "support/recordingDevice.h"

namespace tallyra {

/// Uses a real window as a person would, with real pointer and key events. Objects are named by
/// their id, else their text, else their image file; of several, the frontmost is meant. What
/// cannot be found or reached throws, which fails a test.
class StageDriver {
public:
    /// A Thursday.
    static QDateTime defaultNow() { return {QDate(2018, 3, 15), QTime(10, 0)}; }

    explicit StageDriver(QSize size = Stage::startSize, const QDateTime& now = defaultNow());

    [[nodiscard]] Stage& stage() const { return *stage_; }

    /// Lets time pass, and handles the events that it brings.
    void advance(Millis time);
    /// Lets slides, glides and fillings finish.
    void settle();
    void resize(QSize size);
    void rotate() { resize(stage().size().toSize().transposed()); }

    /// Taps and settles.
    void tap(const QString& name);
    void tapAt(QPointF position);
    /// The steps of a touch. No time passes in them.
    void press(QPointF position);
    void moveTo(QPointF position);
    void release(QPointF position);
    /// Drags in steps, rests, lets go and settles.
    void drag(QPointF from, QPointF by);
    /// Lets go at speed, and does not settle.
    void flick(QPointF from, QPointF by);
    /// Positive notches scroll towards the top.
    void turnWheel(QPointF position, int notches);
    /// Scrolls the list or form in the middle of the window until an object is in view.
    void scrollTo(const QString& name);

    /// Types into the input that has the keyboard.
    void type(const QString& text);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Puts the text on the clipboard and pastes it into the input that has the keyboard.
    void paste(const QString& text);
    /// The most characters that one of the system's editors holds, and lays out at each key.
    [[nodiscard]] static qsizetype longestEdited();

    /// The title of the frontmost alert; empty when there is none.
    [[nodiscard]] QString alertTitle() const;
    [[nodiscard]] Alert& alert() const;
    [[nodiscard]] int alertCount() const { return int(stage().alertLayer().children().size()); }
    /// Taps a button of the frontmost alert.
    void answer(const QString& button = "OK");

    /// The objects that are at least partly in view, from back to front.
    [[nodiscard]] std::vector<Node*> shownNodes() const;
    [[nodiscard]] QStringList texts() const;
    [[nodiscard]] bool shows(const QString& name) const { return lookUp(name) != nullptr; }
    [[nodiscard]] QString textOf(const QString& id) const { return find<Text>(id).text(); }
    [[nodiscard]] QString imageOf(const QString& id) const { return find<Image>(id).file(); }
    [[nodiscard]] QPointF centerOf(const QString& name) const;

    template <class T = Node>
    [[nodiscard]] T& find(const QString& name) const
    {
        T* node = dynamic_cast<T*>(lookUp(name));
        if (node == nullptr)
            fail("Nothing of that kind on screen is named " + name);
        return *node;
    }

    void savePng(const QString& path) const;

    ManualClock clock;
    RecordingDevice device;

protected:
    /// Closes the window, if there is one, and opens an empty one.
    void newStage(QSize size);
    [[noreturn]] void fail(const QString& message) const;

private:
    [[nodiscard]] Node* lookUp(const QString& name) const;
    void dragSteps(QPointF from, QPointF by);

    std::unique_ptr<Stage> stage_;
};

} // namespace tallyra
