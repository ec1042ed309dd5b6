#pragma once

#include "shell/formColumn.h"
#include "shell/screen.h"
#include "widgets/zynFormScrollInput.h"

namespace tallyra {

/// A screen around one scrolling form, with done at the right of its bar. Its `create` calls
/// `drawFormFrame`, fills a `newColumn` and hands that to `drawForm`. A form that takes params
/// begins them with an `Opening`, and reads it with `takeOpening` once shown.
class FormScreen : public Screen {
public:
    /// Where `goBack` leads.
    struct WayBack {
        SceneName escena;
        Slide slide = Slide::up;
    };

    /// What a form is opened with.
    struct Opening {
        /// The screen to go back to. Without one, the form keeps the way back it had.
        SceneName escena;
        Slide slide = Slide::up;
        /// Remove the hidden screens once shown.
        bool destroy = false;
    };

    using Screen::Screen;

    /// Removes the hidden screens only if the params ask, or the form always does, and then in
    /// `takeOpening`.
    void didShow() override {}
    /// Keeps what was typed and switched, and the place to which the form was scrolled.
    void reCreate() override;

protected:
    /// Takes the opening of the latest showing's params, if any came, and removes the hidden
    /// screens if it asks or the form always does.
    template <class Self>
    void takeOpening(const Self& self)
    {
        const auto* given = paramsOf(self);
        takeOpening(given != nullptr ? given->opening : Opening{});
    }
    void takeOpening(const Opening& opening);
    /// Whether the form removes the hidden screens once shown, whatever its opening asks.
    [[nodiscard]] virtual bool removesHiddenAlways() const { return false; }

    /// The done button. The keyboard focus has been released, so the texts are complete.
    virtual void save() = 0;

    void drawFormFrame(const QString& title, NavBarButton leftButton);
    /// Each releases the keyboard focus before it acts.
    [[nodiscard]] NavBarButton cancelButton(Action action) const;
    [[nodiscard]] NavBarButton deleteButton(Action action) const;

    /// In `userFont` and the screen's own layout unit unless others are given.
    [[nodiscard]] FormColumn newColumn(const std::optional<Font>& font = {},
                                       std::optional<double> unit = {}) const;
    /// The form scrolls over `formHeight`, but always to its last item and never to an empty view.
    void drawForm(const FormColumn& column, double formHeight);
    [[nodiscard]] ZynFormScrollInput& form() const { return *form_; }
    [[nodiscard]] double unit() const { return unitFor(workArea().height()); }

    /// The text of an input, as it stands and without the white space around it.
    [[nodiscard]] QString typed(const QString& id) const;
    [[nodiscard]] QString trimmed(const QString& id) const;
    [[nodiscard]] bool isOn(const QString& id) const;

    /// Whether a trimmed name has been given. If not, the user is told.
    [[nodiscard]] bool hasName(const QString& name) const;
    /// Asks before a delete. If `erase` then gives true, goes back.
    void confirmDelete(const QString& title, const QString& message, std::function<bool()> erase);

    void goBack() const { goTo(wayBack.escena, wayBack.slide); }

    WayBack wayBack;

private:
    [[nodiscard]] NavBarButton formButton(const QString& icon, Action action) const;
    [[nodiscard]] Color titleColor() const;

    ZynFormScrollInput* form_ = nullptr;
};

} // namespace tallyra
