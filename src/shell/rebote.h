#pragma once

#include "shell/screen.h"

namespace tallyra {

/// The relay screen. It shows nothing: it removes the hidden screens and goes on to the one named
/// in `escena`, which is therefore built afresh.
class Rebote final : public Screen {
public:
    static constexpr const char* sceneName = "rebote";
    struct Params {
        /// Without params, the day screen.
        SceneName escena;
        /// Keep the hidden screens.
        bool noDestroy = false;
    };

    using Screen::Screen;

    void didShow() override;
    void reCreate() override {}
};

/// Registered at start-up.
inline constexpr auto reboteScene = SceneName::of<Rebote>();

} // namespace tallyra
