#pragma once

#include "core/database.h"
#include "core/language.h"
#include "core/preferencesFile.h"

#include <latch>
#include <thread>

namespace tallyra {

/// All that the app keeps in its documents folder: the database and the preferences.
class Store : public Database {
public:
    explicit Store(const QString& folder);

    /// Loads or makes both files, and brings them up to date and into agreement. It fails, with
    /// nothing changed, when the database cannot be opened or migrated, and when either file may
    /// not be read. The preferences are loaded
    /// either way; saving them is left to the caller.
    Result<> open(const QString& deviceLanguage);

    Result<> savePreferences() { return file_.save(prefs); }
    /// Told of each link in place of either file that is set aside.
    void onLinkSetAside(const std::function<void(const SetAsideLink&)>& tell)
    {
        file_.onLinkSetAside(tell);
        Database::onLinkSetAside(tell);
    }
    /// Told once of each preferences file that could not be understood, when it is set aside.
    void onPreferencesSetAside(const std::function<void(const SetAsidePreferences&)>& tell)
    {
        file_.onDamagedSetAside(tell);
    }

    /// Changes the database and the preferences as one. The new preferences are staged first, and
    /// count from the moment that the database has committed; `open` finishes or drops a change
    /// that was cut short. It serves the two changes that `open` can recognise: a day's save and a
    /// closing. When it fails, it saves the preferences as they are, so that a caller need not
    /// save them before. When the database has committed but the staged preferences cannot take
    /// the file's place, the change stands and the failure is given all the same.
    Result<> commit(const Preferences& next, const std::function<bool()>& writeDatabase);

    [[nodiscard]] const Language& language() const { return lang[prefs.langInUse]; }
    [[nodiscard]] const QString& databasePath() const { return databasePath_; }
    /// Whether `open` brought the database up from an older version.
    [[nodiscard]] bool migrated() const { return migrated_; }

    Preferences prefs = Preferences::firstRun();
    Languages lang;

private:
    Result<> prepareDatabase(bool migrate);
    Result<> finishInterruptedChange();
    Result<bool> databaseAgreesWith(const Preferences& staged);

    QString databasePath_;
    PreferencesFile file_;
    bool migrated_ = false;
};

/// What opening the store waits for, done on a thread of its own while the window opens: SQLite's
/// driver is loaded and, on a first run, the tables are made, whose syncs take a few milliseconds.
/// That connection stays open until the app's own has opened, since the last to close folds the
/// log into the file and removes it, for the next to make again.
class StorePreparation {
public:
    /// For the store in `folder`; for none when it is empty, as when another copy of the app holds
    /// the folder.
    explicit StorePreparation(const QString& folder);
    StorePreparation(const StorePreparation&) = delete;
    StorePreparation& operator=(const StorePreparation&) = delete;
    ~StorePreparation();

    /// Until the tables are made, or have failed to be: `Store::open` then finds them, or fails
    /// again and says why.
    void waitUntilReady() const { ready_.wait(); }
    /// The app's connection has opened the file, or will not.
    void storeOpened();

private:
    std::latch ready_{1};
    std::latch opened_{1};
    std::jthread preparing_;
};

} // namespace tallyra
