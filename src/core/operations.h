#pragma once

#include "core/day.h"
#include "core/deletion.h"
#include "core/personOrder.h"
#include "core/settings.h"
#include "core/workTimer.h"

// What the screens may do with the stored data: a few named operations on the day, the months,
// the people and the settings, each keeping its rules. None reaches a table but through them, and
// none saves the preferences: a screen saves them after a change, unless the change was a commit.

namespace tallyra {

/// The active day, its working copy and its timer, and the days of the month in progress.
class Days {
public:
    explicit Days(Store& store) : store_(store), prefs_(store.prefs) {}

    /// The entry rule of the day screen.
    Result<> enter(QDate today, bool keepDay) { return enterDay(store_, today, keepDay); }
    /// Loads a day that the user chose, and holds it.
    Result<> hold(QDate date) { return holdDay(store_, date); }
    /// Holds the active day as it is.
    void holdActive() { holdActiveDay(prefs_); }
    Result<DaySaved> save() { return saveActiveDay(store_); }
    Result<std::vector<DayData>> period() { return store_.getTablaPeriod(); }

    [[nodiscard]] bool stepCount(DayCount which, int direction)
    {
        return stepDayCount(prefs_, which, direction);
    }
    [[nodiscard]] bool stepTime(Hours which, int direction)
    {
        return stepDayTime(prefs_, which, direction);
    }
    void setCount(DayCount which, int value) { setDayCount(prefs_, which, value); }
    void setTime(Hours which, Time time) { setDayTime(prefs_, which, time); }
    void markChanged() { tallyra::markChanged(prefs_); }
    void toggleStudy(const std::vector<Persona>& listed, int id)
    {
        tallyra::toggleStudy(prefs_, listed, id);
    }

    void startTimer(const QDateTime& now) { tallyra::startTimer(prefs_, now); }
    void stopTimerAdding(Hours which, SignedTime elapsed)
    {
        tallyra::stopTimerAdding(prefs_, which, elapsed);
    }
    void discardTimer() { tallyra::discardTimer(prefs_); }
    [[nodiscard]] bool discardTimerOverLimit(const QDateTime& now)
    {
        return tallyra::discardTimerOverLimit(prefs_, now);
    }

private:
    Store& store_;
    Preferences& prefs_;
};

/// The closed months, and the closing of the month in progress.
class Months {
public:
    explicit Months(Store& store) : store_(store) {}

    Result<std::vector<MonthData>> year() { return store_.getTablaYear(); }
    Result<std::optional<MonthData>> month(int year, int month)
    {
        return store_.getMonthData(year, month);
    }
    Result<Saved> save(int year, int month, const MonthData& record)
    {
        return store_.saveMonthData(year, month, record);
    }
    Result<Deleted> remove(int year, int month) { return store_.deleteMonthData(year, month); }
    /// Gives the minutes held back for the next month.
    Result<int> close(QDate today);

private:
    Store& store_;
};

/// The people, the languages that they speak and the territories that they live in.
class People {
public:
    using Texts = Database::Texts;

    explicit People(Store& store) : store_(store) {}

    Result<std::vector<Persona>> studies(Texts texts = Texts::whole)
    {
        return store_.getTablaEstudiantes(texts);
    }
    Result<std::vector<Persona>> returnVisits(Texts texts = Texts::whole)
    {
        return store_.getTablaRevisitas(texts);
    }
    Result<int> studyCount() { return store_.getNumberEstudiantes(); }
    Result<std::optional<Persona>> person(int id, Texts texts = Texts::whole)
    {
        return store_.getPersona(id, texts);
    }
    Result<Saved> add(const Persona& record) { return store_.saveNewPersona(record); }
    /// False when no person has the id.
    Result<bool> update(int id, const Persona& record) { return store_.updatePersona(id, record); }
    Result<Deletion> studyDeletion(int id);
    Result<Deleted> remove(int id) { return store_.deleteEstudiante(id); }

    template <ListMode mode = ListMode::records>
    auto languages()
    {
        return store_.getTablaIdiomas<mode>();
    }
    /// A name that is stored already, whatever the case of A to Z, gets the new notes. Gives the
    /// id.
    Result<int> addLanguage(const Idioma& record) { return store_.saveNewIdioma(record); }
    /// Gives the record's id, or 0 when no row has it.
    Result<int> updateLanguage(const Idioma& record) { return store_.updateIdioma(record); }
    Result<Deletion> languageDeletion(int id);
    /// False when no row has the id.
    Result<bool> removeLanguage(int id) { return store_.deleteIdioma(id); }

