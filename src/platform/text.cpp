/*
 * Lays out plain text, shrinks or cuts it to the room its options give, and paints the result. All
 * paths end in layOut(), which sets the lines at one of two fixed pixel sizes and keeps a scale to
 * the wanted size, so line positions are in layout units while Layout::size is in the node's.
 * fit() chooses between fitWidth(), fitHeight() and a plain layOut(); the first two may lay out
 * several times at falling sizes. The object keeps the last Layout for draw(), lines() and
 * boundingRect(), so a new text must be fitted again and the node resized.
 */
#include "platform/text.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>

namespace tallyra {
namespace {

using namespace Qt::StringLiterals;

/// Every script gets the same line, so that a borrowed glyph does not move its neighbours.
constexpr double lineHeight = 1.172;
constexpr double baseline = 0.928;

double alignedShare(Align align)
{
    return align == Align::left ? 0 : align == Align::center ? 0.5 : 1;
}

QString withLineBreaksAs(QString text, QChar replacement)
{
    return text.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', replacement);
}

/// The blank room before the ink of a line's first character and after that of its last.
std::pair<double, double> roomsBesideInk(const QTextLine& line)
{
    const double start = line.x();
    const double end = line.x() + line.naturalTextWidth();
    // These begin the wrong way round, so that a line without ink, such as one of spaces, leaves
    // them crossed and is told apart below.
    double inkStart = end;
    double inkEnd = start;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF ink = run.rawFont().pathForGlyph(glyphs[i]).boundingRect();
            if (!ink.isEmpty()) {
                inkStart = std::min(inkStart, positions[i].x() + ink.left());
                inkEnd = std::max(inkEnd, positions[i].x() + ink.right());
            }
        }
    }
    if (inkStart > inkEnd)
        return {0, 0};
    return {std::max(inkStart - start, 0.0), std::max(end - inkEnd, 0.0)};
}

/// Lines, each as wide as a screen, that a text without a height to keep within may have.
constexpr double mostLines = 100;
constexpr double widestLine = 4000;

/// Without a width to keep within, lines end only at breaks, and are few.
constexpr double fewLines = 4;

/// The lines that can show with these options.
int linesShown(const Text::Options& options)
{
    if (!options.wrapWidth)
        return options.maxWidth ? 1 : int(mostLines);
    if (!options.maxHeight)
        return int(mostLines);
    const double smallest = std::max(options.fontSize * std::min(options.minScale, 1.0), 0.1);
    return int(std::max(*options.maxHeight, 0.0) / (lineHeight * smallest)) + 2;
}

/// The part of a text that can show with these options. Laying out the rest would cost time in
/// proportion to its length, and more for a long run without a break, for nothing that is seen.
QString visiblePart(const QString& text, const Text::Options& options)
{
    const double smallest = std::max(options.fontSize * std::min(options.minScale, 1.0), 0.1);
    const double lineWidth = options.wrapWidth.value_or(options.maxWidth.value_or(widestLine));
    const double perLine = std::max(lineWidth, 0.0) / (Text::narrowestGlyph * smallest) + 1;
    // Each line may also end in a break of two characters.
    const double lines = options.wrapWidth || options.maxWidth ? linesShown(options) : fewLines;
    // For a maxWidth of 200 at size 16 and a minScale of 0.65 this is 200 / 1.04 + 3, so a text
    // longer than 195 characters is cut there. The value is at least 3, which keeps the index
    // below in range.
    const double length = lines * (perLine + 2);
    if (double(text.size()) <= length)
        return text;
    auto cut = qsizetype(length);
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

} // namespace

// The layout is fitted from the moved options, so options_ must stay declared ahead of layout_.
Text::Text(Node& parent, Options options)
    : Node(parent, {.id = options.id, .at = options.at, .anchor = options.anchor}),
      options_(std::move(options)), layout_(fit(options_))
{
    setSize(layout_.size);
}

QSizeF Text::measure(const Options& options)
{
    return fit(options).size;
}

double Text::smallestSize(const Options& options)
{
    // With a minScale of 0.65, size 16 may go down to 10.4, and size 12 to 9 rather than 7.8; a
    // size of 8 is below legibleSize already and does not shrink.
    return std::max(options.fontSize * options.minScale, std::min(options.fontSize, legibleSize));
}

void Text::setText(const QString& text)
{
    if (text == options_.text)
        return;
    // Must come before layout_ changes, as boundingRect() depends on its font size and the scene
    // has to know the old area.
    prepareGeometryChange();
    options_.text = text;
    layout_ = fit(options_);
    setSize(layout_.size);
}

void Text::setColor(Color color)
{
    options_.color = color;
    update();
}

QStringList Text::lines() const
{
    const QString laidOut = layout_.lines->text();
    QStringList shown;
    for (int i = 0; i < layout_.shownLines; ++i) {
        const QTextLine line = layout_.lines->lineAt(i);
        shown << laidOut.mid(line.textStart(), line.textLength());
    }
    return shown;
}

