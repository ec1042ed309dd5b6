#pragma once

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

    /// Stores the trimmed texts, and gives the params to go back with.
    virtual Result<SceneParams> store(const QString& name, const QString& notes) = 0;
    virtual void refuseEmptyName() const { showNoticeOf("nombreError"); }

    void drawNameAndNotes(const Layout& layout);
    void fillIn(const QString& name, const QString& notes);

    /// Asks with items 1 and 2 of a text key or, if the record is in use, refuses with 3 and 4.
    void deleteUnlessUsed(const char* key, Result<Deletion> (People::*deletion)(int),
                          Result<bool> (People::*erase)(int));

    /// Leaves the input in `myGlobal`, where a showing without params takes it up again.
    void putInputAside();
    void takeInputUp();

    /// Of the record being edited.
    int recordId = 0;

private:
    void save() final;
};

} // namespace tallyra
