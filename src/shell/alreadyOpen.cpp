#include "shell/alreadyOpen.h"

#include "core/language.h"
#include "core/preferences.h"
#include "platform/alert.h"
#include "platform/shapes.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

/// The preferences as the other copy last wrote them. A pipe or a folder in the file's place is
/// not opened, since reading a pipe waits for a writer.
Preferences storedPreferences(const QString& folder, const QString& deviceLanguage)
{
    QFile file(folder + u"/myprefs.json"_s);
    QJsonObject stored;
    if (QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly))
        stored = QJsonDocument::fromJson(file.readAll()).object();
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