Text::Layout Text::layOut(const QString& whole, double size, const Options& options)
{
    const QString text = visiblePart(whole, options);
    const int pixels = size < 28 ? Font::smallLayoutSize : Font::largeLayoutSize;
    Layout layout{.fontSize = size, .scale = std::max(size, 1.0) / pixels};
    layout.lines = std::make_unique<QTextLayout>(withLineBreaksAs(text, QChar::LineSeparator),
                                                 options.font.toQFont(pixels, text));
    QTextLayout& lines = *layout.lines;

    QTextOption breaking(Qt::AlignLeft | Qt::AlignAbsolute);
    breaking.setWrapMode(options.wrapWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                           : QTextOption::NoWrap);
    breaking.setUseDesignMetrics(true);
    lines.setTextOption(breaking);
    lines.setCacheEnabled(true);

    // In layout units from here on; without a wrap width it starts at 0 and grows to the widest
    // line.
    double width = options.wrapWidth.value_or(0) / layout.scale;
    const int most = linesShown(options);
    bool more = false;
    lines.beginLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(options.wrapWidth ? std::max(width, 1.0) : 1e6);
        if (!options.wrapWidth)
            width = std::max(width, line.naturalTextWidth());
        more = line.textStart() + line.textLength() < text.size();
        if (lines.lineCount() == most)
            break;
    }
    lines.endLayout();

    double blankStart = 0;
    if ((options.endsAtInk || options.startsAtInk) && !options.wrapWidth
        && lines.lineCount() == 1) {
        const auto [before, after] = roomsBesideInk(lines.lineAt(0));
        blankStart = options.startsAtInk ? before : 0;
        width -= blankStart + (options.endsAtInk ? after : 0);
    }

    layout.shownLines = lines.lineCount();
    for (int i = 0; i < layout.shownLines; ++i) {
        QTextLine line = lines.lineAt(i);
        // The alignment decides how much of the spare width goes before the line. The baseline is
        // put at a fixed height whatever ascent the line's fonts have, so lines with borrowed
        // glyphs keep their distance.
        line.setPosition(
            {(width - line.naturalTextWidth()) * alignedShare(options.align) - blankStart,
             (i * lineHeight + baseline) * pixels - line.ascent()});
    }
    layout.size = {width * layout.scale, std::max(layout.shownLines, 1) * lineHeight * size};
    layout.cut = more || text.size() < whole.size();
    return layout;
}

Text::Layout Text::fitWidth(const Options& options, double maxWidth)
{
    const double room = std::max(maxWidth, 0.0);
    const QString shown = visiblePart(options.text, options);
    const QString line = withLineBreaksAs(shown, u' ');
    const auto cutIf = [&](Layout layout, bool cut) {
        // layOut() is given a text that was shortened here already and cannot tell, so the cut is
        // judged against the full text.
        layout.cut = cut || shown.size() < options.text.size();
        return layout;
    };
    Layout layout = layOut(line, options.fontSize, options);
    if (layout.size.width() <= room)
        return cutIf(std::move(layout), false);

    // A little under the exact share, since widths do not scale quite evenly.
    const double share = 0.99 * room / layout.size.width();
    // In a room of 100, a width of 120 at size 16 gives a share of 0.825 and a size of 13.2.
    layout = layOut(line, std::max(options.fontSize * share, smallestSize(options)), options);
    if (layout.size.width() <= room)
        return cutIf(std::move(layout), false);

    const QFontMetricsF metrics(layout.lines->font());
    return cutIf(layOut(metrics.elidedText(line, Qt::ElideRight, room / layout.scale),
                        layout.fontSize, options),
                 true);
}

Text::Layout Text::fitHeight(const Options& options, double room)
{
    const double smallest = smallestSize(options);
    Layout layout = layOut(options.text, options.fontSize, options);
    // Lines break anew at each size, so the height cannot be worked out ahead; the size falls by 5
    // percent a time, 16, 15.2, 14.44, and stops at the smallest.
    while (layout.size.height() > room && layout.fontSize > smallest)
        layout = layOut(options.text, std::max(layout.fontSize * 0.95, smallest), options);

    if (layout.size.height() > room) {
        const double line = lineHeight * layout.fontSize;
        // A line whose descenders just reach over the edge is still worth showing.
        layout.shownLines = std::clamp(int(room / line + 0.15), 0, layout.shownLines);
        layout.cut = layout.cut || layout.shownLines < layout.lines->lineCount();
        layout.size.setHeight(layout.shownLines * line);
    }
    return layout;
}

Text::Layout Text::fit(const Options& options)
{
    if (options.maxWidth)
        return fitWidth(options, *options.maxWidth);
    if (options.maxHeight)
        return fitHeight(options, *options.maxHeight);
    return layOut(options.text, options.fontSize, options);
}

QRectF Text::boundingRect() const
{
    // Accents and borrowed glyphs reach beyond the line.
    const double overhang = layout_.fontSize / 4;
    return bounds().adjusted(-overhang, -overhang, overhang, overhang);
}

void Text::draw(QPainter& painter)
{
    painter.translate(bounds().topLeft());
    painter.scale(layout_.scale, layout_.scale);
    const auto drawLines = [&](Color color, double dy) {
        painter.setPen(color.toQColor());
        for (int i = 0; i < layout_.shownLines; ++i)
            layout_.lines->lineAt(i).draw(&painter, {0, dy});
    };
    // A light copy one layout unit below and a dark one as far above are painted first, so that
    // the text itself covers all but their edges.
    if (options_.embossed) {
        drawLines(colors::white.withAlpha(0.3 * options_.color.a), 1);
        drawLines(colors::black.withAlpha(0.2 * options_.color.a), -1);
    }
    drawLines(options_.color, 0);
}

} // namespace tallyra
