#include "files/documentsFolder.h"
#include "files/userFolders.h"
#include "platform/desktopDevice.h"
#include "platform/images.h"
#include "platform/manualClock.h"
#include "testing.h"

#include <QFile>
#include <QTest>

#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyra {
namespace {

TEST(DesktopDevice, EncodesEveryPartOfAMailOrSmsLink)
{
    EXPECT_EQ(DesktopDevice::mailUrl({.to = {"a@b.org", "", "c@d.org?bcc=e"},
                                      .subject = "é & $(ls)",
                                      .htmlBody = "<p> 1 &lt; 2\nbye</p><p><b> May </b></p>"}),
              "mailto:a@b.org,c@d.org%3Fbcc%3De?subject=%C3%A9%20%26%20%24%28ls%29"
              "&body=1%20%3C%202%0D%0Abye%0D%0AMay");
    EXPECT_EQ(DesktopDevice::smsUrl({.to = {"+34 6?"}, .body = "a+b&c"}),
              "sms:+34%206%3F?body=a%2Bb%26c");
}

/// Stands in for the desktop's own commands. Its query of the app for a link answers only once
/// told to, as a busy desktop answers late, and names the app that is installed at that moment.
struct FakeDesktop {
    FakeDesktop()
    {
        // A query that is never told gives up in the end, so that a device that waited for it
        // fails the test instead of holding it up.
        fake("xdg-mime", "echo \"$*\" >> " + home.path("asked")
                             + "\n"
                               "for i in $(seq 3000); do [ -e "
                             + home.path("told")
                             + " ] && break; sleep 0.01; done\n"
                               "echo \"$*\" >> "
                             + home.path("answered")
                             + "\n"
                               "cat "
                             + home.path("installed") + " 2>/dev/null");
        fake("xdg-open", "echo \"$*\" >> " + home.path("opened"));
        qputenv("PATH", (home.path() + ':').toUtf8() + path);
    }
    ~FakeDesktop() { qputenv("PATH", path); }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    void fake(const QString& command, const QString& script) const
    {
        home.write(command, ("#!/bin/sh\n" + script + '\n').toUtf8());
        QFile::setPermissions(home.path(command), QFile::ReadOwner | QFile::ExeOwner);
    }

    [[nodiscard]] QStringList lines(const QString& file) const
    {
        return QString::fromUtf8(home.read(file)).split('\n', Qt::SkipEmptyParts);
    }

    /// Gives the desktop an app for links, or takes it away.
    void install(const QString& app) const
    {
        if (app.isEmpty())
            QFile::remove(home.path("installed"));
        else
            home.write("installed", app.toUtf8() + '\n');
    }

    /// Has each query that waits to be told answer, and those after it answer at once.
    void tell(bool answering = true) const
    {
        if (answering)
            home.write("told", {});
        else
            QFile::remove(home.path("told"));
    }

    /// Whether the query has been made `times` times.
    [[nodiscard]] bool asked(int times) const
    {
        return QTest::qWaitFor([&] { return lines("asked").size() >= times; }, 60'000)
               && lines("asked").size() == times;
    }

    const Folder home;
    const QByteArray path = qgetenv("PATH");
};

using enum Device::Outcome;

/// Asks for a link, does `meanwhile` while the desktop is asked, and gives the device's answer.
/// The window never waits for the desktop: the request returns before any answer, and before the
/// desktop may answer if it has not been told to.
std::optional<Device::Outcome> answerOf(Device& device, const QString& url,
                                        const Action& meanwhile = {})
{
    std::optional<Device::Outcome> answer;
    device.openUrl(url, [&](Device::Outcome outcome) { answer = outcome; });
    EXPECT_FALSE(answer.has_value()) << "Answered within the request: the window waited for the "
                                        "desktop, or it was not asked";
    notify(meanwhile);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 60'000));
    return answer;
}

TEST(DesktopDevice, AsksTheDesktopAtEachRequestWithoutWaitingForIt)
{
    const FakeDesktop desktop;
    desktop.install("mailer.desktop");
    desktop.tell();
    ManualClock clock({});
    DesktopDevice device(clock);
    EXPECT_EQ(answerOf(device, "mailto:a@b.org"), taken);
    EXPECT_EQ(answerOf(device, "mailto:c@d.org"), taken);

    // A request made while one is in hand is dropped.
    int answers = 0;
    device.openUrl("https://example.org/a", [&](Device::Outcome /*outcome*/) { ++answers; });
    device.openUrl("https://example.org/b", [&](Device::Outcome /*outcome*/) { ++answers; });
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers == 1; }, 60'000));

    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.lines("opened").size() == 3; }, 60'000));
    EXPECT_THAT(desktop.lines("opened"),
                ElementsAre("mailto:a@b.org", "mailto:c@d.org", "https://example.org/a"));
    EXPECT_THAT(desktop.lines("asked"), ElementsAre("query default x-scheme-handler/mailto",
                                                    "query default x-scheme-handler/mailto",
                                                    "query default x-scheme-handler/https"));
}

