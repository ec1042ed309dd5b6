/*
 * Checks the translations, first as tables and then as the app lays them out. Helpers read a
 * language file into a flat map and pick out characters without a glyph, texts that do not fit and
 * lines broken in the wrong place. The parameterized tests run once for each code in langIndex,
 * and two plain tests look at chosen languages. The language preference is set before the screen
 * under test opens, and before the sample records are stored, because their texts follow it.
 */
#include "core/workTimer.h"
#include "platform/textInput.h"
#include "support/tour.h"
#include "testing.h"

#include <QApplication>
#include <QMenu>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRawFont>

namespace tallyra {
namespace {

/// Every text of a language under its key and, in a list, its item: "crono 3".
std::map<QString, QString> textsOf(const QString& code)
{
    QFile file(":/languages/" + code + ".json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();

    std::map<QString, QString> texts;
    for (const QString& key : table.keys()) {
        // A plain string yields an empty array here and is taken up below under its bare key. List
        // items count from 1, as in the calls to app.text().
        const QJsonArray list = table[key].toArray();
        for (int item = 1; item <= list.size(); ++item)
            texts[key + ' ' + QString::number(item)] = list[item - 1].toString();
        if (list.isEmpty())
            texts[key] = table[key].toString();
    }
    // Drops empty texts, so that a translation left blank shows up as a key that the English table
    // has and this one lacks.
    std::erase_if(texts, [](const auto& entry) { return entry.second.isEmpty(); });
    return texts;
}

QStringList keysOf(const std::map<QString, QString>& texts)
{
    // The map is sorted, so two languages with the same keys give equal lists whatever the order
    // in their files.
    QStringList keys;
    for (const auto& [key, text] : texts)
        keys << key;
    return keys;
}

/// The characters that none of the fonts that the app asks for can draw.
QString withoutGlyph(const QString& text)
{
    // Loaded once, at the first call. Each family is opened as a raw font of its own, since a
    // QFont would quietly borrow glyphs from other fonts; the check on the name catches a family
    // that was replaced by another.
    static const std::vector<QRawFont> fonts = [] {
        std::vector<QRawFont> all;
        for (const QString& family : systemFont.toQFont(16).families()) {
            all.push_back(QRawFont::fromFont(QFont(family)));
            EXPECT_EQ(all.back().familyName(), family);
        }
        return all;
    }();
    QString lacking;
    // Goes by code points, so that a character stored as two UTF-16 units is looked up as a whole.
    for (const char32_t character : text.toUcs4()) {
        const auto draws = [&](const QRawFont& font) { return font.supportsCharacter(character); };
        if (std::ranges::none_of(fonts, draws))
            lacking += QString::fromUcs4(&character, 1);
    }
    return lacking;
}

/// The texts on screen that are cut, shrunk past easy reading, run off the screen or run over a
/// neighbour.
QStringList misfits(const StageDriver& ui)
{
    constexpr double legibleOnAPhone = 9;
    // Without the room that a line leaves above and below its letters.
    const auto inkOf = [](const Text& text) {
        // Takes 1 off each side and 0.3 of the font size off the top and the bottom. At size 20
        // that is 6 above and 6 below, so the boxes of two close lines may overlap without
        // counting as a collision.
        return text.stageFrame().adjusted(1, 0.3 * text.fontSize(), -1, -0.3 * text.fontSize());
    };
    const auto collide = [&](const Text& text, const Node* other) {
        if (const auto* words = dynamic_cast<const Text*>(other))
            return words != &text && !words->text().isEmpty()
                   && inkOf(*words).intersects(inkOf(text));
        // Images 60 or wider are not counted as icons, so a text may lie over them.
        const bool isIcon = dynamic_cast<const Image*>(other) != nullptr && other->width() < 60;
        return isIcon && other->stageFrame().intersects(inkOf(text));
    };

    QStringList found;
    for (const Node* node : ui.shownNodes()) {
        const auto* text = dynamic_cast<const Text*>(node);
        // Texts without a letter, such as bare numbers, are not judged.
        if (text == nullptr
            || std::ranges::none_of(text->text(), [](QChar c) { return c.isLetter(); }))
            continue;
        const bool offScreen = inkOf(*text).left() < 0 || inkOf(*text).right() > ui.stage().width();
        const auto overIt = [&](const Node* other) {
            return other->isVisible() && collide(*text, other);
        };
        // A text asked for at 14 may shrink to 9, while one asked for at 8 must stay at 8. The
        // 0.01 absorbs rounding.
        const bool tooSmall =
            text->fontSize() < std::min(legibleOnAPhone, text->askedFontSize()) - 0.01;
        // Collisions are looked for among the children of the same parent, not across the whole
        // screen.
        if (text->isCut() || tooSmall || offScreen
            || std::ranges::any_of(text->parent()->children(), overIt))
            found << text->text();
    }
    return found;
}

/// The lines of the texts of the frontmost alert, as they are laid out.
QStringList alertLines(const StageDriver& ui)
{
    QStringList lines;
    // A std::function, because the visitor has to call itself for the children.
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        if (const auto* text = dynamic_cast<const Text*>(&node))
            lines << text->lines();
        for (const Node* child : node.children())
            visit(*child);
    };
    visit(ui.alert());
    return lines;
}

/// The lines of the frontmost alert that begin with a mark, other than one that opens a phrase.
QStringList linesBeginningWithAMark(const StageDriver& ui)
{
    // The Spanish opening marks are named one by one, as Unicode files them under other
    // punctuation and not under the opening kinds.
    const auto opens = [](QChar mark) {
        return mark.category() == QChar::Punctuation_Open
               || mark.category() == QChar::Punctuation_InitialQuote || mark == u'¿'
               || mark == u'¡';
    };
    QStringList found;
    for (const QString& line : alertLines(ui)) {
        if (!line.isEmpty() && line.front().isPunct() && !opens(line.front()))
            found << line;
    }
    return found;
}

/// The lines that hold a number, each unless it also holds the unit whole.
QStringList linesWithANumberApartFromItsUnit(const QStringList& lines, const QString& unit)
{
    QStringList found;
    for (const QString& line : lines) {
        // With the unit "min", a line "40 min" passes and a line that ends at "40" is reported.
        // The unit must not be empty, because every line contains an empty string.
        if (std::ranges::any_of(line, [](QChar c) { return c.isDigit(); }) && !line.contains(unit))
            found << line;
    }
    return found;
}

/// The unit of the minutes in the notices of carried minutes, which stands before the number in
/// some languages and after it in others.
const std::map<QString, QString> minuteUnit{
    {"sq", "min"},    {"ca", "min"},     {"zh", "分钟"}, {"ny", "min"},   {"de", "Min."},
    {"en", "min"},    {"es", "min"},     {"fr", "min"},  {"ka", "წუთი"},  {"ht", "min"},
    {"hu", "percet"}, {"it", "min"},     {"ko", "분"},   {"nl", "min"},   {"pl", "min"},
    {"pt", "min"},    {"ro", "min"},     {"ru", "мин"},  {"sn", "min"},   {"sk", "min"},
    {"sv", "min"},    {"tiv", "miniti"}, {"ts", "min"},  {"tw", "simma"}, {"uk", "хв"},
    {"yo", "ìṣẹ́jú"},  {"zu", "min"},
};

// The parameter is the language code, which is also the name of the language's file.
struct EachLanguage : testing::TestWithParam<QString> {};

TEST_P(EachLanguage, HasEveryTextInItsShapeWithItsGlyphs)
{
    const auto english = textsOf("en");
    const auto texts = textsOf(GetParam());
    // Stops the test when the keys differ, since the loop below looks up each key in the English
    // table with at(), which throws on an unknown one.
    ASSERT_EQ(keysOf(texts), keysOf(english));
    EXPECT_EQ(texts.at("shortName"), GetParam());
    EXPECT_TRUE(texts.at("name").contains(" - "));

    std::size_t leftInEnglish = 0;
    for (const auto& [key, text] : texts) {
        EXPECT_EQ(withoutGlyph(text), "") << key.toStdString();
        // The limit asserted below is a tenth, rounded down: of 305 texts, at most 29 may equal
        // the English ones.
        leftInEnglish += text == english.at(key) ? 1 : 0;
    }
    // Some names and loanwords are the same, but no more than that.
    EXPECT_TRUE(GetParam() == "en" || leftInEnglish < texts.size() / 10) << leftInEnglish;
}

TEST_P(EachLanguage, IsTakenFromTheDeviceOnAFirstStart)
{
    AppDriver app({.blank = true});
    // The device's language has to be set between construction and start(). The made-up region
    // leaves the language part alone to decide.
    app.device.languageTag = GetParam() + "_XX.UTF-8";
    app.start();
    // Compared with the language file itself. app.text() would follow whatever language the app
    // had chosen and so agree with a wrong choice.
    EXPECT_EQ(app.alertTitle(), textsOf(GetParam()).at("deseaTutorial 1"));
}

TEST_P(EachLanguage, FitsASmallPhoneOnEveryScreen)
{
    for (const TourStop& stop : tour()) {
        // A new app for each stop, so that nothing a stop leaves open or changed reaches the next
        // one.
        AppDriver app({.size = {320, 568}});
        app.prefs().langInUse = GetParam();
        storeSampleRecords(app);
        app.myGlobal().ajustaFont();
        app.open(view1Scene);
        stop.reach(app);
        EXPECT_THAT(misfits(app), IsEmpty()) << stop.name.toStdString();
    }
}

TEST_P(EachLanguage, CountsTheLimitOfADiscardedTimerInAUnitThatTakesAnyNumber)
{
    // Languages such as Russian change the noun with the number: 1 and 21 take one form, 2 another
    // and 5 a third. One fixed unit has to read well after all four.
    for (const int limit : {1, 2, 5, 21}) {
        AppDriver app;
        app.prefs().langInUse = GetParam();
        app.prefs().maxCounterTime = limit;
        app.open(view1Scene);
        startTimer(app.prefs(), app.clock.now());
        // Moves the clock on by exactly the limit, 18000 seconds for 5 hours, and reaching it is
        // enough: opening the screen again then raises the notice.
        app.clock.setNow(app.clock.now().addSecs(3600LL * limit));
        app.open(view1Scene);
        const QString message = app.alert().message();
        EXPECT_EQ(message, joinedWords({app.text("cronoMarcha", 2), QString::number(limit),
                                        app.text("horasCorto"), app.text("cronoMarcha", 3)}));
        // Apart from the words beside it, and on one line with them.
        EXPECT_TRUE(message.contains(u"\u00a0%1\u00a0"_qs.arg(limit)));
        // In Chinese the unit runs straight on into the words after it, with no space between
        // them.
        if (GetParam() == u"zh"_qs) {
            EXPECT_TRUE(message.contains(u"小时的上限"_qs)) << message.toStdString();
        }
    }
}

TEST_P(EachLanguage, BreaksNoJoinedNoticeBeforeAMarkNorBetweenANumberAndItsUnit)
{
    for (const QSize size : {QSize(320, 480), QSize(360, 640), QSize(768, 1024)}) {
        AppDriver app({.size = size});
        app.prefs().langInUse = GetParam();
        app.myGlobal().ajustaFont();
        // Expects the notice to be in front, checks its line breaks and closes it by its last
        // button, so that the next one can be read. Without a unit it checks the marks alone. A
        // failed title check leaves just this lambda, not the test.
        const auto expectUnbroken = [&](const char* notice, const QString& unit = {}) {
            ASSERT_TRUE(app.alertTitle().startsWith(app.text(notice, 1))) << notice;
            EXPECT_THAT(linesBeginningWithAMark(app), IsEmpty())
                << notice << " at " << size.width() << 'x' << size.height();
            if (!unit.isEmpty()) {
                EXPECT_THAT(linesWithANumberApartFromItsUnit(alertLines(app), unit), IsEmpty())
                    << notice << " at " << size.width() << 'x' << size.height();
            }
            app.answer(app.alert().buttons().back());
        };

        app.open(view1Scene);
        startTimer(app.prefs(), app.clock.now());
        app.clock.setNow(app.clock.now().addSecs(3600LL * app.prefs().maxCounterTime));
        app.open(view1Scene);
        expectUnbroken("cronoMarcha", app.text("horasCorto"));

        // The 40 minutes left over from the last period are what brings up the notice of added
        // minutes.
        app.prefs().minutesRemainLastPeriod = 40;
        app.openDay({.day = 1, .horas = 2, .minutos = 35});
        app.tap("pubMas");
        // at() throws for a language that has no entry, so a code added to langIndex needs its
        // unit in minuteUnit too.
        expectUnbroken("minutesAdded", minuteUnit.at(GetParam()));

        // The next notice comes when the day is saved by hand with warnings switched on. It is
        // checked without a unit.
        app.prefs().autoSave = false;
        app.prefs().showAdvertencias = true;
        app.openDay({.day = 2, .estudiantes = {1, 2}});
        app.tap("revMas");
        app.tap("rightButton");
        expectUnbroken("reviseRevisitas");

        // Last in the round, because it ends the month that the earlier notices belong to. Another
        // alert comes first and has to be answered before the one about the saved minutes appears.
        app.clock.setNow(app.clock.now().addMonths(1));
        app.tap("tab2");
        app.tap("rightButton");
        app.answer(app.alert().buttons().back());
        expectUnbroken("minutesSaved", minuteUnit.at(GetParam()));
    }
}

TEST_P(EachLanguage, KeepsANumberWithItsUnitInAJoinedNoticeAtAnyWidth)
{
    const AppDriver app;
    app.prefs().langInUse = GetParam();
    const QString& minutes = minuteUnit.at(GetParam());
    struct Notice {
        QString text;
        QString unit;
        Font font;
        double fontSize;
    };
    // As an alert draws them: the titles of the carried minutes, the message of the timer.
    const std::vector<Notice> notices{
        {joinedWords({app.text("cronoMarcha", 2), u"15"_qs, app.text("horasCorto"),
                      app.text("cronoMarcha", 3)}),
         app.text("horasCorto"), systemFont, 15},
        {joinedWords({app.text("minutesAdded", 1), u"40"_qs, app.text("minutesAdded", 2)}), minutes,
         systemFontBold, 18},
        {joinedWords({app.text("minutesSaved", 1), u"15"_qs, app.text("minutesSaved", 2)}), minutes,
         systemFontBold, 18},
    };
    // Every width that an alert gives its texts, from the narrowest window to the widest card.
    for (const Notice& notice : notices) {
        // Goes up in steps of 1, which makes 61 widths for a notice. A break that splits a number
        // from its unit may appear at a single width, so a few samples would not do.
        for (double width = 240; width <= 300; ++width) {
            Text& text = app.stage().root().add<Text>({.text = notice.text,
                                                       .font = notice.font,
                                                       .fontSize = notice.fontSize,
                                                       .wrapWidth = width});
            EXPECT_THAT(linesWithANumberApartFromItsUnit(text.lines(), notice.unit), IsEmpty())
                << "at a width of " << width;
            // Takes the text off the stage before the next width is tried; the reference must not
            // be used after this.
            text.remove();
        }
    }
}

TEST_P(EachLanguage, NamesTheEntriesOfTheEditMenuOfATextInput)
{
    AppDriver app;
    app.prefs().langInUse = GetParam();
    app.myGlobal().ajustaFont();
    app.open(addEstudianteSimpleScene);
    // The tap gives the input the keyboard focus, through which the menu is then opened.
    app.tap("_nombre");
    app.stage().keyboardFocus()->showEditMenu({});
    // The cast gives null when no popup is open or when it is not a menu, so the test stops before
    // using it.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text().section('\t', 0, 0);
    }
    // Closed before the comparison, so that the popup does not stay open behind the test.
    menu->close();
    QStringList expected;
    for (int item = 1; item <= 7; ++item)
        expected << app.text("editMenu", item);
    EXPECT_EQ(entries, expected);
}

TEST(Languages, NameTheStudiesByTheTermOfTheirTabAlone)
{
    // The word for a student, where a language has one beside its word for a study.
    const std::map<QString, QStringList> studentIn{
        {"en", {"student"}},
        {"ru", {"ученик", "студент"}},
        {"ka", {"მოსწავლ", "სტუდენტ"}},
        {"hu", {"tanuló"}},
        {"zh", {"学生"}},
        {"zu", {"fundi"}},
        {"ny", {"wophunzira", "ophunzira a"}},
        {"sn", {"dzidzi"}},
        {"ts", {"chudeni"}},
        {"tw", {"suafo", "suani"}},
        {"yo", {"akẹ́kọ̀ọ́"}},
        {"tiv", {"henen"}},
    };
    for (const auto& [code, words] : studentIn) {
        for (const auto& [key, text] : textsOf(code)) {
            // Looks for the words as parts of longer ones and without regard to case, so a stem
            // such as "dzidzi" also catches its inflected forms.
            for (const QString& word : words)
                EXPECT_FALSE(text.contains(word, Qt::CaseInsensitive))
                    << code.toStdString() << ' ' << key.toStdString();
        }
    }
}

TEST(Languages, GiveTheSampleStudiesNotesAndPublicationsInTheirOwnWords)
{
    const auto sampleTexts = [](const QString& code) {
        AppDriver app;
        app.prefs().langInUse = code;
        storeSampleRecords(app);
        QStringList texts;
        // Adds three texts for each study, so the same index means the same field of the same
        // study in two languages as long as the lists are equally long.
        for (const Persona& study : must(app.store().getTablaEstudiantes()))
            texts << study.datospersona << study.estudiapublicacion << study.estudioseguiren;
        return texts;
    };
    const QStringList english = sampleTexts("en");
    // Makes sure that there are real texts to compare; with empty lists the loop below would pass
    // without checking anything.
    ASSERT_THAT(english, Contains("Works mornings at the bakery"));
    for (const QString code : {"ru", "ka", "zh", "hu"}) {
        const QStringList texts = sampleTexts(code);
        ASSERT_EQ(texts.size(), english.size());
        for (qsizetype i = 0; i < texts.size(); ++i) {
            EXPECT_FALSE(texts[i].isEmpty()) << code.toStdString();
            // A text equal to the English one at the same place was left untranslated.
            EXPECT_NE(texts[i], english[i]) << code.toStdString();
        }
    }
}

// The code ends the name of each test, as in "/en". GoogleTest accepts letters, digits and
// underscores there and wants the names unique, so a code with a hyphen would need another
// spelling.
INSTANTIATE_TEST_SUITE_P(, EachLanguage, testing::ValuesIn(langIndex),
                         [](const auto& each) { return each.param.toStdString(); });

} // namespace
} // namespace tallyra
