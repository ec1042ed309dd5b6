/*
 * Declares the two territory forms, which share one drawing method and differ in what they store
 * and in their left button. Adding has to refuse an empty name itself, while editing works on the
 * record that its params describe.
 */
#pragma once

#include "screens/people/nameAndNotesForm.h"

namespace tallyra {

/// What the two forms of a territory share.
class TerritoryForm : public NameAndNotesForm {
public:
    using NameAndNotesForm::NameAndNotesForm;

protected:
    // An empty `unit` is passed through to the name-and-notes form as it is.
    void drawTerritoryForm(const QString& title, const NavBarButton& leftButton,
                           std::optional<double> unit = {});
};

class TerritAdd final : public TerritoryForm {
public:
    static constexpr const char* sceneName = "territAdd";
    struct Params {
        Opening opening;
    };

    using TerritoryForm::TerritoryForm;

    void create() override;
    void didShow() override { takeOpening(*this); }

private:
    Result<AddEstudiante::Params> store(const QString& name, const QString& notes) override;
    void refuseEmptyName() const override;
};

/// Changes or deletes a territory.
class TerritEdit final : public TerritoryForm {
public:
    static constexpr const char* sceneName = "territEdit";
    struct Params {
        // The opener hands over the whole record, id and both texts, so the form shows it without
        // reading the database.
        Opening opening;
        int id = 0;
        QString nombre;
        QString notas;
    };

    using TerritoryForm::TerritoryForm;

    void create() override;
    void willShow() override;
    void didShow() override { takeOpening(*this); }

private:
    Result<AddEstudiante::Params> store(const QString& name, const QString& notes) override;
    void askToDelete();
};

} // namespace tallyra
