#pragma once

#include "platform/button.h"
#include "shell/myGlobal.h"
#include "widgets/dropDown.h"
#include "widgets/navigationBar.h"
#include "widgets/numberKeyboard.h"
#include "widgets/wheels.h"

namespace tallyra {

/// What all screens share: the frame, the way to texts and stored data, and the dialogs. Unless it
/// says otherwise a screen removes the hidden ones once shown, and is drawn anew in a new size.
class Screen : public Scene {
public:
    explicit Screen(MyGlobal& shared);

    void willShow() override;
    void didShow() override { myGlobal.scenes.removeHidden(); }
    /// Removes all that the screen has drawn but its open pickers, and runs `create` again.
    void reCreate() override;

protected:
    struct Frame {
        QString title;
        QString subtitle;
        /// `userFontBold` when not given.
        std::optional<Font> font;
        std::optional<NavBarButton> leftButton;
        std::optional<NavBarButton> rightButton;
        bool shadow = true;
    };

    /// Draws the background and the navigation bar with its shadow, and makes `body`.
    void drawFrame(const Frame& frame);
    [[nodiscard]] static NavBarButton barButton(const QString& icon, Action action);
    [[nodiscard]] NavigationBar& navBar() const { return *navBar_; }
    /// The group to draw in: over the background and under the bar. Menus go into `view`.
    [[nodiscard]] Node& body() const { return *body_; }

    /// A closed menu that hangs from the navigation bar, at its right end unless it is moved.
    [[nodiscard]] DropDown::Options barMenu(std::vector<DropDownOption> rows = {}) const;
    /// Between the navigation bar and the tab bar.
    [[nodiscard]] QRectF workArea() const;
    /// The layout unit: the smaller of the width and a height, in 320ths.
    [[nodiscard]] double unitFor(double height) const;
    /// Fills a rectangle with the 3D look's gradient from a colour down to its shade.
    static void drawShaded(Node& parent, const QRectF& frame, const StoredColor& color);

    [[nodiscard]] const Language& language() const { return myGlobal.language(); }
    [[nodiscard]] QString text(const char* key) const { return language().text(key); }
    [[nodiscard]] QString text(const char* key, int item) const
    {
        return language().text(key, item);
    }

    void goTo(SceneName screen, Slide slide = Slide::none) const
    {
        myGlobal.scenes.goTo(screen, slide);
    }
    /// Hands a screen its own params, which it reads with `paramsOf(*this)`.
    template <class Params>
    void goTo(SceneOf<Params> screen, Slide slide, std::type_identity_t<Params> params) const
    {
        myGlobal.scenes.goTo(screen, slide, std::move(params));
    }

    void showNotice(const QString& title, const QString& message = {}) const;
    /// A notice from items 1 and 2 of a text key.
    void showNoticeOf(const char* key) const;
    /// For a request handed to another app: tells the user, with the text `noAppKey` when no app
    /// took it, and when the device did not say in time that one would.
    [[nodiscard]] Device::Answer noticeUnlessTaken(const char* noAppKey) const;
    /// Asks with the buttons `declineKey` and `si`. Only the second acts.
    void confirm(const QString& title, const QString& message, Action onYes,
                 const char* declineKey = "cancelar") const;

    /// In place of what would be empty. It keeps above `bottom`, or else the tab bar.
    void drawEmptyState(const QString& title, const QString& message = {},
                        std::optional<double> bottom = {}) const;
    /// In place of what could not be read.
    void drawUnreadState(std::optional<double> bottom = {}) const
    {
        drawEmptyState(text("notRead", 1), text("notRead", 2), bottom);
    }

    /// Opens the number keyboard in the user's colours.
    void openKeyboard(const Keypad::Options& value,
                      std::function<void(const NumberKeyboardResult&)> listener) const;
    [[nodiscard]] WheelStyle wheelStyle() const;

    /// Whether a write went through. If not, the user is told why.
    template <class T>
    [[nodiscard]] bool written(const Result<T>& result) const
    {
        if (!result)
            myGlobal.showSaveError(result.failure());
        return bool(result);
    }

    /// Whether a read went through. If not, the user is told why.
    template <class T>
    [[nodiscard]] bool readable(const Result<T>& result) const
    {
        if (!result)
            myGlobal.showReadError(result.failure());
        return bool(result);
    }

    /// What was read or, after telling the user, nothing. Only for showing: never write on the
    /// strength of it.
    template <class T>
    [[nodiscard]] T orEmpty(Result<T> result) const
    {
        return readable(result) ? *std::move(result) : T{};
    }

    /// What was read or, after telling the user, none: then the screen is to say that it could not
    /// read, in place of what it would show. Every screen that uses it is built anew on each visit,
    /// and so reads again.
    template <class T>
    [[nodiscard]] std::optional<T> readForShowing(Result<T> result)
    {
        if (!readable(result)) {
            unread_ = true;
            return std::nullopt;
        }
        return *std::move(result);
    }
    /// Whether a read of the latest build failed.
    [[nodiscard]] bool unread() const { return unread_; }

    /// If this fails the user is told, and the change reaches the file with the next save.
    void savePreferences() const { std::ignore = written(myGlobal.savePreferences()); }

    MyGlobal& myGlobal;
    /// They change through the operations of `myGlobal`.
    const Preferences& prefs;

private:
    NavigationBar* navBar_ = nullptr;
    Node* body_ = nullptr;
    QSizeF builtFor_;
    bool unread_ = false;
};

/// Registers a screen under the name that its class declares, and no other. Further arguments go
/// to its constructor.
template <class T, class... Arguments>
void addScreen(MyGlobal& myGlobal, Arguments... arguments)
{
    static_assert((!std::is_convertible_v<Arguments, SceneName> && ...),
                  "A screen is registered under its own name, and no other.");
    myGlobal.scenes.add<T>([=, &myGlobal] { return std::make_unique<T>(myGlobal, arguments...); });
}

} // namespace tallyra