    template <ListMode mode = ListMode::records>
    auto territories()
    {
        return store_.getTablaTerritorios<mode>();
    }
    Result<int> addTerritory(const QString& nombre, const QString& notas);
    Result<> editTerritory(int id, const QString& nombre, const QString& notas);
    Result<Deletion> territoryDeletion(int id);
    /// False when no row has the id.
    Result<bool> removeTerritory(int id) { return store_.deleteTerritorio(id); }

    /// Keeps the order of the study list.
    void chooseOrder(StudyOrder order) { store_.prefs.filEstOrden = storedOrder(order); }
    /// Orders the studies once the look-up for the nearest-first order has ended.
    [[nodiscard]] std::vector<Persona> orderOnLookupEnd(std::vector<Persona> studies,
                                                        std::optional<double> latitude,
                                                        std::optional<double> longitude);
    /// The last position found, from which the nearest-first order measures.
    void keepPosition(double latitude, double longitude)
    {
        store_.prefs.userLatitude = latitude;
        store_.prefs.userLongitude = longitude;
    }
    /// The page of the people tab that opens next.
    void choosePage(PersonasPage page) { store_.prefs.personasPage = int(page); }

private:
    Store& store_;
};

/// A preference that nothing else depends on, so that any value of its type may be set.
template <class T>
class PlainSetting {
public:
    // Not explicit: a setting is named by its field.
    consteval PlainSetting(T Preferences::*field) : field_(field)
    {
        if (!isPlain(field))
            throw "This setting changes more than itself: it has an operation of its own.";
    }

    [[nodiscard]] T Preferences::*field() const { return field_; }

private:
    static consteval bool isPlain(T Preferences::*field);

    T Preferences::*field_;
};

template <class T>
consteval bool PlainSetting<T>::isPlain(T Preferences::*field)
{
    using P = Preferences;
    if constexpr (std::is_same_v<T, bool>) {
        return field == &P::userLeftHand || field == &P::efecto3D || field == &P::userLine
               || field == &P::calculator || field == &P::bigCronometro || field == &P::roundToHours
               || field == &P::ordenInverso || field == &P::protectedMode || field == &P::autoSave
               || field == &P::precuModePersonalActive || field == &P::precuModePersonalYearActive
               || field == &P::ldc;
    } else if constexpr (std::is_same_v<T, int>) {
        return field == &P::minutesSkip || field == &P::maxCounterTime;
    } else {
        return field == &P::sendEMail || field == &P::sendEMailTextAsunto
               || field == &P::sendEmailTextMensaje || field == &P::sendPhoneNumber
               || field == &P::sendPhoneText || field == &P::sendWAppText || field == &P::textoLDC
               || field == &P::descripLDC;
    }
}

/// The settings tab and its forms.
class Settings {
public:
    explicit Settings(Store& store) : prefs_(store.prefs) {}

    template <class T>
    void set(std::type_identity_t<PlainSetting<T>> setting, T value)
    {
        prefs_.*setting.field() = std::move(value);
    }
    void toggle(PlainSetting<bool> setting) { set(setting, !(prefs_.*setting.field())); }

    void toggleWeekStart() { tallyra::toggleWeekStart(prefs_); }
    /// Sets the service mode, and the goals of its preset if it has one.
    void chooseMode(ServiceMode mode) { chooseServiceMode(prefs_, mode); }
    void chooseGoal(const HourGoal& goal, int hours) { tallyra::chooseGoal(prefs_, goal, hours); }
    void nextColorSet() { applyNextColorSet(prefs_); }
    void chooseLanguage(const QString& code) { prefs_.langInUse = code; }
    /// Keeps the fonts of the interface language.
    void takeFontsOf(const Language& language) { takeLanguageFonts(prefs_, language); }
    /// The day screen no longer offers the tutorial.
    void tutorialSeen() { prefs_.showTutorial = false; }

private:
    Preferences& prefs_;
};

} // namespace tallyra
