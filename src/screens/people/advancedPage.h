#pragma once

#include "screens/people/peopleList.h"

namespace tallyra {

/// A page of the advanced mode. The left end of its bar opens the menu of the pages, and the right
/// end a menu of the page's own actions.
class AdvancedPage : public PeopleList {
public:
    AdvancedPage(MyGlobal& shared, const PeoplePage& page);

    void create() final;

protected:
    using Menu = std::vector<DropDownOption>;

    /// Reads the records, and draws their list or the empty state.
    virtual void drawRecords() = 0;
    /// The action menu's rows for the present selection.
    [[nodiscard]] virtual Menu actions() = 0;

    /// A row titled with an item of `comunes`. Without an action it is dimmed.
    [[nodiscard]] DropDownOption menuRow(int item, const QString& icon, Action action = {}) const;
    [[nodiscard]] NavBarButton pageMenuButton(const QString& icon) const;
    void togglePageMenu() const { pageMenu_->toggle(); }
    /// Brings the list and the action menu in line with the selection.
    void showSelection();

private:
    [[nodiscard]] QString titleOf(const PeoplePage& page) const;
    [[nodiscard]] DropDownOption rowLeadingTo(const PeoplePage& page) const;

    const PeoplePage& page_;
    DropDown* pageMenu_ = nullptr;
    DropDown* actionMenu_ = nullptr;
};

} // namespace tallyra
