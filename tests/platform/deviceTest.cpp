#include "platform/desktopDevice.h"
#include "platform/documentsFolder.h"
#include "platform/images.h"
#include "testing.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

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

/// Stands in for the desktop's own commands, which answer as slowly as a busy desktop does.
struct SlowDesktop {
    explicit SlowDesktop(const QString& handler)
    {
        const QString answer = handler.isEmpty() ? QString() : "echo " + handler;
        fake("xdg-mime", "echo \"$*\" >> " + home.path("asked") + "; sleep 1; " + answer);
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

    const Folder home;
    const QByteArray path = qgetenv("PATH");
};

std::optional<bool> answerOf(Device& device, const QString& url)
{
    std::optional<bool> answer;
    QElapsedTimer asking;
    asking.start();
    device.openUrl(url, [&](bool taken) { answer = taken; });
    EXPECT_LT(asking.elapsed(), 500) << "The window waited for the desktop";
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10'000));
    return answer;
}

TEST(DesktopDevice, AsksTheDesktopOnceForEachSchemeWithoutWaitingForIt)
{
    const SlowDesktop desktop("mailer.desktop");
    DesktopDevice device;
    EXPECT_EQ(answerOf(device, "mailto:a@b.org"), true);

    int answers = 0;
    device.openUrl("mailto:c@d.org", [&](bool /*taken*/) { ++answers; });
    EXPECT_EQ(answers, 1);
    device.openUrl("https://example.org/a", [&](bool /*taken*/) { ++answers; });
    device.openUrl("https://example.org/b", [&](bool /*taken*/) { ++answers; });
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
    DesktopDevice device;
    EXPECT_EQ(answerOf(device, "nobody-takes-this://x"), false);
    EXPECT_EQ(answerOf(device, "--help"), false);
    EXPECT_TRUE(desktop.lines("opened").isEmpty());
}

TEST(DesktopDevice, LoadsThePositioningServiceOnlyWhenAPositionIsFirstAskedFor)
{
    const auto loaded = [] {
        QFile maps("/proc/self/maps");
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Positioning");
    };
    EXPECT_FALSE(loaded());
    const DesktopDevice device;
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

TEST(Folders, ThatTheAppMakesAreTheUsersAloneWhateverTheUmask)
{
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
    const mode_t umask = ::umask(0);
    {
        const DocumentsFolder documents(home.path("local/share/tallyra"));
        keepImages({"images/month_on_.png"});
        // A file of an earlier start that anyone could read is replaced by a private one.
        ::chmod(QFile::encodeName(kept).constData(), 0666);
        keepImages({"images/day_on_.png"});
    }
    ::umask(umask);

    for (const QString folder :
         {"local", "local/share", "local/share/tallyra", "cache", "cache/tallyra"})
        EXPECT_EQ(modeOf(home.path(folder)), 0700) << folder.toStdString();
    EXPECT_EQ(modeOf(kept), 0600);
    EXPECT_EQ(modeOf(home.path()), 0755) << "A folder that was there keeps its rights";
}

} // namespace
} // namespace tallyra
