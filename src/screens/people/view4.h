#pragma once

#include "shell/sceneNames.h"
#include "shell/screen.h"

namespace tallyra {

/// The people tab. It shows nothing itself, and passes on to the study list or to a page of the
/// advanced mode.
class View4 final : public Screen {
public:
    static constexpr const char* sceneName = PeopleTab::sceneName;
    using Screen::Screen;

    void didShow() override;
};

} // namespace tallyra
