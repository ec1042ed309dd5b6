#pragma once

#include <QGraphicsView>

namespace tallyra {

class Stage;

/// Shows a stage and turns the system's input events into its touches. Qt delivers a finger as
/// mouse events, so both take the same road. Only a text input being edited gets Qt's own events.
class Window final : public QGraphicsView {
public:
    Window(Stage& stage, QGraphicsScene& scene);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int /*dx*/, int /*dy*/) override {}

private:
    [[nodiscard]] bool isOverEditor(QPointF position) const;

    Stage& stage_;
    bool editorHasPointer_ = false;
};

} // namespace tallyra
