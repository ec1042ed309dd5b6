/*
 * Computes the height of list rows and draws their texts. The heightFor() overloads for records
 * estimate the room for the details and pass it to the private one, which adds the name and gaps
 * and limits the result. draw() does not measure again: it divides whatever height the row was
 * given, so both sides must use the same fonts, sizes and gap.
 */
#include "screens/people/nameRows.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

QString progressOf(const Persona& study)
{
    // The separator is left out only if both texts are empty.
    if (study.estudiapublicacion.isEmpty() && study.estudioseguiren.isEmpty())
        return {};
    return study.estudiapublicacion + u" - "_s + study.estudioseguiren;
}

} // namespace

double NameRows::heightFor(const Persona& study) const
{
    // Room for three lines is reserved whatever the details say, with the height of an empty text
    // standing for one line. Only a long name makes these rows differ in height.
    constexpr int detailLines = 3;
    return heightFor(study.nombre, detailLines * wrappedHeight({}, detailSize));
}

double NameRows::heightFor(const Territorio& territory) const
{
    return heightFor(territory.nombre, wrappedHeight(territory.notas, detailSize));
}

double NameRows::heightFor(const QString& name, double detailsHeight) const
{
    // With a least height of 60 and a gap of 10, a name of 20 and details of 15 need 55 and get
    // 60, while details of 90 need 130 and get 120.
    return std::clamp(wrappedHeight(name, nameSize) + detailsHeight + 2 * gap, leastHeight,
                      2 * leastHeight);
}

double NameRows::wrappedHeight(const QString& text, double size) const
{
    // No row grows beyond twice its least height, so no more of the text is laid out.
    return Text::measure({.text = text,
                          .font = font,
                          .fontSize = size,
                          .wrapWidth = textWidth(),
                          .maxHeight = 2 * leastHeight,
                          .minScale = 1})
        .height();
}

void NameRows::draw(Node& row, const Persona& study) const
{
    draw(row, study.nombre, {study.datospersona, progressOf(study)});
}

void NameRows::draw(Node& row, const QString& name, const QStringList& details) const
{
    // The name sits in the middle of its line and the gap, clear of the row above.
    const Text& nameLine = row.add<Text>({.id = u"name"_s,
                                          .text = name,
                                          .at = {sideMargin, gap / 2},
                                          .anchor = anchor::topLeft,
                                          .font = font,
                                          .fontSize = nameSize,
                                          .color = nameColor,
                                          .maxWidth = textWidth()});

    // With a gap of 10, a name 20 high spans 5 to 25 and the details start at 30. In a row of 60,
    // two details then get 15 each, at 30 and 45.
    double top = nameLine.height() + gap;
    const double share = (row.height() - top) / double(details.size());
    for (const QString& detail : details) {
        row.add<Text>({.text = detail,
                       .at = {sideMargin, top},
                       .anchor = anchor::topLeft,
                       .font = font,
                       .fontSize = detailSize,
                       .color = detailColor,
                       .wrapWidth = textWidth(),
                       .maxHeight = share,
                       .minScale = 1});
        top += share;
    }
}

} // namespace tallyra
