#pragma once

#include "screens/people/advancedPage.h"

namespace tallyra {

/// The advanced mode's page of return visits.
class View4revisitas final : public AdvancedPage {
public:
    static constexpr const char* sceneName = "view4revisitas";
    explicit View4revisitas(MyGlobal& shared) : AdvancedPage(shared, returnVisitsPage) {}

    /// The page keeps its layout until it is next entered.
    void reCreate() override {}

private:
    void drawRecords() override;
    [[nodiscard]] Menu actions() override;
    [[nodiscard]] double rowHeight(int row) const override;
    void drawRow(Node& group, int row) override;
    void rowReleased(int row) override;
    [[nodiscard]] bool isSelected(int row) const override { return row == selectedRow_; }

    /// Its rows scale by their width alone.
    [[nodiscard]] double rowUnit() const { return listWidth_ / 320; }

    std::vector<Persona> visits_;
    double listWidth_ = 0;
    /// 0 for none.
    int selectedRow_ = 0;
};

} // namespace tallyra
