/*
 * Checks the texts that a month's report sends by mail, SMS and WhatsApp, the list of mail
 * recipients, and the encoding used in links. The tests change the fixture's month and
 * preferences, then compare whole strings, so a moved space or comma fails them too.
 */
#include "core/report.h"

#include "testing.h"

namespace tallyra {
namespace {

struct MonthReport : testing::Test {
    MonthData month{.month = 3,
                    .year = 2018,
                    .publicaciones = 7,
                    .videos = 2,
                    .horas = 12,
                    .revisitas = 5,
                    .numestudios = 1,
                    .precursor = 1};
    Preferences prefs = Preferences::firstRun();
    const Language english{"en"};
    // The tests edit month and prefs after this is built and expect the new values, so the report
    // must refer to these members, not copy them. They stand above it because members are
    // initialised in order of declaration.
    const Report report{month, prefs, english};
};

TEST_F(MonthReport, OfAPublisherWithNothingSet)
{
    month.horas2 = 4;
    // These modes have no name to print, which leaves the bold paragraph blank. The 4 in horas2
    // must not show either.
    for (const int namelessMode : {0, 1, 10}) {
        month.precursor = namelessMode;
        EXPECT_EQ(report.mailHtml(),
                  "<html><body><p> </p><p><b> March 2018 </b></p> <p><b> </b></p>"
                  "<p>Placements 7</p><p>Videos 2</p><p>Hours 12</p><p>Return Visits 5</p>"
                  "<p>Studies 1</p></body></html>");
        EXPECT_EQ(report.smsText(), " March 2018  Placements 7, Videos 2, Hours 12, "
                                    "Return Visits 5, Studies 1.");
    }
}

TEST_F(MonthReport, WithEveryPieceEscapesTypedTextsInTheMailAlone)
{
    month.precursor = 4;
    month.minutos = 5;
    month.minutos2 = 30;
    prefs.ldc = true;
    prefs.textoLDC = " R&D ";
    prefs.descripLDC = "<hall>";
    // The mail escapes even a typed &amp;, giving &amp;amp;, and %1 must come through as plain
    // text, not as a placeholder to fill.
    prefs.sendEmailTextMensaje = "\"Hi\" <3 &amp; %1";
    prefs.sendPhoneText = "Hi <3";
    prefs.sendWAppText = "Hey";

    EXPECT_EQ(report.mailHtml(),
              "<html><body><p> \"Hi\" &lt;3 &amp;amp; %1</p><p><b> March 2018 </b></p> "
              "<p><b> Regular Pioneer</b></p><p>Placements 7</p><p>Videos 2</p><p>Hours 12:05</p>"
              "<p>Return Visits 5</p><p>Studies 1</p><p>  R&amp;D  - &lt;hall&gt; 0:30</p>"
              "</body></html>");
    EXPECT_EQ(report.smsText(), "Hi <3 March 2018  (Regular Pioneer)  Placements 7, Videos 2, "
                                "Hours 12:05, Return Visits 5, Studies 1,  R&D  - <hall> 0:30.");

    // A blank title falls back to "Hours 2", and zero minutes print as 0, not 0:00.
    prefs.textoLDC = "  ";
    month.minutos2 = 0;
    EXPECT_EQ(report.whatsAppUrl(),
              "whatsapp://send?text=Hey+March+2018++%28Regular+Pioneer%29++Placements+7%2C+"
              "Videos+2%2C+Hours+12%3A05%2C+Return+Visits+5%2C+Studies+1%2C+"
              "Hours+2+%2D+%3Chall%3E+0%2E");
}

TEST_F(MonthReport, GoesToExactlyThreeRecipients)
{
    // Blanks around a name go, an empty middle place stays, and a fourth name is dropped.
    const std::vector<std::pair<QString, QStringList>> cases{
        {"", {"", "", ""}},
        {" a@x ", {"a@x", "", ""}},
        {"a,,b, c,d", {"a", "b", "c"}},
        {"a, ,b", {"a", "", "b"}},
    };
    for (const auto& [setting, recipients] : cases) {
        prefs.sendEMail = setting;
        EXPECT_EQ(report.mailRecipients(), recipients);
    }
}

TEST(UrlEncode, KeepsOnlyAsciiLettersAndDigits)
{
    EXPECT_EQ(urlEncode("a b.\n"), "a+b%2E%0D%0A");
    // The é becomes its two UTF-8 bytes, and the % of %20 is encoded again, as %25.
    EXPECT_EQ(urlEncode("é_~+%20&Z9"), "%C3%A9%5F%7E%2B%2520%26Z9");
}

} // namespace
} // namespace tallyra
