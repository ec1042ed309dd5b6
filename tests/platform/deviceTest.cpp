#include "files/documentsFolder.h"
#include "files/userFolders.h"
#include "platform/desktopDevice.h"
#include "platform/images.h"
#include "platform/manualClock.h"
#include "testing.h"

#include <QElapsedTimer>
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

/// Stands in for the desktop's own commands, which answer as slowly as a busy desktop does: after
/// a second, or once told to.
struct SlowDesktop {
    enum class Answers { afterASecond, whenTold };

    explicit SlowDesktop(const QString& handler, Answers answers = Answers::afterASecond)
    {
        const QString answer = handler.isEmpty() ? QString() : "echo " + handler;
        const QString wait = answers == Answers::afterASecond
                                 ? "sleep 1"
                                 : "until [ -e " + home.path("told") + " ]; do sleep 0.02; done";
        fake("xdg-mime", "echo \"$*\" >> " + home.path("asked") + "; " + wait + "; " + answer);
        fake("xdg-open", "echo \"$*\" >> " + home.path("opened"));
        qputenv("PATH", (home.path() + ':').toUtf8() + path);
    }
    ~SlowDesktop() { qputenv("PATH", path); }
    SlowDesktop(const SlowDesktop&) = delete;
    SlowDesktop& operator=(const SlowDesktop&) = delete;

    void fake(const QString& command, const QString& script) const
    {
        home.write(command, ("#!/bin/sh\n" + script + '\n').toUtf8());
        QFile::setPermissions(home.path(command), QFile::ReadOwner | QFile::ExeOwner);
    }

    [[nodiscard]] QStringList lines(const QString& file) const
    {
        return QString::fromUtf8(home.read(file)).split('\n', Qt::SkipEmptyParts);
    }

    /// Has each query that waits to be told answer, and those after it answer at once.
    void tell(bool answering = true) const
    {
        if (answering)
            home.write("told", {});
        else
            QFile::remove(home.path("told"));
    }

    const Folder home;
    const QByteArray path = qgetenv("PATH");
};

using enum Device::Outcome;

/// Asks for a link, does `meanwhile` while the desktop is asked, and gives the device's answer.
std::optional<Device::Outcome> answerOf(Device& device, const QString& url,
                                        const Action& meanwhile = {})
{
    std::optional<Device::Outcome> answer;
    QElapsedTimer asking;
    asking.start();
    device.openUrl(url, [&](Device::Outcome outcome) { answer = outcome; });
    EXPECT_LT(asking.elapsed(), 500) << "The window waited for the desktop";
    notify(meanwhile);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10'000));
    return answer;
}

TEST(DesktopDevice, AsksTheDesktopOnceForEachSchemeWithoutWaitingForIt)
{
    const SlowDesktop desktop("mailer.desktop");
    ManualClock clock({});
    DesktopDevice device(clock);
    EXPECT_EQ(answerOf(device, "mailto:a@b.org"), taken);

    int answers = 0;
    device.openUrl("mailto:c@d.org", [&](Device::Outcome /*outcome*/) { ++answers; });
    EXPECT_EQ(answers, 1);
    device.openUrl("https://example.org/a", [&](Device::Outcome /*outcome*/) { ++answers; });
    device.openUrl("https://example.org/b", [&](Device::Outcome /*outcome*/) { ++answers; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers == 2; }, 10'000));

    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.lines("opened").size() == 3; }, 10'000));
    EXPECT_THAT(desktop.lines("opened"),
                ElementsAre("mailto:a@b.org", "mailto:c@d.org", "https://example.org/a"));
    EXPECT_THAT(desktop.lines("asked"), ElementsAre("query default x-scheme-handler/mailto",
                                                    "query default x-scheme-handler/https"));
}

TEST(DesktopDevice, ReportsALinkThatNothingHandles)
{
    const SlowDesktop desktop("");
    ManualClock clock({});
    DesktopDevice device(clock);
    EXPECT_EQ(answerOf(device, "nobody-takes-this://x"), noApp);
    EXPECT_EQ(answerOf(device, "--help"), noApp);
    EXPECT_TRUE(desktop.lines("opened").isEmpty());
}

TEST(DesktopDevice, TakesTheAnswerOfASlowDesktopAndSaysWhenNoneCame)
{
    const SlowDesktop desktop("handler.desktop", SlowDesktop::Answers::whenTold);
    ManualClock clock({});
    DesktopDevice device(clock);
    const auto asked = [&](int times) {
        return QTest::qWaitFor([&] { return desktop.lines("asked").size() == times; }, 10'000);
    };
    EXPECT_EQ(answerOf(device, "mailto:a@b.org",
                       [&] {
                           EXPECT_TRUE(asked(1));
                           clock.advance(9900ms);
                           desktop.tell();
                       }),
              taken);

    // A desktop that does not answer is not taken to have no app, and is asked again.
    desktop.tell(false);
    QElapsedTimer given;
    EXPECT_EQ(answerOf(device, "https://example.org",
                       [&] {
                           EXPECT_TRUE(asked(2));
                           clock.advance(10s);
                           given.start();
                       }),
              noAnswer);
    EXPECT_LT(given.elapsed(), 1000) << "The answer waited for the query after its time was up";
    desktop.tell();
    EXPECT_EQ(answerOf(device, "https://example.org"), taken);
    EXPECT_TRUE(asked(3));
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.lines("opened").size() == 2; }, 10'000));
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
