#pragma once

#include "platform/button.h"
#include "shell/myGlobal.h"
#include "shell/tutorialPictures.h"
#include "widgets/panel.h"

#include <span>

namespace tallyra {

/// One row of a tour's table. What a row leaves out stays as the step before had it.
struct TutorialStep {
    enum class Shape { circle, square };

    struct Picture {
        TutorialPicture screen;
        Shape opening;
    };

    struct Spotlight {
        /// Of the mask's own size.
        QSizeF scale;
        /// In shares of the picture, from its top left corner.
        QPointF center;
    };

    struct Texts {
        const char* key;
        /// The top edges, in picture heights below the middle of the screen.
        double titleOffset;
        double bodyOffset;
        /// The key holds a single text instead of a title and a body.
        bool titleOnly = false;
    };

    std::optional<Picture> picture;
    std::optional<Spotlight> spotlight;
    std::optional<Texts> texts;
};

/// A guided tour over the whole window: pictures of the screens, seen through a spotlight, with
/// an explanation. Each touch shows the next step. It removes itself once it has slid out.
///
/// The pictures are taken as the tour begins, one while the app is idle. A step whose picture is
/// not made yet shows it once it is.
class TutorialOverlay final : public Node {
public:
    struct Options {
        const MyGlobal& myGlobal;
        std::span<const TutorialStep> steps;
    };

    TutorialOverlay(Node& parent, const Options& options);

    [[nodiscard]] const TutorialPictures& pictures() const { return *pictures_; }

    void show() { panel_->show(); }
    void hide() { panel_->hide(); }

private:
    void addPanel();
    /// Shows the next step, or slides the tour out after the last.
    void avanza();
    void showPicture(const TutorialStep::Picture& picture);
    void placePicture(TutorialPicture picture);
    void pictureReady(TutorialPicture picture);
    void aim(const TutorialStep::Spotlight& spotlight);
    void showHand();
    /// Replaces the title and the body, placed as `TutorialStep::Texts` says.
    void imprimeTexto(const QString& title, const QString& body, double titleOffset,
                      double bodyOffset);
    [[nodiscard]] double roomBelow(double top) const;
    /// The window, in the coordinates of what the panel shows.
    [[nodiscard]] QRectF area() const;
    [[nodiscard]] QRectF pictureFrame() const;
    /// The part of the picture that a spotlight would show.
    /// Of the current step's opening, in the coordinates of what the panel shows.
    [[nodiscard]] std::optional<double> openingTop() const;
    [[nodiscard]] QRectF openingOf(const TutorialStep::Spotlight& spotlight,
                                   const QString& maskFile) const;
    [[nodiscard]] QPointF closeButtonPlace() const;

    const MyGlobal& myGlobal_;
    std::span<const TutorialStep> stepsLeft_;
    double pictureScale_;
    double unit_;
    QSizeF pictureSize_;
    QString maskFile_;
    std::optional<TutorialPicture> shownPicture_;
    std::optional<Image::Mask> mask_;
    /// Whether the texts on screen came with the step shown.
    bool stepHasTexts_ = false;
    std::unique_ptr<TutorialPictures> pictures_;
    Panel* panel_ = nullptr;
    Node* content_ = nullptr;
    Button* closeButton_ = nullptr;
    Ref<Image> picture_;
    Ref<Image> hand_;
    Ref<Text> title_;
    Ref<Text> body_;
};

/// Start a tour in a screen's `overlay`, so that it ends when that screen is rebuilt.
TutorialOverlay& runTutorial(const MyGlobal& myGlobal, Node& parent);
TutorialOverlay& runNews(const MyGlobal& myGlobal, Node& parent);

/// Runs the tutorial and ends the offer of it or, in a window on its side, only asks the user to
/// turn it. The caller saves the preferences.
void runTutorialIfUpright(MyGlobal& myGlobal, Node& parent);

} // namespace tallyra
