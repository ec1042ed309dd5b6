#pragma once

#include "platform/image.h"

#include <QStringList>

namespace tallyra {

/// Columns of rows that spin, and snap one row each onto the middle. Both count from 1.
class PickerWheel : public Node {
public:
    static constexpr QSizeF wheelSize{320, 222};

    struct Column {
        QStringList labels;
        double width = 280;
        int startRow = 1;
    };

    struct Options {
        QString id;
        QPointF at;
        QPointF anchor = anchor::top;
        std::vector<Column> columns;
        Font font = systemFont;
        Color fontColor{0.4, 0.4, 0.4, 0.5};
        Color selectedFontColor = colors::black;
        /// Three frames: the background, the overlay and the separator between columns.
        SpriteSheet sheet;
    };

    PickerWheel(Node& parent, const Options& options);

    /// The row on which a column rests, or is about to.
    [[nodiscard]] int selectedRow(int column) const;

private:
    class Drum;

    std::vector<Drum*> drums_;
};

} // namespace tallyra
