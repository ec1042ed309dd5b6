#pragma once

#include "platform/node.h"

#include <QStringList>

namespace tallyra {

/// A message with buttons, over everything. It never holds up the code that shows it: its answer
/// comes later, and a second alert stands over the first.
class Alert : public Node {
public:
    struct Options {
        QString title;
        QString message;
        QStringList buttons{QStringLiteral("OK")};
        /// Gets the button's number, from 1.
        std::function<void(int)> onAnswer;
    };

    /// The alert outlasts its owner, but its answer then goes nowhere.
    static Alert& show(Stage& stage, const Owner& owner, Options options);
    [[nodiscard]] static Alert* frontmost(const Stage& stage);

    Alert(Node& parent, Options options);

    [[nodiscard]] const QString& title() const { return options_.title; }
    [[nodiscard]] const QString& message() const { return options_.message; }
    [[nodiscard]] const QStringList& buttons() const { return options_.buttons; }

    /// Enter answers with the last button, Escape with the first.
    void keyPressed(int key);

private:
    void layOut();
    /// Returns the height of the texts.
    double addTexts(Node& group, double width) const;
    void addButtons(Node& card, const QRectF& row);
    void answer(int button);

    Options options_;
    bool ios_;
};

} // namespace tallyra
