#pragma once

#include "core/records.h"
#include "platform/text.h"

namespace tallyra {

/// Measures and draws list rows that have a name on one line, and details in smaller type under it.
struct NameRows {
    static constexpr double sideMargin = 16;

    double rowWidth = 0;
    /// A row grows with its texts, from this height to twice as much.
    double leastHeight = 0;
    /// Between the name and the details.
    double gap = 0;
    Font font;
    double nameSize = 0;
    double detailSize = 0;
    Color nameColor = colors::black;
    Color detailColor = colors::black;

    [[nodiscard]] double heightFor(const Persona& study) const;
    [[nodiscard]] double heightFor(const Territorio& territory) const;

    void draw(Node& row, const Persona& study) const;
    /// The details share the room under the name evenly, and are cut where their share ends.
    void draw(Node& row, const QString& name, const QStringList& details) const;

private:
    [[nodiscard]] double textWidth() const { return rowWidth - 2 * sideMargin; }
    [[nodiscard]] double wrappedHeight(const QString& text, double size) const;
    [[nodiscard]] double heightFor(const QString& name, double detailsHeight) const;
};

} // namespace tallyra
