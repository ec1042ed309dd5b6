#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <future>
#include <latch>

namespace tallyra {

/// Red, green, blue and alpha, each from 0 to 1.
struct Color {
    constexpr Color(double red, double green, double blue, double alpha = 1)
        : r(red), g(green), b(blue), a(alpha)
    {}

    /// Takes any colour that can give its four channels, such as a stored one.
    template <class Other>
    constexpr Color(const Other& other) requires requires
    {
        other.channels();
    } : Color(std::make_from_tuple<Color>(other.channels())) {}

    [[nodiscard]] constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] QColor toQColor() const;
    bool operator==(const Color&) const = default;

    double r;
    double g;
    double b;
    double a;
};

namespace colors {
inline constexpr Color black{0, 0, 0};
inline constexpr Color white{1, 1, 1};
inline constexpr Color clear{0, 0, 0, 0};
/// The light grey of bars and menus.
inline constexpr Color bar{247 / 255.0, 247 / 255.0, 247 / 255.0};
/// What the ready-made controls use for "on" and "selected".
inline constexpr Color active{0, 0.42, 1};
inline constexpr Color inactive{0.45, 0.45, 0.47};
} // namespace colors

/// A typeface. Without a name, or with one that the device lacks, it is the system's.
struct Font {
    /// Each pixel size of a font is costly to load, so text is laid out in one of these two and
    /// scaled from its outlines as it is drawn. That also gives fractional sizes.
    static constexpr int smallLayoutSize = 20;
    static constexpr int largeLayoutSize = 48;

    QString name;
    bool bold = false;

    [[nodiscard]] QFont toQFont(int pixelSize) const;
    /// The same for one known text. For a Latin one it leaves out the fallbacks, which are slow to
    /// look up.
    [[nodiscard]] QFont toQFont(int pixelSize, QStringView text) const;
    bool operator==(const Font&) const = default;
};

inline const Font systemFont{};
inline const Font systemFontBold{.bold = true};

/// Loads the system's fonts on a thread of its own, which the first text would otherwise wait for:
/// fontconfig reads its configuration and every font's record, which needs no Qt and so starts
/// before the application is made, and Qt fills its database once `applicationMade` is counted
/// down. A text laid out before fontconfig is done would have it read everything again, so the
/// first one waits for what this gives.
[[nodiscard]] std::shared_future<void> preloadFonts(std::latch& applicationMade);

/// The point of an object that lies on its position, as shares of its width and height.
namespace anchor {
inline constexpr QPointF topLeft{0, 0};
inline constexpr QPointF top{0.5, 0};
inline constexpr QPointF topRight{1, 0};
inline constexpr QPointF left{0, 0.5};
inline constexpr QPointF center{0.5, 0.5};
inline constexpr QPointF right{1, 0.5};
inline constexpr QPointF bottomLeft{0, 1};
inline constexpr QPointF bottom{0.5, 1};
inline constexpr QPointF bottomRight{1, 1};
} // namespace anchor

enum class Align { left, center, right };

/// The look of the ready-made controls.
enum class ControlTheme { android, ios };

[[nodiscard]] constexpr QSizeF square(double side)
{
    return {side, side};
}

} // namespace tallyra
