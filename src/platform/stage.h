#pragma once

#include "platform/device.h"
#include "platform/images.h"
#include "platform/node.h"
#include "platform/touchRouter.h"

#include <QImage>

#include <memory>
#include <vector>

class QGraphicsScene;

namespace tallyra {

class TextInput;
class Window;

/// The window and all that is drawn in it. One point is one device-independent pixel.
class Stage : public Owner {
public:
    static constexpr QSize startSize{360, 640};
    static constexpr QSize minimumSize{320, 320};

    Stage(Clock& clock, Device& device, const QString& title, QSize size = startSize);
    ~Stage() override;

    /// Shows the window, with the image of that name as its icon.
    void open(const QString& icon);

    [[nodiscard]] Clock& clock() const { return clock_; }
    [[nodiscard]] Device& device() const { return device_; }
    [[nodiscard]] Images& images() { return images_; }
    [[nodiscard]] TouchRouter& touches() { return touches_; }
    [[nodiscard]] QWidget& window() const;

    /// The content area. While the window is being dragged to a new size, it keeps the old one.
    [[nodiscard]] QRectF area() const { return {QPointF(), size_}; }
    [[nodiscard]] QSizeF size() const { return size_; }
    [[nodiscard]] double width() const { return size_.width(); }
    [[nodiscard]] double height() const { return size_.height(); }
    [[nodiscard]] bool isLandscape() const { return width() > height(); }

    /// The texts of the edit menu of the text inputs, in the language of the interface.
    struct EditMenu {
        QString undo = QStringLiteral("Undo");
        QString redo = QStringLiteral("Redo");
        QString cut = QStringLiteral("Cut");
        QString copy = QStringLiteral("Copy");
        QString paste = QStringLiteral("Paste");
        QString remove = QStringLiteral("Delete");
        QString selectAll = QStringLiteral("Select All");
    };
    [[nodiscard]] const EditMenu& editMenu() const { return editMenu_; }
    void setEditMenu(EditMenu texts) { editMenu_ = std::move(texts); }

    /// The look of the controls that are made from now on.
    [[nodiscard]] ControlTheme theme() const { return theme_; }
    void setTheme(ControlTheme theme) { theme_ = theme; }

    /// The layers, from back to front.
    [[nodiscard]] Node& sceneLayer() const { return sceneLayer_; }
    [[nodiscard]] Node& barLayer() const { return barLayer_; }
    [[nodiscard]] Node& overlayLayer() const { return overlayLayer_; }
    [[nodiscard]] Node& alertLayer() const { return alertLayer_; }
    [[nodiscard]] Node& toastLayer() const { return toastLayer_; }
    [[nodiscard]] Node& root() const { return root_; }

    /// Calls an action after each real change of size, for as long as its owner lives.
    void onResize(const Owner& owner, Action action);
    /// Runs an action once the event being handled is over.
    void afterEvent(const Owner& owner, Action action);
    /// Runs an action once the next frame has gone to the display, or before the next touch or
    /// key if that comes first.
    void afterNextFrame(const Owner& owner, Action action);

    [[nodiscard]] TextInput* keyboardFocus() const;
    /// Ends the editing of the input that has the focus, and begins that of the given one.
    void setKeyboardFocus(TextInput* input);
    void releaseKeyboardFocus() { setKeyboardFocus(nullptr); }

    [[nodiscard]] QImage screenshot() const;
    /// What the window shows, drawn at so many pixels a point, whether it is open or not.
    [[nodiscard]] QImage picture(double pixelRatio) const;
    /// Of the screen that the window is on, or would be on.
    [[nodiscard]] double pixelRatio() const;

private:
    friend class Node;
    friend class Window;

    struct Listener {
        Owner::Life owner;
        Action action;
    };

    void discard(Node& node);
    void framePainted();
    void runFrameWaiters();
    void windowResized();
    void adoptWindowSize();

    Clock& clock_;
    Device& device_;
    Images images_;
    QSizeF size_;
    ControlTheme theme_ = ControlTheme::android;
    EditMenu editMenu_;
    std::unique_ptr<QGraphicsScene> scene_;
    Node& root_;
    Node& sceneLayer_;
    Node& barLayer_;
    Node& overlayLayer_;
    Node& alertLayer_;
    Node& toastLayer_;
    TouchRouter touches_;
    std::vector<std::unique_ptr<Node>> discarded_;
    std::vector<Listener> resizeListeners_;
    std::vector<Listener> frameWaiters_;
    Timer resizeSettling_;
    Ref<TextInput> keyboardFocus_;
    std::unique_ptr<Window> window_;
};

} // namespace tallyra
