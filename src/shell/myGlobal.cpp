#include "shell/myGlobal.h"

#include "shell/buildSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

/// A link that the build left empty opens a section of the guide that comes with the app.
QString linkOrGuide(const QString& link, const QString& section)
{
    if (!link.isEmpty())
        return link;
    const QDir binaryFolder(QCoreApplication::applicationDirPath());
    const QString guide =
        binaryFolder.exists(u"guide.html"_s) ? u"guide.html"_s : buildSettings::installedGuide;
    QUrl url = QUrl::fromLocalFile(QDir::cleanPath(binaryFolder.filePath(guide)));
    url.setFragment(section);
    return url.toString(QUrl::FullyEncoded);
}

Font fontNamed(const QString& name, const Font& fallback)
{
    return name == u"default"_s ? fallback : Font{name, fallback.bold};
}

} // namespace

MyGlobal::MyGlobal(Stage& stageToUse, const QString& documentsFolder)
    : store_(documentsFolder), stage(stageToUse),
      helpWebsite_(linkOrGuide(buildSettings::helpUrl, u"help"_s)),
      helpWebsite2_(linkOrGuide(buildSettings::newsUrl, u"news"_s)),
      helpWebsite3_(linkOrGuide(buildSettings::translateUrl, u"translate"_s)),
      helpWebsite4_(buildSettings::videosUrl), scenes(stage)
{}

MyGlobal::~MyGlobal()
{
    tabBar_.remove();
}

void MyGlobal::registerScreens(std::function<void(MyGlobal&)> addScreens)
{
    addScreens_ = std::move(addScreens);
    addScreens_(*this);
}

Result<> MyGlobal::savePreferences()
{
    return savesHeld_ ? done : store_.savePreferences();
}

void MyGlobal::endStart()
{
    savesHeld_ = false;
    if (const Result<> saved = savePreferences(); !saved)
        showSaveError(saved.failure());
}

void MyGlobal::ajustaFont()
{
    settings().takeFontsOf(language());
    if (const Result<> saved = savePreferences(); !saved)
        showSaveError(saved.failure());
    userFont_ = fontNamed(prefs().userFontOwn, systemFont);
    userFontBold_ = fontNamed(prefs().userFontOwnBold, systemFontBold);

    const auto entry = [this](int item) { return language().text("editMenu", item); };
    stage.setEditMenu({entry(1), entry(2), entry(3), entry(4), entry(5), entry(6), entry(7)});
}

void MyGlobal::applyTheme()
{
    stage.setTheme(prefs().hasIosTheme() ? ControlTheme::ios : ControlTheme::android);
    if (prefs().hasIosTheme()) {
        using enum Device::StatusBar;
        stage.device().setStatusBar(prefs().statusBar == 1 ? dark : translucent);
    }
}

QString MyGlobal::causeOf(const Failed& failure) const
{
    if (failure.cause == Cause::unknown)
        return {};
    const QString cause = language().text("storageCause", int(failure.cause));
    return failure.path.isEmpty() ? cause : cause + u"\n\n"_s + failure.path;
}

void MyGlobal::showStorageError(const char* key, const Failed& failure)
{
    if (!storageError_) {
        const QString cause = causeOf(failure);
        storageError_ = Alert::show(stage, *this,
                                    {.title = language().text(key, 1),
                                     .message = cause.isEmpty() ? language().text(key, 2) : cause});
    }
}

void MyGlobal::gpsMiPocision()
{
    stage.device().listenForLocation([this, life = life()](std::optional<Coordinate> fix) {
        if (life.expired())
            return false;
        const Coordinate position = fix.value_or(Coordinate{});
        const bool good = position != Coordinate{};
        if (!good)
            Alert::show(stage, *this,
                        {u"No GPS Signal or GPS error"_s, u"Can't sync with GPS."_s, {u"Okay"_s}});

        people().keepPosition(position.latitude, position.longitude);
        if (const Result<> saved = savePreferences(); !saved)
            showSaveError(saved.failure());
        return !good;
    });
}

} // namespace tallyra
