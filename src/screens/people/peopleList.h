#pragma once

#include "screens/people/nameRows.h"
#include "screens/people/peoplePages.h"
#include "shell/listScreen.h"

namespace tallyra {

/// What the lists of persons, territories and languages share.
class PeopleList : public ListScreen {
public:
    using ListScreen::ListScreen;

protected:
    /// Notes which page the people tab is on, and shows that on the tab bar.
    void enterPage(const PeoplePage& page);
    /// Slides to a form that removes this screen, and slides back to a fresh one.
    template <class Params>
    void openForm(SceneOf<Params> form, std::type_identity_t<Params> params = {},
                  Slide slide = Slide::left) const
    {
        params.opening = {.escena = name(),
                          .slide = slide == Slide::left ? Slide::right : Slide::left,
                          .destroy = true};
        goTo(form, slide, std::move(params));
    }

    [[nodiscard]] double unit() const { return unitFor(workArea().height()); }
    /// Rows for the present size, in the user's font and colours.
    [[nodiscard]] NameRows standardRows() const;
};

} // namespace tallyra
