#pragma once

#include "shell/formScreen.h"

namespace tallyra {

/// The sub-forms of the settings tab, which edit the settings that are texts. Each is a screen of
/// its own, below.
class SettingsForm : public FormScreen {
public:
    void create() override;

protected:
    /// What sets one of them apart.
    struct Page;
    static const Page ldcConfig;
    static const Page editEmailData;
    static const Page editSMSData;
    static const Page editWAData;

    SettingsForm(MyGlobal& shared, const Page& page);

private:
    void save() override;
    void addExtraHoursSwitch(FormColumn& column);

    const Page& page_;
};

/// The extra hours category.
class LDCConfig final : public SettingsForm {
public:
    static constexpr const char* sceneName = "LDCConfig";
    explicit LDCConfig(MyGlobal& shared) : SettingsForm(shared, ldcConfig) {}
};

/// The report by e-mail.
class EditEmailData final : public SettingsForm {
public:
    static constexpr const char* sceneName = "editEmailData";
    explicit EditEmailData(MyGlobal& shared) : SettingsForm(shared, editEmailData) {}
};

/// The report by SMS.
class EditSMSData final : public SettingsForm {
public:
    static constexpr const char* sceneName = "editSMSData";
    explicit EditSMSData(MyGlobal& shared) : SettingsForm(shared, editSMSData) {}
};

/// The report by a messaging app.
class EditWAData final : public SettingsForm {
public:
    static constexpr const char* sceneName = "editWAData";
    explicit EditWAData(MyGlobal& shared) : SettingsForm(shared, editWAData) {}
};

} // namespace tallyra
