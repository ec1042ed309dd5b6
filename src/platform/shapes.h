#pragma once

#include "platform/node.h"

#include <QPolygonF>

#include <optional>

namespace tallyra {

/// A rectangle, plain or rounded, placed by its frame in the parent.
class Rect : public Node {
public:
    struct Options {
        QString id;
        QRectF frame;
        Color color = colors::clear;
        /// Makes the fill a gradient from `color` at the top to this at the bottom.
        std::optional<Color> gradientTo;
        double radius = 0;
        double strokeWidth = 0;
        Color strokeColor = colors::black;
    };

    Rect(Node& parent, Options options);

    [[nodiscard]] Color color() const { return options_.color; }
    void setColor(Color color);
    [[nodiscard]] QRectF boundingRect() const override;

private:
    void draw(QPainter& painter) override;

    Options options_;
};

/// A straight line. Level and upright ones are drawn on whole pixels.
class Line : public Node {
public:
    struct Options {
        QPointF from;
        QPointF to;
        Color color = colors::black;
        double width = 1;
    };

    Line(Node& parent, const Options& options);

private:
    void draw(QPainter& painter) override;

    Options options_;
};

/// A closed shape through points of the parent.
class Polygon : public Node {
public:
    struct Options {
        QString id;
        QPolygonF points;
        Color color = colors::black;
        double strokeWidth = 0;
        Color strokeColor = colors::black;
    };

    Polygon(Node& parent, Options options);

private:
    void draw(QPainter& painter) override;

    Options options_;
};

} // namespace tallyra
