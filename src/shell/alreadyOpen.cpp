#include "shell/alreadyOpen.h"

#include "core/language.h"
#include "core/preferencesFile.h"
#include "files/durableFile.h"
#include "platform/alert.h"
#include "platform/shapes.h"

#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

/// The preferences as the other copy last wrote them. Nothing but a regular file of a size that
/// preferences may have is read: a pipe would wait for a writer, and a huge file is not the app's.
Preferences storedPreferences(const QString& folder, const QString& deviceLanguage)
{
    const Result<std::optional<QByteArray>> read =
        readWholeFile(folder + u"/myprefs.json"_s, PreferencesFile::largestFile);
    const std::optional<QByteArray> bytes = read ? *read : std::nullopt;
    QJsonObject stored;
    if (bytes.has_value())
        stored = QJsonDocument::fromJson(*bytes).object();
    if (Preferences::arePreferences(stored))
        return Preferences::fromJson(stored, deviceLanguage);
    Preferences prefs = Preferences::firstRun();
    prefs.langInUse = languageFor(deviceLanguage);
    return prefs;
}

} // namespace

QString tellAlreadyOpen(Stage& stage, const QString& documentsFolder, const Action& close)
{
    const Preferences prefs = storedPreferences(documentsFolder, stage.device().language());
    stage.setTheme(prefs.hasIosTheme() ? ControlTheme::ios : ControlTheme::android);
    auto& background =
        stage.sceneLayer().add<Rect>({.frame = stage.area(), .color = prefs.userBackGroundColor});
    stage.onResize(background, [&stage, &background] { background.setSize(stage.size()); });

    QString message = Language(prefs.langInUse).text("alreadyRunning");
    Alert::show(stage, stage, {.title = message, .onAnswer = [close](int) { close(); }});
    return message;
}

} // namespace tallyra
