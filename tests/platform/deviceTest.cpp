#include "platform/desktopDevice.h"
#include "platform/documentsFolder.h"
#include "testing.h"

#include <QFile>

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

TEST(DesktopDevice, ReportsALinkThatNothingHandles)
{
    DesktopDevice device;
    EXPECT_FALSE(device.openUrl("nobody-takes-this://x"));
    EXPECT_FALSE(device.openUrl("--help"));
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

} // namespace
} // namespace tallyra
