#pragma once

#include "platform/node.h"

#include <QTextLayout>

#include <optional>

namespace tallyra {

/// Plain text; never rich text. Its size is that of what it shows.
class Text : public Node {
public:
    /// No glyph is narrower than this share of its size, which bounds what a line can show.
    static constexpr double narrowestGlyph = 0.1;

    struct Options {
        QString id;
        QString text;
        QPointF at;
        QPointF anchor = anchor::center;
        Font font = systemFont;
        /// In points of the content area; fractions count.
        double fontSize = 16;
        Color color = colors::black;
        /// Breaks the text into lines of this width, which becomes the object's width.
        std::optional<double> wrapWidth;
        Align align = Align::left;
        /// Keeps the text on one line of at most this width: it shrinks, and is then elided.
        std::optional<double> maxWidth;
        /// Keeps wrapped text within this height: it shrinks, and then loses its last lines.
        std::optional<double> maxHeight;
        /// The share of its size to which the text may shrink; 1 for not at all. It never shrinks
        /// below `legibleSize`.
        double minScale = 0.65;
        bool embossed = false;
        /// Ends at the ink of its last character, not at the room that the font gives it. Digits
        /// are all as wide, and a 1 has blank room at its right, which would stand between a
        /// number and what follows it.
        bool endsAtInk = false;
        /// Begins at the ink of its first character, for the same reason, when it is left
        /// aligned.
        bool startsAtInk = false;
    };

    /// The smallest size that is still read with ease on a phone. A text shrinks no further to
    /// fit, and loses words instead.
    static constexpr double legibleSize = 9;

    Text(Node& parent, Options options);

    /// The smallest size to which a text with these options may shrink.
    [[nodiscard]] static double smallestSize(const Options& options);

    /// The size that a text with these options would have.
    [[nodiscard]] static QSizeF measure(const Options& options);

    [[nodiscard]] const QString& text() const { return options_.text; }
    [[nodiscard]] const Font& font() const { return options_.font; }
    [[nodiscard]] Color color() const { return options_.color; }
    /// The size it was asked for.
    [[nodiscard]] double askedFontSize() const { return options_.fontSize; }
    /// The size it is drawn at, after any shrinking.
    [[nodiscard]] double fontSize() const { return layout_.fontSize; }
    /// Part of the text does not show, for lack of room.
    [[nodiscard]] bool isCut() const { return layout_.cut; }
    /// The lines that show, as they were broken.
    [[nodiscard]] QStringList lines() const;
    /// The characters laid out: those that show, and a few lines more at most.
    [[nodiscard]] qsizetype laidOutLength() const { return layout_.lines->text().size(); }

    void setText(const QString& text);
    void setColor(Color color);

    [[nodiscard]] QRectF boundingRect() const override;

private:
    /// The lines in one of the layout sizes, and their scale to the size asked for.
    struct Layout {
        std::unique_ptr<QTextLayout> lines;
        int shownLines = 0;
        double fontSize = 0;
        double scale = 1;
        QSizeF size;
        bool cut = false;
    };

    [[nodiscard]] static Layout layOut(const QString& whole, double size, const Options& options);
    [[nodiscard]] static Layout fitWidth(const Options& options, double maxWidth);
    [[nodiscard]] static Layout fitHeight(const Options& options, double room);
    [[nodiscard]] static Layout fit(const Options& options);
    void draw(QPainter& painter) override;

    Options options_;
    Layout layout_;
};

} // namespace tallyra
