/*
 * Draws a named picture sharply on the device's pixels, and plays a sheet's frames as an
 * animation. The setters store a value and ask for a repaint; draw later has the stage's images
 * render the file at the size it then covers, and cuts the result through the mask if there is
 * one. A sprite adds a timer that moves it from frame to frame.
 */
#include "platform/image.h"

#include "platform/stage.h"

#include <QPainter>

#include <cmath>

namespace tallyra {

SpriteSheet SpriteSheet::strip(const QString& file, QSizeF frameSize, int count)
{
    SpriteSheet sheet{.file = file};
    // With frames 40 wide, number 3 has i = 2 and starts at x = 80.
    for (int i = 0; i < count; ++i)
        sheet.frames.emplace_back(QPointF(i * frameSize.width(), 0), frameSize);
    return sheet;
}

Image::Image(Node& parent, const Options& options)
    : Node(parent, {.id = options.id, .at = options.at, .anchor = options.anchor}),
      frame_(options.frame), tint_(options.tint), evenAcross_(options.evenAcross)
{
    // Must come before the size is set, as naturalSize below reads file_.
    setFile(options.file);
    setOpacity(options.alpha);
    if (options.size)
        setSize(*options.size);
    else
        setSize(frame_.isNull() ? stage().images().naturalSize(file_) : frame_.size());
}

void Image::setFile(const QString& file)
{
    stage().images().expect(file);
    file_ = file;
    update();
}

void Image::setFrame(const QRectF& frame)
{
    frame_ = frame;
    update();
}

void Image::setTint(std::optional<Color> tint)
{
    tint_ = tint;
    update();
}

void Image::setMask(Mask mask)
{
    stage().images().expect(mask.file);
    mask_ = std::move(mask);
    update();
}

void Image::draw(QPainter& painter)
{
    const QTransform toPixels = painter.deviceTransform();
    const double pixelRatio = painter.device()->devicePixelRatio();
    const bool turned = toPixels.isRotating();

    // Each edge goes to its nearest pixel: the image is sharp, and neighbours meet without a seam.
    const QRectF exact = toPixels.mapRect(bounds());
    // Edges at 10.3 and 30.6 go to 10 and 31, and a neighbour that starts at 30.6 also starts at
    // 31.
    const QRectF pixels(QPointF(exact.topLeft().toPoint()), QPointF(exact.bottomRight().toPoint()));
    if (pixels.isEmpty())
        return;

    // A turned image cannot follow the pixel grid, so it is rendered at its own size. Otherwise 21
    // pixels at a ratio of 2 are passed as 10.5 points, which render turns back into 21.
    QSizeF drawnSize = turned ? size() : pixels.size() / pixelRatio;
    if (evenAcross_)
        drawnSize.setWidth(1);
    QPixmap picture = stage().images().render(
        {.name = file_, .size = drawnSize, .frame = frame_, .tint = tint_}, pixelRatio);
    if (mask_)
        picture = masked(picture, *mask_, pixelRatio);

    painter.setRenderHint(QPainter::SmoothPixmapTransform, turned);
    // The inverse cancels the painter's own transform, so the picture lands on exactly the rounded
    // pixels.
    painter.drawPixmap(turned ? bounds() : toPixels.inverted().mapRect(pixels), picture,
                       picture.rect());
}

QRectF Image::opening() const
{
    if (!mask_)
        return {};
    const QSizeF natural = stage().images().naturalSize(mask_->file);
    QRectF place(0, 0, natural.width() * mask_->scaleX, natural.height() * mask_->scaleY);
    place.moveCenter(mask_->center);
    return place;
}

QPixmap Image::masked(const QPixmap& picture, const Mask& mask, double pixelRatio) const
{
    // A pixel blends all that it covers, so only those wholly inside the opening show, and nothing
    // next to it shows along its edge. They are the picture's own, which fills whole pixels of the
    // window and so may have a few more or fewer than its points.
    const QRectF opened = opening();
    const double toPixelsX = picture.width() / width();
    const double toPixelsY = picture.height() / height();
    // Rounds inwards: edges at 10.2 and 20.7 leave pixels 11 up to 20. The 0.01 absorbs arithmetic
    // error, so that 12.000001 stays 12 and does not lose a pixel.
    const QPoint topLeft(int(std::ceil(opened.left() * toPixelsX - 0.01)),
                         int(std::ceil(opened.top() * toPixelsY - 0.01)));
    const QPoint bottomRight(int(std::floor(opened.right() * toPixelsX + 0.01)),
                             int(std::floor(opened.bottom() * toPixelsY + 0.01)));
    const QSizeF place =
        QSizeF(QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())) / pixelRatio;
    QPixmap result(picture.size());
    result.fill(Qt::transparent);
    if (place.isEmpty())
        return result;
    QPainter painter(&result);
    painter.drawPixmap(topLeft,
                       stage().images().render({.name = mask.file, .size = place}, pixelRatio));
    // The mask has to be drawn first: this mode keeps the picture only in proportion to the alpha
    // already in the result.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawPixmap(0, 0, picture);
    return result;
}

// The sequence must not be empty. The base class reads the options before they are moved into
// options_.
Sprite::Sprite(Node& parent, Options options)
    : Image(parent, {.id = options.id,
                     .file = options.sheet.file,
                     .frame = options.sheet.frame(options.sequence.front()),
                     .at = options.at,
                     .tint = options.tint}),
      options_(std::move(options))
{
    setSize(size() * options_.scale);
}

void Sprite::play()
{
    if (playing_.running())
        return;
    // Four steps in 1000 ms last 250 ms each. A pause leaves step_ alone, so playing goes on from
    // the same frame.
    playing_ = clock().every(*this, options_.time / std::ssize(options_.sequence), [this] {
        step_ = (step_ + 1) % options_.sequence.size();
        setFrame(options_.sheet.frame(options_.sequence[step_]));
    });
}

} // namespace tallyra
