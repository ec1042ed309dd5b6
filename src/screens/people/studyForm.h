#pragma once

#include "shell/formScreen.h"

namespace tallyra {

/// What the forms that add and edit a study share: the five inputs.
class StudyForm : public FormScreen {
public:
    using FormScreen::FormScreen;

protected:
    /// The screen that opened it is built afresh on the way back, whatever the opening asks.
    [[nodiscard]] bool removesHiddenAlways() const override { return true; }
    void drawStudyForm(const QString& title, NavBarButton leftButton);
    void showPerson(const Persona& person) const;
    /// The person with the typed texts in the five fields, and all others as they were.
    [[nodiscard]] Persona withTypedTexts(Persona person) const;
    void savePreferencesAndGoBack() const;

    /// False when the database refused it, and the user has been told.
    [[nodiscard]] virtual bool store() = 0;

private:
    void save() override;
};

class AddEstudianteSimple final : public StudyForm {
public:
    static constexpr const char* sceneName = "addEstudianteSimple";
    struct Params {
        Opening opening;
    };

    using StudyForm::StudyForm;

    void create() override;
    void didShow() override;

private:
    [[nodiscard]] bool store() override;
};

/// Changes or deletes the person `estId`.
class EditEstudianteSimple final : public StudyForm {
public:
    static constexpr const char* sceneName = "editEstudianteSimple";
    struct Params {
        Opening opening;
        int estId = 0;
    };

    using StudyForm::StudyForm;

    void create() override;
    void didShow() override;

private:
    [[nodiscard]] bool store() override;
    void askToDelete();
    [[nodiscard]] bool deleteStudy() const;

    /// No person has the id 0.
    int estId_ = 0;
};

} // namespace tallyra
