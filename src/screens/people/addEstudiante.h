#pragma once

#include "core/personDetails.h"
#include "shell/formScreen.h"
#include "widgets/zynGPSReverseAddress.h"

namespace tallyra {

/// The full person form of the advanced mode: records a study with every detail.
class AddEstudiante final : public FormScreen {
public:
    static constexpr const char* sceneName = "addEstudiante";
    /// What it is opened with, or what its sub-form of a language or a territory has just stored.
    struct Params {
        Opening opening;
        QString nombreNuevoIdioma;
        int idNuevoIdioma = 0;
        QString nombreNuevoTerritorio;
        int idNuevoTerritorio = 0;
    };

    explicit AddEstudiante(MyGlobal& shared);

    void create() override;
    void willShow() override;
    void didShow() override;

private:
    /// A language or a territory, and the field that shows its name.
    struct Choice {
        QString field;
        QString name;
        int id = 0;
    };

    // The ids of the check boxes, in the order in which they are stored
    static inline const QStringList weekdayIds{
        QStringLiteral("lunes"),  QStringLiteral("martes"),  QStringLiteral("miercoles"),
        QStringLiteral("jueves"), QStringLiteral("viernes"), QStringLiteral("sabado"),
        QStringLiteral("domingo")};
    static inline const QStringList timeBandIds{QStringLiteral("8_11"),  QStringLiteral("11_14"),
                                                QStringLiteral("14_17"), QStringLiteral("17_20"),
                                                QStringLiteral("20_23"), QStringLiteral("23_8")};
    [[nodiscard]] static QStringList issueIds(const QString& magazine);

    void addPersonalSection(FormColumn& column);
    void addTerritorySection(FormColumn& column);
    void addAddressSection(FormColumn& column);
    void addContactSection(FormColumn& column) const;
    void addStudySection(FormColumn& column) const;
    void addBestTimesSection(FormColumn& column) const;
    void addMagazinesSection(FormColumn& column) const;
    void addNotesSection(FormColumn& column) const;
    /// Its listener releases the keyboard focus before it acts.
    [[nodiscard]] FormItem button(const QString& id, Action action) const;

    /// Chooses the first stored language, as the form opens.
    void preajustes();
    void choose(Choice& choice, const QString& name, int id);
    void openWheel(Choice& choice, const QStringList& names, const std::vector<int>& ids);
    void openLanguageWheel();
    void openTerritoryWheel();
    /// Stays behind it, hidden, with all that has been typed.
    template <class Params>
    void openSubForm(SceneOf<Params> screen) const
    {
        goTo(screen, Slide::right,
             {.opening = {.escena = name(), .slide = Slide::left, .destroy = false}});
    }
    void lookUpAddress();
    void takeAddress(const GPSAddressResult& found);

    void save() override;
    void leave() const;
    [[nodiscard]] Persona record() const;
    [[nodiscard]] std::vector<bool> ticks(const QStringList& ids) const;
    /// A bit for each of the check boxes, in the order of their ids.
    template <class Bits>
    [[nodiscard]] Bits ticked(const QStringList& ids) const;

    IssueWindow issues_ = calculaRevistas(prefs, clock().today());
    Choice language_{.field = QStringLiteral("_idioma")};
    Choice territory_{.field = QStringLiteral("_territorio")};
    Ref<GPSAddressLookup> lookup_;
};

} // namespace tallyra
