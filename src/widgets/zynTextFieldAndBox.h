#pragma once

#include "widgets/textEntry.h"

namespace tallyra {

/// One line of typed text.
class ZynTextField final : public TextEntry {
public:
    ZynTextField(Node& parent, Options options);

    /// Each gives false, and changes nothing, when the field is of that kind already.
    bool setEditable(std::optional<Color> color = {});
    bool setNotEditable(std::optional<Color> color = {});

private:
    void changeKind(std::optional<Color> color);
    void showText(const QString& text) override;
    void showFittedText() override { showText(fitted(getText())); }
    [[nodiscard]] QString fitted(const QString& text) const;
};

/// Paragraphs of typed text, which scroll within the box.
class ZynTextBox final : public TextEntry {
public:
    ZynTextBox(Node& parent, Options options);

private:
    void tapped();
    void showText(const QString& text) override;
};

inline ZynTextField& zynNewTextField(Node& parent, TextEntry::Options options)
{
    return parent.add<ZynTextField>(std::move(options));
}

inline ZynTextBox& zynNewTextBox(Node& parent, TextEntry::Options options)
{
    return parent.add<ZynTextBox>(std::move(options));
}

} // namespace tallyra