TEST(DesktopDevice, ReportsALinkThatNothingHandles)
{
    const FakeDesktop desktop;
    desktop.tell();
    ManualClock clock({});
    DesktopDevice device(clock);
    EXPECT_EQ(answerOf(device, "nobody-takes-this://x"), noApp);
    // A link without a scheme is nobody's, and the desktop is not asked about it.
    std::optional<Device::Outcome> answer;
    device.openUrl("--help", [&](Device::Outcome outcome) { answer = outcome; });
    EXPECT_EQ(answer, noApp);
    EXPECT_TRUE(desktop.asked(1));
    EXPECT_TRUE(desktop.lines("opened").isEmpty());
}

TEST(DesktopDevice, FollowsAnAppThatIsInstalledOrRemovedWhileItRuns)
{
    const FakeDesktop desktop;
    desktop.tell();
    ManualClock clock({});
    DesktopDevice device(clock);
    EXPECT_EQ(answerOf(device, "mailto:a@b.org"), noApp);
    desktop.install("mailer.desktop");
    EXPECT_EQ(answerOf(device, "mailto:b@b.org"), taken);
    desktop.install({});
    EXPECT_EQ(answerOf(device, "mailto:c@b.org"), noApp);
    EXPECT_TRUE(desktop.asked(3));
    EXPECT_THAT(desktop.lines("opened"), ElementsAre("mailto:b@b.org"));
}

TEST(DesktopDevice, TakesTheAnswerOfASlowDesktopAndSaysWhenNoneCame)
{
    const FakeDesktop desktop;
    desktop.install("handler.desktop");
    ManualClock clock({});
    DesktopDevice device(clock);
    EXPECT_EQ(answerOf(device, "mailto:a@b.org",
                       [&] {
                           EXPECT_TRUE(desktop.asked(1));
                           clock.advance(9900ms);
                           desktop.tell();
                       }),
              taken);

    // A desktop that does not answer in time is not taken to have no app, and is asked again.
    desktop.tell(false);
    EXPECT_EQ(answerOf(device, "https://example.org",
                       [&] {
                           EXPECT_TRUE(desktop.asked(2));
                           clock.advance(10s);
                       }),
              noAnswer);
    EXPECT_THAT(desktop.lines("answered"), ElementsAre("query default x-scheme-handler/mailto"))
        << "The answer waited for the query after its time was up";
    desktop.tell();
    EXPECT_EQ(answerOf(device, "https://example.org"), taken);
    EXPECT_TRUE(desktop.asked(3));
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.lines("opened").size() == 2; }, 60'000));
    EXPECT_THAT(desktop.lines("opened"), ElementsAre("mailto:a@b.org", "https://example.org"));
}

TEST(DesktopDevice, LoadsThePositioningServiceOnlyWhenAPositionIsFirstAskedFor)
{
    const auto loaded = [] {
        QFile maps("/proc/self/maps");
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Positioning");
    };
    EXPECT_FALSE(loaded());
    ManualClock clock({});
    const DesktopDevice device(clock);
    EXPECT_FALSE(loaded());
    // Whether the desktop has a source of positions is its own affair; the answer takes the
    // service.
    [[maybe_unused]] const bool offered = device.offersLocation();
    EXPECT_TRUE(loaded());
}

