/*
 * Runs a tour as a black panel that slides over the window and shows one step of a table at a
 * time. Each touch on the background calls `avanza`, which takes the next row and passes its parts
 * on in a fixed order: picture, spotlight, texts. Pictures may arrive late, so the current picture
 * and mask are remembered and `pictureReady` puts them in place afterwards. Everything in the
 * panel is placed from the middle of the window, in sizes derived from `unit_` and
 * `pictureScale_`. When the rows run out or the close button is used, the panel slides out and the
 * overlay removes itself.
 */
#include "shell/tutorial.h"

#include "platform/toast.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

constexpr QSizeF screenshotSize{320, 568};
constexpr QSizeF handSize{150, 192};
constexpr Color titleColor{1, 125.0 / 255, 0};
constexpr double textMargin = 6;
constexpr double closeButtonSide = 32;
/// Of the window's height.
constexpr double apronShare = 0.25;
constexpr Millis slideTime = 700ms;

QString maskFor(TutorialStep::Shape shape)
{
    return shape == TutorialStep::Shape::circle ? u"images/tutorial/circleMask3.png"_s
                                                : u"images/tutorial/cuadradaMask3.png"_s;
}

// Windows less than 640 wide get 0.8, and from 640 on 0.7, which leaves a wider margin round the
// picture.
double pictureScaleFor(QSizeF window)
{
    return window.width() / screenshotSize.width() < 2 ? 0.8 : 0.7;
}

/// The width in 320ths, or less in a window that is too low for the whole picture.
double unitFor(QSizeF window)
{
    // A window of 320 by 568 gives min(1, 1.25) = 1 and a picture of 256 by 454.4. One of 800 by
    // 400 gives min(2.5, 1.006), so there the height decides and the picture just fills it.
    return std::min(window.width() / screenshotSize.width(),
                    window.height() / (screenshotSize.height() * pictureScaleFor(window)));
}

} // namespace

// The steps are a span, not a copy, so their table must outlive the tour. `pictureSize_` is
// computed from `pictureScale_` and `unit_`, which have to stay declared before it.
TutorialOverlay::TutorialOverlay(Node& parent, const Options& options)
    : Node(parent, {}), myGlobal_(options.myGlobal), stepsLeft_(options.steps),
      pictureScale_(pictureScaleFor(stage().size())), unit_(unitFor(stage().size())),
      pictureSize_(screenshotSize * unit_ * pictureScale_)
{
    // Made once the panel is in, so that neither the first step, which shows none of them, nor
    // the slide waits for them.
    pictures_ = std::make_unique<TutorialPictures>(
        myGlobal_, unit_ * pictureScale_ * stage().pixelRatio(), slideTime,
        [this](TutorialPicture picture) { pictureReady(picture); });
    add<Rect>({.id = u"tutorialBackdrop"_s,
               .frame = stage().area(),
               .color = colors::black.withAlpha(0.4)})
        .swallowTouches();
    // Has to come before `avanza`, which draws into the panel's content and takes the first row
    // off `stepsLeft_`: the close button is placed with all the rows still there.
    addPanel();
    show();
    avanza();
    showHand();
}

void TutorialOverlay::addPanel()
{
    // Only a panel that ended hidden takes the tour away; the end of the slide-in leaves it.
    const auto removeOnceOut = [this](const Panel& panel) {
        if (panel.completeState() == Panel::State::hidden)
            remove();
    };
    // Black above the window's height, so that the slide-in does not end on a strip of the screen
    // beneath, which the easing would leave in view for a while.
    const double apron = apronShare * stage().height();
    // In a window 800 high the apron is 200 and the panel 1000. The window's part is the lower
    // 800, so its middle lies 100, half the apron, below the panel's own. `content_` is moved by
    // that much, which makes its origin the middle of the window.
    panel_ = &newPanel(*this, {.location = Panel::Location::bottom,
                               .width = stage().width(),
                               .height = stage().height() + apron,
                               .speed = slideTime,
                               .inEasing = QEasingCurve::OutCubic,
                               .outEasing = QEasingCurve::OutCubic,
                               .onComplete = removeOnceOut});
    const QRectF panelArea = panel_->bounds();
    panel_->add<Rect>({.id = u"tutorialApron"_s,
                       .frame = panelArea.adjusted(0, 0, 0, -stage().height()),
                       .color = colors::black});
    content_ = &panel_->addGroup({0, apron / 2});
    content_->add<Rect>({.id = u"tutorialBackground"_s, .frame = area(), .color = colors::black})
        .onRelease([this] { avanza(); });
    closeButton_ = &content_->add<Button>({
        .id = u"tutorialClose"_s,
        .at = closeButtonPlace(),
        .size = square(closeButtonSide * unit_),
        .defaultFile = u"images/cancelNaranja.png"_s,
        .overFile = u"images/cancelNaranja.png"_s,
        .onRelease = [this] { hide(); },
    });
}

