#pragma once

#include "screens/people/peopleList.h"

namespace tallyra {

/// The study list: every study by name, and the ways to add one and to edit one.
class View4simple final : public PeopleList {
public:
    static constexpr const char* sceneName = "view4simple";
    explicit View4simple(MyGlobal& shared);

    void create() override;

private:
    [[nodiscard]] double rowHeight(int row) const override;
    void drawRow(Node& group, int row) override;
    void rowReleased(int row) override;
    [[nodiscard]] bool isSelected(int row) const override { return row == cellSelected_; }

    [[nodiscard]] QString title() const;
    [[nodiscard]] NavBarButton editButton();
    void drawStudies();
    void editSelected();

    std::vector<Persona> studies_;
    NameRows rows_;
    /// 0 for none.
    int cellSelected_ = 0;
    int idEstSeleccionado_ = 0;
};

} // namespace tallyra
