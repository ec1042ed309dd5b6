#pragma once

#include "platform/style.h"

#include <QCache>
#include <QImage>
#include <QJsonObject>
#include <QPixmap>
#include <QSvgRenderer>

#include <map>
#include <memory>
#include <optional>

namespace tallyra {

/// Finds images by name in the embedded manifest, images/manifest.json, and renders them.
class Images {
public:
    struct Request {
        QString name;
        /// In points.
        QSizeF size;
        /// The part of a sprite sheet, in the sheet's own points; null for all of it.
        QRectF frame;
        /// An icon takes this colour in place of its own; artwork is multiplied by it.
        std::optional<Color> tint;
    };

    Images();

    /// The variant of a bitmap for so many pixels a point: 1, or 2 to 4 for "@2x" to "@4x".
    [[nodiscard]] static int scaleFor(double pixelRatio);

    /// Reports a name that the manifest lacks, which is a fault of the caller's.
    void expect(const QString& name) const;
    [[nodiscard]] QStringList names() const { return manifest_.keys(); }
    [[nodiscard]] QSizeF naturalSize(const QString& name);

    /// Makes a picture drawn at run time an image of that name, at the picture's own pixel ratio,
    /// until it is forgotten.
    void keep(const QString& name, const QImage& picture);
    void forget(const QString& name);

    [[nodiscard]] QPixmap render(const Request& request, double pixelRatio);

    /// Takes what an earlier start rendered from a file, which belongs to one build: a file of
    /// another, or one that is damaged, is ignored. From now until `keepRendered`, what is rendered
    /// is noted for the next start.
    void readKept(const QString& path);
    /// Puts in the file what was rendered since `readKept`, unless the file already holds just
    /// that.
    void keepRendered();

private:
    [[nodiscard]] QJsonObject entry(const QString& name) const;
    [[nodiscard]] QSvgRenderer& drawing(const QJsonObject& source, std::optional<Color> ink);
    void paintIcon(QImage& canvas, const QJsonObject& source, const Request& request);
    void paintArt(QImage& canvas, const QJsonObject& source, const Request& request);

    QJsonObject manifest_;
    std::map<QString, QImage> pictures_;
    std::map<QString, std::unique_ptr<QSvgRenderer>> drawings_;
    QCache<QString, QPixmap> rendered_;
    QString keptPath_;
    std::map<QString, QImage> kept_;
    std::map<QString, QImage> toKeep_;
    bool noting_ = false;
};

} // namespace tallyra
