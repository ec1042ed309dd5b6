/*
 * Declares the add and edit forms of a language, which differ in their left button and in whether
 * a record already exists. Both pass the opening in their Params to takeOpening() once shown.
 * Saving is inherited: the base class checks the name and calls the private store() overrides.
 */
#pragma once

#include "screens/people/nameAndNotesForm.h"

namespace tallyra {

/// What the two forms of a language that people speak share.
class LanguageForm : public NameAndNotesForm {
public:
    using NameAndNotesForm::NameAndNotesForm;

protected:
    void drawLanguageForm(const QString& title, const NavBarButton& leftButton);
};

class PersIdiomaAdd final : public LanguageForm {
public:
    static constexpr const char* sceneName = "persIdiomaAdd";
    struct Params {
        Opening opening;
    };

    using LanguageForm::LanguageForm;

    void create() override;
    void didShow() override { takeOpening(*this); }

private:
    Result<AddEstudiante::Params> store(const QString& name, const QString& notes) override;
};

/// Changes or deletes a language.
class PersIdiomaEdit final : public LanguageForm {
public:
    static constexpr const char* sceneName = "persIdiomaEdit";
    struct Params {
        Opening opening;
        // With 0, store() skips the update but still returns the name.
        int id = 0;
        QString nombreidioma;
        QString notas;
    };

    using LanguageForm::LanguageForm;

    void create() override;
    void willShow() override;
    void didShow() override { takeOpening(*this); }

private:
    Result<AddEstudiante::Params> store(const QString& name, const QString& notes) override;
    // Reflects recordId at the time of the call, so the bar needs a new button when that changes.
    [[nodiscard]] NavBarButton trashButton();
};

} // namespace tallyra
