#include "core/store.h"

#include "core/day.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

QString databaseIn(const QString& folder)
{
    return folder + u"/data.db"_s;
}

bool needsMigration(const QString& version)
{
    return version == u"1.0"_s || version == u"1.1"_s || version == u"1.2"_s;
}

/// Makes the file this version's. One of versions 1.0 to 1.2 also loses its day and timer in
/// progress and its tutorial.
void stepVersion(Preferences& prefs)
{
    if (needsMigration(prefs.version)) {
        prefs.showTutorial = false;
        prefs.isDayActive = false;
        prefs.isCounterActive = false;
        prefs.hoyGuardado = true;
    }
    prefs.version = currentVersion;
}

/// No control turns them on, so every start turns them off, whatever the file holds. The people
/// tab then opens the study list, and the studies picker the short form.
void switchOffAdvancedAreaAndNews(Preferences& prefs)
{
    prefs.advancedMode = false;
    prefs.showNews = false;
}

} // namespace

Store::Store(const QString& folder)
    : Database(databaseIn(folder)), databasePath_(databaseIn(folder)), file_(folder)
{}

Result<> Store::open(const QString& deviceLanguage)
{
    const Result<std::optional<Preferences>> stored = file_.load(deviceLanguage);
    if (!stored)
        return stored.failure();
    if (const std::optional<Preferences>& read = *stored)
        prefs = *read;
    else
        prefs.langInUse = languageFor(deviceLanguage);

    migrated_ = needsMigration(prefs.version);
    if (Result<> prepared = prepareDatabase(migrated_); !prepared)
        return prepared;
    if (Result<> finished = finishInterruptedChange(); !finished)
        return finished;
    stepVersion(prefs);
    switchOffAdvancedAreaAndNews(prefs);
    // Tab buttons with labels: no control offers another kind.
    prefs.navBarType = 1;
    return reconcileMonthInProgress(*this);
}

Result<> Store::prepareDatabase(bool migrate)
{
    const Idioma local{.nombreidioma = language().text("idiomaLocal", 1),
                       .notas = language().text("idiomaLocal", 2)};
    if (migrate) {
        Result<> migrated = transaction(
            [&] { return openDatabase() && seedIdiomas(local) && migrateOldDatabase(); });
        if (migrated)
            compact();
        return migrated;
    }
    // A first run makes the tables and gives the languages their first row in one commit. The
    // app works without the seed, and the next start tries again.
    return transaction([&] {
        if (!openDatabase())
            return false;
        std::ignore = seedIdiomas(local);
        return true;
    });
}

Result<> Store::commit(const Preferences& next, const std::function<bool()>& writeDatabase)
{
    Result<> written = file_.stage(next);
    if (written)
        written = transaction(writeDatabase);
    if (!written) {
        // This also drops the staged file.
        std::ignore = savePreferences();
        return written;
    }
    prefs = next;
    // Staged, they count already.
    return file_.promoteStaged();
}

Result<> Store::finishInterruptedChange()
{
    const std::optional<Preferences> staged = file_.loadStaged();
    if (!staged)
        return done;
    const Result<bool> committed = databaseAgreesWith(*staged);
    if (!committed)
        return committed.failure();
    if (*committed)
        prefs = *staged;
    // The next save drops the staged file.
    return done;
}

Result<bool> Store::databaseAgreesWith(const Preferences& staged)
{
    // A day's save leaves a month in progress, and a closing leaves none.
    if (staged.isPeriodActive)
        return isWorkingCopyStored(*this, staged);

    const auto days = getTablaPeriod();
    const auto record = getMonthData(staged.periodYear, staged.periodMonth);
    if (!days || !record)
        return firstFailure(days, record);
    return days->empty() && record->has_value();
}

StorePreparation::StorePreparation(const QString& folder)
    : preparing_([this, path = folder.isEmpty() ? QString() : databaseIn(folder)] {
          Connection::loadDriver();
          if (path.isEmpty() || QFileInfo::exists(path)) {
              ready_.count_down();
              return;
          }
          Database database(path);
          std::ignore = database.openDatabase();
          ready_.count_down();
          opened_.wait();
      })
{}

StorePreparation::~StorePreparation()
{
    storeOpened();
}

void StorePreparation::storeOpened()
{
    if (!opened_.try_wait())
        opened_.count_down();
}

} // namespace tallyra
