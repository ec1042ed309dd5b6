#pragma once

#include "screens/people/peopleList.h"
#include "screens/people/rowSelection.h"

namespace tallyra {

/// The list of the languages that people speak, and the ways to add one and to edit one.
class PersIdiomaManage final : public PeopleList {
public:
    static constexpr const char* sceneName = "persIdiomaManage";
    using PeopleList::PeopleList;

    void create() override;
    /// Removes only its own forms: the settings tab may stay behind it.
    void didShow() override;
    void willHide() override { savePreferences(); }
    /// The list keeps its layout until it is next entered.
    void reCreate() override {}

private:
    [[nodiscard]] double rowHeight(int /*row*/) const override { return rows_.leastHeight; }
    void drawRow(Node& group, int row) override;
    void rowReleased(int row) override;
    [[nodiscard]] bool isSelected(int row) const override { return row == selection_.row(); }

    [[nodiscard]] NavBarButton backOrEditButton() const;
    void editSelected() const;

    std::vector<Idioma> languages_;
    NameRows rows_;
    RowSelection selection_;
};

} // namespace tallyra
