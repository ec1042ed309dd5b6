#pragma once

#include "shell/listScreen.h"

namespace tallyra {

/// Lists the interface languages, and changes to one after asking in that language.
class SeleccionaLanguage final : public ListScreen {
public:
    static constexpr const char* sceneName = "seleccionaLanguage";
    using ListScreen::ListScreen;

    void create() override;
    void willHide() override { savePreferences(); }

private:
    [[nodiscard]] double unit() const { return unitFor(stage().height()); }
    [[nodiscard]] double rowHeight(int row) const override;
    void drawRow(Node& group, int row) override;
    void rowReleased(int row) override;

    void changeLanguage(const QString& code);
    void backToSettings() const;

    const QString oldLanguage_ = prefs.langInUse;
};

} // namespace tallyra
