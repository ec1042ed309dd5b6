#pragma once

#include "screens/people/addEstudiante.h"
#include "shell/formScreen.h"

namespace tallyra {

/// What the forms of languages and territories share: a name, notes and a help text.
class NameAndNotesForm : public FormScreen {
public:
    using FormScreen::FormScreen;

protected:
    struct Layout {
        QString title;
        NavBarButton leftButton;
        QString nameTitle;
        QString notesTitle;
        QString help;
        std::optional<double> unit;
    };

    /// Stores the trimmed texts, and gives what the full person form is to take up if the form
    /// goes back to it.
    virtual Result<AddEstudiante::Params> store(const QString& name, const QString& notes) = 0;
    virtual void refuseEmptyName() const { showNoticeOf("nombreError"); }

    void drawNameAndNotes(const Layout& layout);
    void fillIn(const QString& name, const QString& notes);

    /// Asks with items 1 and 2 of a text key or, if the record is in use, refuses with 3 and 4.
    void deleteUnlessUsed(const char* key, Result<Deletion> (People::*deletion)(int),
                          Result<bool> (People::*erase)(int));

    /// Of the record being edited.
    int recordId = 0;

private:
    void save() final;
    /// Only the full person form takes up what was stored. Every other screen is built afresh,
    /// and reads it.
    void goBackWith(const AddEstudiante::Params& stored) const;
};

} // namespace tallyra
