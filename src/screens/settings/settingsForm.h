#pragma once

#include "shell/formScreen.h"

namespace tallyra {

/// The sub-forms of the settings tab, which edit the settings that are texts.
class SettingsForm final : public FormScreen {
public:
    /// What sets one of them apart.
    struct Page;
    static const Page ldcConfig;
    static const Page editEmailData;
    static const Page editSMSData;
    static const Page editWAData;

    SettingsForm(MyGlobal& shared, const Page* page);

    void create() override;

private:
    void save() override;
    void addExtraHoursSwitch(FormColumn& column);

    const Page& page_;
};

} // namespace tallyra
