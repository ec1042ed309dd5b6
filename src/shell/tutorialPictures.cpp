#include "shell/tutorialPictures.h"

#include "files/durableFile.h"
#include "platform/manualClock.h"
#include "platform/text.h"
#include "shell/sampleRecords.h"
#include "shell/sceneNames.h"
#include "shell/startUp.h"

#include <QJsonDocument>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

/// The openings of the tutorial expect a status bar this high.
constexpr double statusBarRoom = 26;
/// On a row that the tutorial's opening shows, in each of the lists.
constexpr QPointF upperRow{160, 165};
/// Enough for slides, glides and fillings to end.
constexpr Millis settleTime = 1s;

/// A device that the copy asks only for its language and its status bar, and that offers it
/// nothing else.
class QuietDevice final : public Device {
public:
    explicit QuietDevice(QString language) : language_(std::move(language)) {}

    [[nodiscard]] QString platformName() const override { return {}; }
    [[nodiscard]] QString platformVersion() const override { return {}; }
    [[nodiscard]] QString language() const override { return language_; }
    [[nodiscard]] bool isOnMobileNetwork() const override { return false; }
    [[nodiscard]] double statusBarHeight() const override { return statusBarRoom; }
    void setStatusBar(StatusBar /*style*/) override {}
    [[nodiscard]] bool offersLocation() const override { return false; }
    void listenForLocation(LocationListener /*listener*/) override {}
    std::unique_ptr<MapView> newMapView() override { return nullptr; }

protected:
    void handMail(const Mail& /*mail*/, Answer answer) override { answer(Outcome::noApp); }
    void handSms(const Sms& /*sms*/, Answer answer) override { answer(Outcome::noApp); }
    void handUrl(const QString& /*url*/, Answer answer) override { answer(Outcome::noApp); }

private:
    QString language_;
};

struct Shot {
    /// The text key of the tab's label.
    const char* tab;
    enum class Then { nothing, selectUpperRow, changeWithoutSaving } then = Then::nothing;
};

using enum Shot::Then;

constexpr std::array<Shot, TutorialPictures::count> shots{{
    {"dia"},
    {"mes"},
    {"mes", selectUpperRow},
    {"year"},
    {"year", selectUpperRow},
    {"eb"},
    {"eb", selectUpperRow},
    {"ajustes"},
    {"dia", changeWithoutSaving},
}};

/// The frontmost object in view that has the id, or else the text.
Node* frontmost(Node& node, const QString& name)
{
    if (!node.isVisible())
        return nullptr;
    const std::vector<Node*> children = node.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Node* found = frontmost(**child, name))
            return found;
    }
    const auto* text = dynamic_cast<const Text*>(&node);
    const bool named = node.id() == name || (text != nullptr && text->text() == name);
    return named && node.stageFrame().intersects(node.stage().area()) ? &node : nullptr;
}

} // namespace

struct TutorialPictures::Copy {
    Copy(const MyGlobal& user)
        : clock(user.stage.clock().now()), device(user.stage.device().language()),
          stage(clock, device, {}, screenSize.toSize()), store(folder.path()),
          myGlobal(stage, store)
    {}

    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        clock.advance(settleTime);
    }

    void tapAt(QPointF position)
    {
        stage.touches().press(position);
        stage.touches().release(position);
        settle();
    }

    bool tap(const QString& name)
    {
        Node* node = frontmost(stage.root(), name);
        if (node != nullptr)
            tapAt(node->stageFrame().center());
        return node != nullptr;
    }

    /// First, so that it goes last.
    QTemporaryDir folder;
    ManualClock clock;
    QuietDevice device;
    Stage stage;
    Store store;
    MyGlobal myGlobal;
};

TutorialPictures::TutorialPictures(const MyGlobal& myGlobal, double pixelsPerPoint, Millis delay,
                                   std::function<void(TutorialPicture)> onReady)
    : myGlobal_(myGlobal), stage_(myGlobal.stage),
      // Qt draws at one pixel a point at the least.
      pixelsPerPoint_(std::max(1.0, pixelsPerPoint)), onReady_(std::move(onReady))
{
    stage_.clock().after(*this, delay, [this] { makeNext(); });
}

TutorialPictures::~TutorialPictures()
{
    endLife();
    for (const QString& name : names_) {
        if (!name.isEmpty())
            stage_.images().forget(name);
    }
}

void TutorialPictures::makeNext()
{
    if (!copy_) {
        if (!startCopy()) {
            failed_ = true;
            copy_.reset();
            return;
        }
    } else {
        take(TutorialPicture(next_));
        ++next_;
    }
    if (next_ < count)
        stage_.clock().after(*this, 0ms, [this] { makeNext(); });
    else
        copy_.reset();
}

bool TutorialPictures::startCopy()
{
    copy_ = std::make_unique<Copy>(myGlobal_);
    if (!copy_->folder.isValid() || !myGlobal_.screenRegistration())
        return false;

    Preferences prefs = Preferences::firstRun();
    prefs.showTutorial = false;
    prefs.langInUse = myGlobal_.prefs().langInUse;
    static_cast<Colors&>(prefs) = myGlobal_.prefs();
    prefs.colorTheme = myGlobal_.prefs().colorTheme;
    prefs.theme = u"IOS"_s;
    prefs.ordenInverso = true;
    prefs.precuModePersonalYearActive = true;
    prefs.precuModePersonalYear = 260;
    if (!writeNewFile(copy_->folder.filePath(u"myprefs.json"_s),
                      QJsonDocument(prefs.toJson()).toJson()))
        return false;

    MyGlobal& copy = copy_->myGlobal;
    copy.registerScreens(myGlobal_.screenRegistration());
    if (!startUp(copy, copy_->store, [] {})
        || !storeSampleRecords(copy_->store, copy_->clock.today()))
        return false;
    // The tutorial aims at a navigation bar under the status bar, and a little above our
    // totals. The tab bar reaches far enough below the window to fill the gap.
    copy_->stage.root().setY(-2);
    return true;
}

void TutorialPictures::take(TutorialPicture picture)
{
    Copy& copy = *copy_;
    const Shot& shot = shots.at(std::size_t(picture));
    copy.myGlobal.scenes.goTo(dayTabScene);
    copy.settle();
    if (!copy.tap(copy.myGlobal.language().text(shot.tab)))
        return;
    if (shot.then == selectUpperRow) {
        copy.tapAt(upperRow);
    } else if (shot.then == changeWithoutSaving) {
        copy.myGlobal.settings().set(&Preferences::autoSave, false);
        copy.tap(u"pubMas"_s);
    }
    copy.settle();

    const QString name =
        u"tutorial picture %1 of %2"_s.arg(int(picture) + 1).arg(quintptr(this), 0, 16);
    stage_.images().keep(name, copy.stage.picture(pixelsPerPoint_));
    names_.at(std::size_t(picture)) = name;
    notify(onReady_, picture);
}

} // namespace tallyra