TEST(DocumentsFolder, IsPrivateAndHeldByOneCopyAtATime)
{
    const Folder home;
    const QString path = home.path("share/tallyra");
    {
        const DocumentsFolder first(path);
        EXPECT_FALSE(first.isInUseElsewhere());
        EXPECT_TRUE(DocumentsFolder(path).isInUseElsewhere());
        EXPECT_EQ(QFile::permissions(path).toInt() & 0x77, 0);
    }
    EXPECT_FALSE(DocumentsFolder(path).isInUseElsewhere());
}

mode_t modeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

/// Even one that takes away the user's own right to read what is made.
TEST(Folders, ThatTheAppMakesAreTheUsersAloneWhateverTheUmask)
{
    for (const mode_t umask : {mode_t(0), mode_t(0477)}) {
        SCOPED_TRACE(umask);
        const Folder home;
        ::chmod(QFile::encodeName(home.path()).constData(), 0755);
        const QString kept = home.path("cache/tallyra/images");
        const auto keepImages = [&](const QStringList& names) {
            Images images;
            images.readKept(kept);
            for (const QString& name : names)
                std::ignore = images.render({.name = name, .size = square(32)}, 1);
            images.keepRendered();
        };
        // Root may open any folder, whatever its rights: the user is another.
        constexpr uid_t nobody = 65534;
        const bool asNobody = getuid() == 0;
        ASSERT_TRUE(!asNobody
                    || chown(QFile::encodeName(home.path()).constData(), nobody, nobody) == 0);
        ASSERT_TRUE(!asNobody || seteuid(nobody) == 0);
        const mode_t before = ::umask(umask);
        {
            const DocumentsFolder documents(home.path("local/share/tallyra"));
            EXPECT_TRUE(documents.made());
            keepImages({"images/month_on_.png"});
            // A file of an earlier start that anyone could read is replaced by a private one.
            ::chmod(QFile::encodeName(kept).constData(), 0666);
            keepImages({"images/day_on_.png"});
        }
        ::umask(before);
        if (asNobody) {
            ASSERT_EQ(seteuid(0), 0);
            // The change of user has shut out the leak checker.
            prctl(PR_SET_DUMPABLE, 1);
        }

        for (const QString folder :
             {"local", "local/share", "local/share/tallyra", "cache", "cache/tallyra"})
            EXPECT_EQ(modeOf(home.path(folder)), 0700) << folder.toStdString();
        EXPECT_EQ(modeOf(kept), 0600);
        EXPECT_EQ(modeOf(home.path()), 0755) << "A folder that was there keeps its rights";
    }
}

/// The environment of the process, changed until the end of the scope.
struct Environment {
    explicit Environment(const std::map<const char*, std::optional<QByteArray>>& values)
    {
        for (const auto& [name, value] : values) {
            saved.emplace(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                                : std::nullopt);
            set(name, value);
        }
    }
    ~Environment()
    {
        for (const auto& [name, value] : saved)
            set(name, value);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    static void set(const char* name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    std::map<const char*, std::optional<QByteArray>> saved;
};

TEST(UserFolders, TakeOnlyAnAbsolutePathFromTheEnvironment)
{
    {
        const Environment relative{
            {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "share"}, {"XDG_CACHE_HOME", "./cache"}}};
        EXPECT_EQ(DocumentsFolder::standardPath(), "/home/ana/.local/share/tallyra");
        EXPECT_EQ(cacheHome(), "/home/ana/.cache");
    }
    {
        const Environment absolute{
            {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/data/ana/"}, {"XDG_CACHE_HOME", "/cache"}}};
        EXPECT_EQ(DocumentsFolder::standardPath(), "/data/ana/tallyra");
        EXPECT_EQ(cacheHome(), "/cache");
    }
    // Without a home, that which the system keeps for the user.
    const QString home = QFile::decodeName(getpwuid(getuid())->pw_dir);
    for (const auto& unset : {std::optional<QByteArray>(), std::optional<QByteArray>("")}) {
        const Environment homeless{
            {{"HOME", unset}, {"XDG_DATA_HOME", std::nullopt}, {"XDG_CACHE_HOME", std::nullopt}}};
        EXPECT_EQ(DocumentsFolder::standardPath(), QDir::cleanPath(home + "/.local/share/tallyra"));
        EXPECT_FALSE(DocumentsFolder::standardPath().startsWith("//"));
        EXPECT_EQ(cacheHome(), QDir::cleanPath(home + "/.cache"));
    }
}

} // namespace
} // namespace tallyra
