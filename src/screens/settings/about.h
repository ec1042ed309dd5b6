#pragma once

#include "shell/screen.h"

namespace tallyra {

/// Presents the app, its makers and its credits, in one black column.
class About final : public Screen {
public:
    static constexpr const char* sceneName = "about";
    using Screen::Screen;

    void create() override;
    /// The settings tab stays behind this screen, as it was left.
    void didShow() override {}

private:
    class Column;

    void addApp(Column& column) const;
    void addMaker(Column& column) const;
    void addAppeal(Column& column) const;
    void addCredits(Column& column) const;

    [[nodiscard]] Action link(const QString& address) const;
    void writeSupportMail() const;
};

} // namespace tallyra
