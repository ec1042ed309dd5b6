/*
 * Turns image names into pixmaps, from embedded drawings and bitmaps listed in a manifest or from
 * pictures handed over at run time. A request is looked up in the memory cache, then among the
 * renderings read from an earlier start's file, and is painted only if both lack it. Between
 * readKept and keepRendered, renderings that are painted or taken from that file are also noted,
 * and keepRendered writes them out for the next start. The cache key ties these steps together,
 * and forget relies on its beginning with the name and a space.
 */
#include "platform/images.h"

#include "files/durableFile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <QJsonDocument>
#include <QPainter>
#include <QPainterPath>

#include <span>

namespace tallyra {
namespace {

using namespace Qt::StringLiterals;

// An entry's cost is its number of pixels, so a picture of 1000 by 1000 takes up half of the
// cache.
constexpr qsizetype cachedPixels = 2'000'000;
/// Far more than a start renders, at any scale. A larger file is not the app's, and is not read.
constexpr qint64 largestKept = qint64(64) << 20;
constexpr double iconSide = 32;

// A missing resource is logged and gives empty bytes.
QByteArray embedded(const QString& path)
{
    QFile file(u":/"_s + path);
    if (!file.open(QIODevice::ReadOnly))
        qCritical("%s is not embedded", qPrintable(path));
    return file.readAll();
}

Color namedColor(const QString& name)
{
    static const std::map<QString, Color> palette{
        {u"orange"_s, {1, 0.48, 0}},     {u"blue"_s, colors::active},
        {u"grey"_s, {0.56, 0.56, 0.58}}, {u"red"_s, {0.92, 0.23, 0.19}},
        {u"white"_s, colors::white},
    };
    const auto found = palette.find(name);
    return found == palette.end() ? colors::black : found->second;
}

/// The best variant of a bitmap that is embedded for a scale.
QString bitmapPath(const QString& path, int scale)
{
    for (; scale > 1; --scale) {
        const QString variant = QString(path).insert(path.lastIndexOf(u'.'), u"@%1x"_s.arg(scale));
        if (QFile::exists(u":/"_s + variant))
            return u":/"_s + variant;
    }
    return u":/"_s + path;
}

void paintBitmap(QImage& canvas, const QString& path, const QRectF& frame)
{
    // The variant goes by the pixels to be covered, so that an enlarged picture is sharp too.
    const double naturalWidth = QImageReader(u":/"_s + path).size().width();
    // A frame 50 points wide on a canvas of 150 pixels needs 3 pixels a point.
    const double pixelsPerPoint = canvas.width() / (frame.isNull() ? naturalWidth : frame.width());
    QImage bitmap(bitmapPath(path, Images::scaleFor(pixelsPerPoint)));
    // Qt takes a ratio from a variant's name, and would draw it that much smaller.
    bitmap.setDevicePixelRatio(1);
    bitmap.convertTo(canvas.format());
    if (!frame.isNull()) {
        // The variant found may be of a lower scale than asked for, so its density is measured. At
        // a density of 2, a frame that starts at x = 50 is cut from pixel 100.
        const double density = bitmap.width() / naturalWidth;
        bitmap = bitmap.copy(QTransform::fromScale(density, density).mapRect(frame).toRect());
    }
    QPainter(&canvas).drawImage(
        0, 0, bitmap.scaled(canvas.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

/// On the leaf of a calendar icon. Drawn here, since text in an SVG would load a font of its own.
void paintNumber(QPainter& painter, const QRectF& icon, int number, Color ink)
{
    constexpr double fontSize = Font::smallLayoutSize;
    QPainterPath digits;
    const QString text = QString::number(number);
    digits.addText(0, 0, systemFont.toQFont(Font::smallLayoutSize, text), text);
    const double scale = 0.54 * icon.height() / fontSize;
    // The steps act on the digits in reverse order: they are centred on the origin, scaled, and
    // then moved to 60% of the way down the icon. The painter keeps this transform, so the number
    // has to be the last thing drawn.
    painter.translate(icon.center().x(), icon.top() + 0.6 * icon.height());
    painter.scale(scale, scale);
    painter.translate(-digits.boundingRect().center());
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline gives the digits the weight of the icon's lines.
    painter.setPen(QPen(ink.toQColor(), 0.04 * fontSize));
    painter.setBrush(ink.toQColor());
    painter.drawPath(digits);
}

void multiply(QImage& canvas, Color tint)
{
    for (int y = 0; y < canvas.height(); ++y) {
        for (QRgb& pixel :
             std::span(reinterpret_cast<QRgb*>(canvas.scanLine(y)), std::size_t(canvas.width()))) {
            // The colours are premultiplied, so they take the tint's alpha as well. With r and a
            // both 0.5, an opaque pixel with red 200 gets red 50 and alpha 127.
            pixel = qRgba(int(qRed(pixel) * tint.r * tint.a), int(qGreen(pixel) * tint.g * tint.a),
                          int(qBlue(pixel) * tint.b * tint.a), int(qAlpha(pixel) * tint.a));
        }
    }
}

// Holds the size in pixels, not points, so requests at different pixel ratios can share a
// rendering. The 1 added to a tint tells a fully transparent one from none, and being 64 bits wide
// it keeps opaque white from wrapping round to 0.
QString cacheKey(const Images::Request& request, QSize pixels)
{
    const QRectF& frame = request.frame;
    return request.name
           + QString::asprintf(" %d %d %g %g %g %g %llx", pixels.width(), pixels.height(),
                               frame.x(), frame.y(), frame.width(), frame.height(),
                               request.tint ? 1ULL + request.tint->toQColor().rgba() : 0ULL);
}

/// What makes a kept rendering stale: our images and manifest, and the Qt that drew them.
QByteArray buildKey()
{
    return QByteArray(TALLYRA_IMAGES_KEY) + ' ' + qVersion();
}

using KeptImages = std::map<QString, QImage>;

QByteArray packed(const KeptImages& images)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const auto& [key, image] : images) {
        out << key << qint32(image.width()) << qint32(image.height()) << qint32(image.format())
            << QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    }
    return bytes;
}

KeptImages unpacked(const QByteArray& bytes)
{
    KeptImages images;
    QDataStream in(bytes);
    while (!in.atEnd()) {
        QString key;
        qint32 width = 0;
        qint32 height = 0;
        qint32 format = 0;
        QByteArray pixels;
        in >> key >> width >> height >> format >> pixels;
        QImage image(width, height, QImage::Format(format));
        // The sizes must agree before the copy, which writes as many bytes as were read. One bad
        // record drops the whole set, and those images are rendered anew.
        if (in.status() != QDataStream::Ok || image.isNull()
            || image.sizeInBytes() != pixels.size())
            return {};
        std::memcpy(image.bits(), pixels.constData(), pixels.size());
        images[key] = std::move(image);
    }
    return images;
}

/// The build's key, the images, and a hash of both that shows a torn or damaged file.
QByteArray fileOf(const KeptImages& images)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << buildKey() << packed(images);
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

KeptImages imagesOf(const QByteArray& file)
{
    const qsizetype hashSize = QCryptographicHash::hashLength(QCryptographicHash::Sha256);
    // The limit matters for a file shorter than a hash, since chopped must not be asked for more
    // than there is.
    const QByteArray bytes = file.chopped(std::min(hashSize, file.size()));
    if (file.size() <= hashSize
        || file.right(hashSize) != QCryptographicHash::hash(bytes, QCryptographicHash::Sha256))
        return {};
    QDataStream in(bytes);
    QByteArray key;
    QByteArray images;
    in >> key >> images;
    // An intact file still counts for nothing if another build wrote it.
    return in.status() == QDataStream::Ok && key == buildKey() ? unpacked(images) : KeptImages{};
}

} // namespace

Images::Images()
    : manifest_(QJsonDocument::fromJson(embedded(u"images/manifest.json"_s)).object()),
      rendered_(cachedPixels)
{
    // An entry with a count stands for that many images, numbered from 1 in place of its "#".
    for (const QString& pattern : manifest_.keys().filter(u"#")) {
        QJsonObject source = manifest_.take(pattern).toObject();
        // An entry "day#" with a count of 3 becomes "day1" to "day3", each with its own "number"
        // for paintIcon to draw. The keys were copied before the loop, so the manifest may change
        // within it.
        for (int number = 1; number <= source["count"_L1].toInt(); ++number) {
            source["number"_L1] = number;
            manifest_[QString(pattern).replace(u'#', QString::number(number))] = source;
        }
    }
}

int Images::scaleFor(double pixelRatio)
{
    // The last step comes early: 2.5 to just under 3.1 gives 3, and from 3.1 on it is 4.
    return pixelRatio >= 3.1 ? 4 : pixelRatio >= 2.5 ? 3 : pixelRatio >= 1.5 ? 2 : 1;
}

void Images::expect(const QString& name) const
{
    if (!manifest_.contains(name) && !pictures_.contains(name))
        qCritical("No image is named \"%s\"", qPrintable(name));
}

// An unknown name is logged and gives an empty object, which naturalSize treats as an icon and
// render leaves as a transparent canvas.
QJsonObject Images::entry(const QString& name) const
{
    expect(name);
    return manifest_[name].toObject();
}

void Images::keep(const QString& name, const QImage& picture)
{
    // Renderings of an earlier picture with this name would otherwise still be found in the cache.
    forget(name);
    pictures_[name] = picture;
}

void Images::forget(const QString& name)
{
    if (pictures_.erase(name) == 0)
        return;
    for (const QString& key : rendered_.keys()) {
        // The space keeps "photo1" from also matching the keys of "photo10".
        if (key.startsWith(name + u' '))
            rendered_.remove(key);
    }
}

QSizeF Images::naturalSize(const QString& name)
{
    if (const auto kept = pictures_.find(name); kept != pictures_.end())
        return kept->second.deviceIndependentSize();
    const QJsonObject source = entry(name);
    if (source.contains("bitmap"_L1))
        return QImageReader(u":/"_s + source["bitmap"_L1].toString()).size();
    return source.contains("art"_L1) ? drawing(source, {}).defaultSize() : square(iconSide);
}

QPixmap Images::render(const Request& request, double pixelRatio)
{
    // Even an empty size gets one pixel, since a canvas without any could not be painted on.
    const QSize pixels = (request.size * pixelRatio).toSize().expandedTo({1, 1});
    const QString key = cacheKey(request, pixels);
    if (const QPixmap* known = rendered_.object(key))
        return *known;
    if (const auto kept = kept_.find(key); kept != kept_.end()) {
        // Noted again, so that an image still in use stays in the next file while one that is no
        // longer requested drops out.
        if (noting_)
            toKeep_[key] = kept->second;
        QPixmap pixmap = QPixmap::fromImage(kept->second);
        // The cache owns the copy and may delete it at once if it costs more than the whole limit,
        // so the local pixmap is returned instead.
        rendered_.insert(key, new QPixmap(pixmap), qsizetype(pixels.width()) * pixels.height());
        return pixmap;
    }

    QImage canvas(pixels, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    const auto kept = pictures_.find(request.name);
    const QJsonObject source = kept == pictures_.end() ? entry(request.name) : QJsonObject();
    if (kept != pictures_.end()) {
        canvas = kept->second.size() == pixels
                     ? kept->second
                     : kept->second.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // With the ratio of a kept picture left in place, a caller that draws by pixels would get
        // it smaller than its pixel size.
        canvas.setDevicePixelRatio(1);
    } else if (source.contains("color"_L1)) {
        // An icon is painted in the tint itself, so it must not go through multiply as well.
        paintIcon(canvas, source, request);
    } else {
        if (source.contains("art"_L1))
            paintArt(canvas, source, request);
        else if (source.contains("bitmap"_L1))
            paintBitmap(canvas, source["bitmap"_L1].toString(), request.frame);
        if (request.tint)
            multiply(canvas, *request.tint);
    }

    // Has to come before the canvas is moved from below.
    if (noting_)
        toKeep_[key] = canvas;
    QPixmap pixmap = QPixmap::fromImage(std::move(canvas));
    rendered_.insert(key, new QPixmap(pixmap), qsizetype(pixels.width()) * pixels.height());
    return pixmap;
}

void Images::readKept(const QString& path)
{
    keptPath_ = path;
    kept_ = imagesOf(readCache(path, largestKept));
    noting_ = true;
}

void Images::keepRendered()
{
    noting_ = false;
    const auto sameImage = [](const auto& a, const auto& b) { return a.first == b.first; };
    // Compares keys, not pixels. Both maps are sorted by key, so walking them side by side is
    // enough.
    const bool unchanged = std::ranges::equal(toKeep_, kept_, sameImage);
    kept_.clear();
    if (keptPath_.isEmpty() || unchanged) {
        toKeep_.clear();
        return;
    }
    // A cache: if this fails, the next start renders again.
    writeCache(keptPath_, fileOf(toKeep_), largestKept);
    toKeep_.clear();
}

// The colour is written into the SVG's text before it is parsed, so each pair of path and colour
// has its own renderer. The name of a colour leaves out its alpha, which paintIcon applies as
// opacity. The reference stays valid, as nothing is removed from drawings_.
QSvgRenderer& Images::drawing(const QJsonObject& source, std::optional<Color> ink)
{
    const QString path = source.contains("icon"_L1)
                             ? u"icons/%1.svg"_s.arg(source["icon"_L1].toString())
                             : source["art"_L1].toString();
    const QString color = ink.value_or(colors::black).toQColor().name();

    auto& renderer = drawings_[path + color];
    if (!renderer) {
        renderer = std::make_unique<QSvgRenderer>(
            embedded(path).replace("currentColor", color.toLatin1()));
    }
    return *renderer;
}

void Images::paintIcon(QImage& canvas, const QJsonObject& source, const Request& request)
{
    const Color ink = request.tint.value_or(namedColor(source["color"_L1].toString()));
    // The margin is a whole number of pixels, which keeps straight edges sharp.
    const int margin = qRound(canvas.width() * source["margin"_L1].toDouble(0.125));
    QPainter painter(&canvas);
    painter.setOpacity(ink.a);
    const QRect box = canvas.rect().adjusted(margin, margin, -margin, -margin);
    drawing(source, ink).render(&painter, box);
    // The painter's opacity already holds the ink's alpha, and passing it on here would apply it
    // twice.
    if (source.contains("number"_L1))
        paintNumber(painter, box, source["number"_L1].toInt(), ink.withAlpha(1));
}

void Images::paintArt(QImage& canvas, const QJsonObject& source, const Request& request)
{
    QSvgRenderer& art = drawing(source, {});
    const QRectF whole(QPointF(), art.defaultSize());
    const QRectF part = request.frame.isNull() ? whole : request.frame;
    QPainter painter(&canvas);
    // For a frame 40 wide at x = 40 on a canvas of 80 pixels, the scale is 2 and the shift brings
    // x = 40 to pixel 0. The whole drawing is rendered, and what lies outside the canvas is cut
    // off.
    painter.scale(canvas.width() / part.width(), canvas.height() / part.height());
    painter.translate(-part.topLeft());
    art.render(&painter, whole);
}

} // namespace tallyra
