/*
 * Holds together what the screens share: saving the preferences, fonts and theme, help links, and
 * notices about storage. Changes to the preferences go through the store's operations, and each
 * save here ends in `savePreferences`, which writes nothing while start-up holds saves. Failures
 * come back as results and are shown through `showStorageError`, one at a time.
 */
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
    // A guide beside the program wins over the installed one.
    const QString guide =
        binaryFolder.exists(u"guide.html"_s) ? u"guide.html"_s : buildSettings::installedGuide;
    // `filePath` leaves an absolute path alone and puts a relative one under the program's folder.
    // `cleanPath` then resolves any "..", so "../share/guide.html" seen from /opt/app/bin becomes
    // /opt/app/share/guide.html.
    QUrl url = QUrl::fromLocalFile(QDir::cleanPath(binaryFolder.filePath(guide)));
    url.setFragment(section);
    return url.toString(QUrl::FullyEncoded);
}

/// The item of the text "storageCause" that says a cause. Each is given here, so that no change to
/// the order of the causes changes what they say.
int storageCauseItem(Cause cause)
{
    switch (cause) {
    case Cause::noSpace:
        return 1;
    case Cause::notWritable:
        return 2;
    case Cause::locked:
        return 3;
    case Cause::damaged:
        return 4;
    case Cause::unknown:
        return 5;
    case Cause::linkLoop:
        return 6;
    case Cause::missingFolder:
        return 7;
    case Cause::notAFile:
        return 8;
    case Cause::notReadable:
        return 9;
    case Cause::notAFolder:
        return 10;
    case Cause::readOnly:
        return 11;
    }
    // Reached only by a value that is none of the named causes, which reads like `unknown`.
    // Without a `default` in the switch, compilers can warn when a new cause has no item.
    return 5;
}

Font fontNamed(const QString& name, const Font& fallback)
{
    // A named font keeps the fallback's `bold`, so the normal and the bold font stay distinct.
    return name == u"default"_s ? fallback : Font{name, fallback.bold};
}

} // namespace

MyGlobal::MyGlobal(Stage& stageToUse, Store& store)
    : store_(store), stage(stageToUse),
      helpWebsite_(linkOrGuide(buildSettings::helpUrl, u"help"_s)),
      helpWebsite2_(linkOrGuide(buildSettings::newsUrl, u"news"_s)),
      helpWebsite3_(linkOrGuide(buildSettings::translateUrl, u"translate"_s)),
      helpWebsite4_(buildSettings::videosUrl), scenes(stage)
{
    store_.onLinkSetAside([this](const SetAsideLink& link) { showSetAsideLink(link); });
    store_.onPreferencesSetAside(
        [this](const SetAsidePreferences& setAside) { showSetAsidePreferences(setAside); });
}

MyGlobal::~MyGlobal()
{
    // The bar sits in a layer of the stage, which this object only refers to, and its buttons hold
    // `this`. It must not outlive them.
    tabBar_.remove();
}

void MyGlobal::registerScreens(std::function<void(MyGlobal&)> addScreens)
{
    addScreens_ = std::move(addScreens);
    addScreens_(*this);
}

Result<> MyGlobal::savePreferences()
{
    // While saves are held the caller gets success, although nothing has been written yet.
    return savesHeld_ ? done : store_.savePreferences();
}

void MyGlobal::endStart()
{
    // Cleared first, or the save below would be held as well.
    savesHeld_ = false;
    if (const Result<> saved = savePreferences(); !saved)
        showSaveError(saved.failure());
}

void MyGlobal::ajustaFont()
{
    // Must come before the fonts are read from the preferences below, since it puts their names
    // there. A failed save is reported but does not keep the fonts from being used.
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
    // Under the other theme the status bar is left as it is.
    if (prefs().hasIosTheme()) {
        using enum Device::StatusBar;
        stage.device().setStatusBar(prefs().statusBar == 1 ? dark : translucent);
    }
}

QString MyGlobal::causeText(Cause cause) const
{
    return language().text("storageCause", storageCauseItem(cause));
}

QString MyGlobal::causeOf(const Failed& failure) const
{
    const QString cause = causeText(failure.cause);
    return failure.path.isEmpty() ? cause : cause + u"\n\n"_s + failure.path;
}

void MyGlobal::showStorageError(const char* key, const Failed& failure)
{
    // A failure that arrives while a notice stands is dropped, not queued.
    if (!storageError_) {
        storageError_ = Alert::show(
            stage, *this, {.title = language().text(key, 1), .message = causeOf(failure)});
    }
}

void MyGlobal::showSetAsideLink(const SetAsideLink& link)
{
    const QStringList message{language().text("linkSetAside", 2), link.link,
                              language().text("linkSetAside", 3), link.target};
    Alert::show(stage, *this,
                {.title = language().text("linkSetAside", 1), .message = message.join(u"\n\n"_s)});
}

void MyGlobal::showSetAsidePreferences(const SetAsidePreferences& setAside)
{
    const QString said = language().text("prefsSetAside", setAside.foundAtStart ? 2 : 3);
    Alert::show(stage, *this,
                {.title = language().text("prefsSetAside", 1),
                 .message = said + u"\n\n"_s + setAside.file});
}

void MyGlobal::gpsMiPocision()
{
    stage.device().listenForLocation([this, life = life()](std::optional<Coordinate> fix) {
        // A fix can arrive after this object is gone, so `life` is checked before anything of it
        // is touched.
        if (life.expired())
            return false;
        // No fix becomes a default `Coordinate`, and a fix equal to that default counts as no
        // signal too.
        const Coordinate position = fix.value_or(Coordinate{});
        const bool good = position != Coordinate{};
        if (!good)
            Alert::show(stage, *this,
                        {u"No GPS Signal or GPS error"_s, u"Can't sync with GPS."_s, {u"Okay"_s}});

        people().keepPosition(position.latitude, position.longitude);
        if (const Result<> saved = savePreferences(); !saved)
            showSaveError(saved.failure());
        // True keeps the listening going, so it ends with the first good fix.
        return !good;
    });
}

} // namespace tallyra