void TutorialOverlay::avanza()
{
    // Reached by the touch after the last step, or straight from the constructor when the table is
    // empty.
    if (stepsLeft_.empty()) {
        hide();
        return;
    }
    // The names refer to the row in the table itself, so they stay good when the span moves past
    // it on the next line.
    const auto& [picture, spotlight, texts] = stepsLeft_.front();
    stepsLeft_ = stepsLeft_.subspan(1);

    // The constructor adds the hand after its own call to `avanza`, so it stays through the first
    // step and goes with the first touch.
    hand_.remove();
    if (picture)
        showPicture(*picture);
    // After the picture, because `showPicture` clears the mask and chooses the file that `aim`
    // uses. Before the texts, because the height of the body is measured to the new opening.
    if (spotlight)
        aim(*spotlight);
    stepHasTexts_ = texts.has_value();
    if (texts) {
        const Language& language = myGlobal_.language();
        // With `titleOnly` the list has one item, and `items.value(1)` below then gives an empty
        // body.
        const QStringList items =
            texts->titleOnly ? QStringList(language.text(texts->key)) : language.list(texts->key);
        imprimeTexto(items.value(0), items.value(1), texts->titleOffset, texts->bodyOffset);
    }
}

void TutorialOverlay::showPicture(const TutorialStep::Picture& picture)
{
    // The picture is noted in `shownPicture_` even if it is not made yet, since `pictureReady`
    // recognises it by that. The old mask goes too, so that the former opening is not applied to
    // the new picture.
    picture_.remove();
    shownPicture_ = picture.screen;
    maskFile_ = maskFor(picture.opening);
    mask_.reset();
    placePicture(picture.screen);
}

void TutorialOverlay::placePicture(TutorialPicture picture)
{
    // No image yet means that the step goes on without one, and `pictureReady` calls here again
    // later.
    const QString image = pictures_->imageOf(picture);
    if (image.isEmpty())
        return;
    picture_ =
        content_->add<Image>({.id = u"tutorialPicture"_s, .file = image, .size = pictureSize_});
    // Set already when the picture comes late, as `aim` ran without it. In time, `aim` follows and
    // sets it.
    if (mask_)
        picture_->setMask(*mask_);
    // In a low window an opening reaches the button, and must not hide it.
    closeButton_->toFront();
}

void TutorialOverlay::pictureReady(TutorialPicture picture)
{
    // Skips a picture that the tour has moved past or not reached, and one that is already in
    // place.
    if (picture != shownPicture_ || picture_)
        return;
    // The new node lands on top of the content, so the rest is raised again in order: texts, hand,
    // close button. Texts left from an earlier step stay beneath, just as they do when the picture
    // is there in time.
    placePicture(picture);
    // Late, it still lies under what its step shows with it.
    if (stepHasTexts_ && title_ && body_) {
        title_->toFront();
        body_->toFront();
    }
    if (hand_)
        hand_->toFront();
    closeButton_->toFront();
}

QRectF TutorialOverlay::area() const
{
    QRectF window = stage().area();
    window.moveCenter({});
    return window;
}

QRectF TutorialOverlay::pictureFrame() const
{
    QRectF frame({}, pictureSize_);
    frame.moveCenter({});
    return frame;
}

// With a unit of 1 and a picture scale of 0.8, a mask of 200 by 200 at scale 0.5 opens 80 by 80;
// centred at (0.5, 0.5) it runs from -40 to 40 both ways. What would reach past the picture is cut
// off.
QRectF TutorialOverlay::openingOf(const TutorialStep::Spotlight& spotlight,
                                  const QString& maskFile) const
{
    const QRectF picture = pictureFrame();
    const QSizeF scale = spotlight.scale * unit_ * pictureScale_;
    const QSizeF natural = stage().images().naturalSize(maskFile);
    QRectF opening({}, QSizeF(natural.width() * scale.width(), natural.height() * scale.height()));
    opening.moveCenter(
        picture.topLeft()
        + QPointF(spotlight.center.x() * picture.width(), spotlight.center.y() * picture.height()));
    return opening & picture;
}

