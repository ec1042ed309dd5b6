#pragma once

#include "core/serviceYear.h"
#include "platform/scene.h"

#include <optional>

namespace tallyra {

/// What one screen hands to the next.
struct SceneParams {
    /// The screen to return to; for the relay screen, the one to go on to.
    QString escena;
    /// The slide on the way back.
    Slide slide = Slide::up;
    /// Remove the hidden screens once shown.
    bool destroy = false;
    /// For the relay screen: keep the hidden screens.
    bool noDestroy = false;
    /// For the day screen: start the work timer once shown, if its day is today.
    bool startTimer = false;

    /// The person to edit.
    std::optional<int> estId;
    /// The territory or the language to edit.
    int id = 0;
    QString nombre;
    QString nombreidioma;
    QString notas;
    /// What the form of a language or a territory has just stored.
    QString nombreNuevoIdioma;
    int idNuevoIdioma = 0;
    QString nombreNuevoTerritorio;
    int idNuevoTerritorio = 0;

    /// The month to edit.
    int mes = 0;
    int year = 0;
    /// The months that may be added, oldest first.
    std::vector<YearMonth> listaMeses;
};

} // namespace tallyra
