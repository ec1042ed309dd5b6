#pragma once

#include "screens/people/advancedPage.h"
#include "screens/people/rowSelection.h"

namespace tallyra {

/// The advanced mode's page of territories, in the order in which they were added.
class View4territorios final : public AdvancedPage {
public:
    static constexpr const char* sceneName = "view4territorios";
    explicit View4territorios(MyGlobal& shared) : AdvancedPage(shared, territoriesPage) {}

private:
    void drawRecords() override;
    [[nodiscard]] Menu actions() override;
    [[nodiscard]] double rowHeight(int row) const override;
    void drawRow(Node& group, int row) override;
    void rowReleased(int row) override;
    [[nodiscard]] bool isSelected(int row) const override { return row == selection_.row(); }

    void editSelected() const;

    std::vector<Territorio> territories_;
    NameRows rows_;
    RowSelection selection_;
};

} // namespace tallyra