/// Where the tour wants its close button, unless one of its openings lies there. Then to the
/// right of the openings, or else above them, as far as the window allows.
QPointF TutorialOverlay::closeButtonPlace() const
{
    std::vector<QRectF> openings;
    QString maskFile;
    for (const TutorialStep& step : stepsLeft_) {
        // A row without a picture keeps the mask of the row before, as `avanza` does. A spotlight
        // ahead of any picture has no mask to measure and is passed over.
        if (step.picture)
            maskFile = maskFor(step.picture->opening);
        if (step.spotlight && !maskFile.isEmpty())
            openings.push_back(openingOf(*step.spotlight, maskFile));
    }

    const QRectF area = this->area();
    const double side = closeButtonSide * unit_;
    const double gap = side / 8;
    // The button with a gap all round. `clear` takes the gap off again for the window's edge,
    // which the button may touch, but keeps it towards the openings.
    const auto reach = [&](QPointF center) {
        return QRectF(center - QPointF(side, side) / 2, square(side))
            .adjusted(-gap, -gap, gap, gap);
    };
    const auto clear = [&](QPointF center) {
        const QRectF button = reach(center);
        return area.contains(button.adjusted(gap, gap, -gap, -gap))
               && std::ranges::none_of(
                   openings, [&](const QRectF& opening) { return opening.intersects(button); });
    };

    const QPointF wanted = area.topLeft() + QPointF(0.9 * area.width(), 0.1 * area.height());
    QPointF right = wanted;
    QPointF up = wanted;
    // Only openings that reach the wanted place push the button away; `clear` then tests the
    // result against them all. In a window 320 wide with a unit of 1, an opening that ends at 128
    // gives x = 128 + 4 + 16 = 148. The button would run to 164, past the edge at 160, so the
    // place above is tried next.
    for (const QRectF& opening : openings) {
        if (opening.intersects(reach(wanted))) {
            right.setX(std::max(right.x(), opening.right() + gap + side / 2));
            up.setY(std::min(up.y(), opening.top() - gap - side / 2));
        }
    }
    for (const QPointF place : {wanted, right, up, QPointF(right.x(), up.y())}) {
        if (clear(place))
            return place;
    }
    // Nothing is free. The button then overlaps an opening and relies on being kept in front of
    // the picture.
    return wanted;
}

void TutorialOverlay::aim(const TutorialStep::Spotlight& spotlight)
{
    const QSizeF scale = spotlight.scale * unit_ * pictureScale_;
    // The centre is measured from the picture's top left corner here, unlike in `openingOf`, which
    // counts from the middle. The mask is kept even without a picture, for `placePicture` to
    // apply.
    mask_ = Image::Mask{.file = maskFile_,
                        .center = {spotlight.center.x() * pictureSize_.width(),
                                   spotlight.center.y() * pictureSize_.height()},
                        .scaleX = scale.width(),
                        .scaleY = scale.height()};
    if (picture_)
        picture_->setMask(*mask_);
}

std::optional<double> TutorialOverlay::openingTop() const
{
    if (!mask_)
        return {};
    const double height = stage().images().naturalSize(mask_->file).height() * mask_->scaleY;
    // Turns the mask's centre back into the content's coordinates. In a picture 454.4 high, a
    // centre at 227.2 is 0 there, and an opening 100 high starts at -50.
    return pictureFrame().top() + mask_->center.y() - height / 2;
}

void TutorialOverlay::showHand()
{
    hand_ = content_->add<Image>({.id = u"tutorialHand"_s,
                                  .file = u"images/tutorial/touchscreenNaranja.png"_s,
                                  .size = handSize * unit_ * pictureScale_});
}

void TutorialOverlay::imprimeTexto(const QString& title, const QString& body, double titleOffset,
                                   double bodyOffset)
{
    title_.remove();
    body_.remove();
    title_ = content_->add<Text>({.id = u"tutorialTitle"_s,
                                  .text = title,
                                  .at = {0, titleOffset * pictureSize_.height()},
                                  .anchor = anchor::top,
                                  .font = myGlobal_.userFont(),
                                  .fontSize = 25 * unit_,
                                  .color = titleColor,
                                  .maxWidth = stage().width() - 2 * textMargin * unit_});
    // Offsets count down from the middle: 0.25 of a picture 454.4 high puts the top at 113.6.
    const double bodyTop = bodyOffset * pictureSize_.height();
    body_ = content_->add<Text>({.id = u"tutorialBody"_s,
                                 .text = body,
                                 .at = {0, bodyTop},
                                 .anchor = anchor::top,
                                 .font = myGlobal_.userFont(),
                                 .fontSize = 16 * unit_,
                                 .color = colors::white,
                                 .wrapWidth = pictureSize_.width(),
                                 .align = Align::center,
                                 .maxHeight = std::min(pictureSize_.width(), roomBelow(bodyTop))});
}

/// How far a text may run from its top: to the opening if that lies below, else to the panel's
/// edge.
double TutorialOverlay::roomBelow(double top) const
{
    // An opening that starts at 100 leaves 60 to a text from 40. One that starts at or above the
    // text sets no limit, and the margin at the window's lower edge does.
    if (const std::optional<double> opening = openingTop(); opening && *opening > top)
        return *opening - top;
    return area().bottom() - textMargin * unit_ - top;
}

void runTutorialIfUpright(MyGlobal& myGlobal, Node& parent)
{
    // Returns before `tutorialSeen`, so the tutorial is still on offer once the window is upright.
    if (myGlobal.stage.isLandscape()) {
        showToast(myGlobal.stage, myGlobal.language().text("deviceVertical"));
        return;
    }
    runTutorial(myGlobal, parent);
    myGlobal.settings().tutorialSeen();
}

} // namespace tallyra
