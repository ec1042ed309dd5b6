/*
 * Exercises the single-line field and the multi-line box, the system editors that stand in for
 * them while they are edited, and the sliced shadow images behind them. Tests tap an input to open
 * its editor, type, paste or scroll there, then release the focus and look at what the entry holds
 * and shows. Very long texts get most of the attention: an entry keeps the whole text but lays out
 * and edits only a part, so the tests compare the full text with what was done and also bound the
 * size of the part.
 */
#include "platform/textInput.h"
#include "testing.h"
#include "widgets/zyn9SliceImage.h"
#include "widgets/zynTextFieldAndBox.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

namespace tallyra {
namespace {

struct TextEntries : StageTest {
    // Replaces whatever the layer held, so "input" names one entry and references from earlier
    // calls are dead. The id and position are set here and override those in the options.
    template <class T>
    T& make(TextEntry::Options options)
    {
        layer.removeChildren();
        options.id = "input";
        options.x = 180;
        options.y = 200;
        return layer.add<T>(std::move(options));
    }

    [[nodiscard]] bool editing() const { return ui.stage().keyboardFocus() != nullptr; }

    // The images on show, in the order in which the stage lists them. The shadow tests rely on the
    // last one being the bottom right corner.
    [[nodiscard]] std::vector<Image*> pieces() const
    {
        std::vector<Image*> images;
        for (Node* node : ui.shownNodes()) {
            if (auto* image = dynamic_cast<Image*>(node))
                images.push_back(image);
        }
        return images;
    }
};

TEST_F(TextEntries, AFingerBesideAnEditorLeavesItTheKeyboardAndStillWorksOtherControls)
{
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Press and release are separate sequences, each sent when its temporary object is destroyed
    // at the end of the statement.
    const auto touch = [&](QPoint position) {
        QWindow* window = ui.stage().window().windowHandle();
        QTest::touchEvent(window, screen.get()).press(0, position);
        QTest::touchEvent(window, screen.get()).release(0, position);
        ui.settle();
    };
    for (const bool multiLine : {false, true}) {
        layer.removeChildren();
        auto& input = layer.add<TextInput>({.frame = {0, 0, 300, 100}, .multiLine = multiLine});
        int taps = 0;
        // Lies below the input, which ends at y 100, so the second touch at y 250 hits this node
        // only.
        layer.add<Node>({.at = {0, 200}, .size = square(100)}).onRelease([&] { ++taps; });

        touch({50, 50});
        ui.type("a");
        touch({50, 250});
        ui.type("b");
        EXPECT_EQ(taps, 1);
        // The "b" was typed after the touch elsewhere, so it arrives only if the editor kept the
        // keyboard.
        EXPECT_EQ(input.text(), "ab");
    }
}

TEST_F(TextEntries, AFieldTakesTypingAtItsEndUntilItIsSubmitted)
{
    QStringList events;
    auto& field = make<ZynTextField>(
        {.text = "Jos",
         .onSelect = [&](double y, double height) { events << u"in %1 %2"_qs.arg(y).arg(height); },
         .onExit = [&](double y) { events << u"out %1"_qs.arg(y); }});
    ui.tap("input");
    ui.type("é 한 <b>");
    ui.paste("a\nb\r\n");
    // Each line break in the paste becomes one blank, the pair \r\n included: "a\nb\r\n" gives "a
    // b ".
    EXPECT_EQ(field.getText(), "José 한 <b>a b ");

    ui.pressKey(Qt::Key_Return);
    EXPECT_FALSE(editing());
    // The tag shows as typed, so the text is not read as markup.
    EXPECT_THAT(ui.texts(), ElementsAre("José 한 <b>a b "));
    EXPECT_THAT(events, ElementsAre("in 200 30", "out 200"));

    // With this setting Return leaves the edit open.
    make<ZynTextField>({.hideKeyboard = 1});
    ui.tap("input");
    ui.pressKey(Qt::Key_Return);
    EXPECT_TRUE(editing());
}

TEST_F(TextEntries, ABoxKeepsLineBreaksAndAppendsWhatItsTapListenerGives)
{
    auto& box = make<ZynTextBox>(
        {.place = 4, .height = 150, .text = "Visit ", .onTapListener = [](int place) {
             return QString::number(place);
         }});
    ui.tap("input");
    ui.type("\né 한");
    ui.paste("\r\nlast");
    ui.stage().releaseKeyboardFocus();
    // The tap listener's answer, the place 4 as text, is appended to "Visit " before any typing.
    // Of the pasted \r\n only \n is kept.
    EXPECT_EQ(box.getText(), "Visit 4\né 한\nlast");
    EXPECT_THAT(ui.texts(), ElementsAre(box.getText()));
}

TEST_F(TextEntries, TheEditMenuIsAWindowOfItsOwn)
{
    make<ZynTextField>({});
    ui.tap("input");
    // The call returns while the menu is still open, which lets the test look it up as the active
    // popup.
    ui.stage().keyboardFocus()->showEditMenu({});
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    // A menu with a proxy would be drawn inside the graphics scene and be bound to its area.
    EXPECT_EQ(menu->graphicsProxyWidget(), nullptr);
    menu->close();
}

TEST_F(TextEntries, TheEditMenuActsOnTheWholeOfALongText)
{
    // 100,000 characters, so the actions have to reach beyond the part that the editor holds.
    const QString text = u"word word\n"_qs.repeated(10'000);
    for (const bool inBox : {false, true}) {
        SCOPED_TRACE(inBox ? "In a box" : "In a field");
        TextEntry& input = inBox ? static_cast<TextEntry&>(make<ZynTextBox>({.height = 150}))
                                 : make<ZynTextField>({});
        input.setText(text);
        ui.tap("input");
        // Opens the menu afresh for each entry. A failed ASSERT leaves only this lambda, and the
        // test goes on after it.
        const auto choose = [&](const QString& entry) {
            ui.stage().keyboardFocus()->showEditMenu({});
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            const QList<QAction*> actions = menu->actions();
            const auto chosen = std::ranges::find_if(actions, [&](const QAction* action) {
                // Menu texts may carry a shortcut after a tab, so only the part before it is
                // compared.
                return action->text().section(u'\t', 0, 0) == entry;
            });
            ASSERT_NE(chosen, actions.end()) << entry.toStdString();
            (*chosen)->trigger();
            menu->close();
            ui.settle();
        };
        // Undo has to take back all 30,000 pasted characters, or the copy below would differ from
        // the text first set.
        ui.paste(u"pasted"_qs.repeated(5'000));
        choose(ui.stage().editMenu().undo);
        choose(ui.stage().editMenu().selectAll);
        choose(ui.stage().editMenu().copy);
        QString shown = text;
        if (!inBox)
            shown.replace(u'\n', u' ');
        // Compared inside EXPECT_TRUE, so a failure does not print both long texts. The same form
        // is used for the other long texts.
        EXPECT_TRUE(QGuiApplication::clipboard()->text() == shown);
        // Acts on the selection made above, which copying leaves in place.
        choose(ui.stage().editMenu().remove);
        EXPECT_EQ(input.getText(), "");
        ui.stage().releaseKeyboardFocus();
    }
}

TEST_F(TextEntries, OnlyClearEmptiesAnInputAndBringsItsPlaceholderBack)
{
    // Starts with "a" in the input. The refused empty texts must leave "ab", shown in full
    // opacity, whereas an opacity of 0.4 marks the placeholder.
    const auto check = [this](TextEntry& input) {
        EXPECT_TRUE(input.addText("b"));
        EXPECT_FALSE(input.setText(""));
        EXPECT_FALSE(input.addText(""));
        EXPECT_EQ(ui.find<Text>("ab").color().a, 1);
        input.clear();
        EXPECT_EQ(input.getText(), "");
        EXPECT_EQ(ui.find<Text>("Hint").color().a, 0.4);
    };
    check(make<ZynTextField>({.text = "a", .placeHolder = "Hint"}));
    check(make<ZynTextBox>({.text = "a", .placeHolder = "Hint"}));
}

TEST_F(TextEntries, ALongTextIsShownShortenedBetweenCharacters)
{
    // Each character is an "e" followed by a combining accent, two units in the string. A cut
    // between them would leave a bare "e" before the dots.
    const QString accented = u"e\u0301"_qs.repeated(40);
    auto& field = make<ZynTextField>({.width = 100, .text = accented});
    const QString shown = ui.texts().front();
    EXPECT_TRUE(shown.endsWith(u"e\u0301..."));
    EXPECT_LE(ui.find(shown).stageFrame().right(), field.stageFrame().right());
    EXPECT_EQ(field.getText(), accented);

    field.setText(accented);
    // Setting the same text again, or entering and leaving the edit, must shorten it at the same
    // place. A shortening based on the shown text would cut it twice.
    EXPECT_THAT(ui.texts(), ElementsAre(shown));
    ui.tap("input");
    ui.pressKey(Qt::Key_Return);
    EXPECT_THAT(ui.texts(), ElementsAre(shown));

    for (const auto& [width, text] : {std::pair(70.0, "WWWWWW"), std::pair(45.0, "WWWWWWW")}) {
        make<ZynTextField>({.width = width, .text = text});
        EXPECT_THAT(ui.texts(), ElementsAre(text));
    }
}

/// What shows of the entry's text while it is not being edited.
const Text& shownText(const StageDriver& ui)
{
    const std::vector<Node*> shown = ui.shownNodes();
    const auto text = std::ranges::find_if(
        shown, [](const Node* node) { return dynamic_cast<const Text*>(node) != nullptr; });
    // Throwing makes the test fail with a reason, where the line below would otherwise dereference
    // the end of the list.
    if (text == shown.end())
        throw std::runtime_error("No text shows");
    return dynamic_cast<const Text&>(**text);
}

TEST_F(TextEntries, TenMegabytesShowAtOnceAndTakeTypingAtTheirEndWithNothingLost)
{
    // Three shapes of ten million characters, because breaking lines is where layout differs: no
    // place to break, a break every few words, and a possible break after each character.
    const QString unbroken(10'000'000, u'a');
    const QString lines = u"word word\n"_qs.repeated(1'000'000);
    // A line may break after any of these, as between words.
    const QString ideographs(10'000'000, u'字');
    for (const QString& text : {unbroken, lines, ideographs}) {
        for (const bool inBox : {false, true}) {
            SCOPED_TRACE(inBox ? "In a box" : "In a field");
            // The cast gives both branches the common base type, so the same steps run on a field
            // and a box.
            TextEntry& input = inBox ? static_cast<TextEntry&>(make<ZynTextBox>({.height = 150}))
                                     : make<ZynTextField>({});
            input.setText(text);
            // Well under a thousandth of the text is laid out, both before the edit and after it.
            EXPECT_LT(shownText(ui).laidOutLength(), 10'000);
            ui.tap("input");
            ui.type("x");
            // The editor holds a part around the cursor. A box wraps its lines, and holds less of
            // a run that has no place to break.
            EXPECT_LE(
                StageDriver::longestEdited(),
                (inBox && text != unbroken ? TextInput::editableLength : TextInput::lineLength)
                    + 1);
            ui.stage().releaseKeyboardFocus();
            EXPECT_LT(shownText(ui).laidOutLength(), 10'000);

            // A field holds one line: its breaks are blanks.
            QString edited = text;
            if (!inBox)
                edited.replace(u'\n', u' ');
            // The entry has to join the edited part with the text around it again. The tap puts
            // the cursor at the end, so the "x" comes last.
            EXPECT_TRUE(input.getText() == edited + 'x');
        }
    }
}

TEST_F(TextEntries, APasteOfAnySizeIsEditedAroundItsEndWithNothingLost)
{
    const QString ideographs(100'000, u'字');
    const QString lines = u"word word\r\n"_qs.repeated(10'000);
    const QString given = u"given"_qs.repeated(1'000);
    for (const QString& pasted : {ideographs, lines}) {
        for (const bool inBox : {false, true}) {
            SCOPED_TRACE(inBox ? "In a box" : "In a field");
            TextEntry& input = inBox ? static_cast<TextEntry&>(make<ZynTextBox>({.height = 150}))
                                     : make<ZynTextField>({});
            input.setText(given);
            ui.tap("input");
            // Puts the cursor after the first "given", so that the paste has text on both sides
            // and 4,995 characters must survive behind it.
            ui.stage().keyboardFocus()->setCursorPosition(5);
            ui.paste(pasted);
            ui.type("x");
            // The one extra character is the "x", which may be added to a part that is already
            // full.
            EXPECT_LE(StageDriver::longestEdited(),
                      (inBox ? TextInput::editableLength : TextInput::lineLength) + 1);
            ui.stage().releaseKeyboardFocus();
            EXPECT_LT(shownText(ui).laidOutLength(), 10'000);

            QString taken = pasted;
            taken.replace(u"\r\n"_qs, inBox ? u"\n"_qs : u" "_qs);
            // Typing after the paste continues at its end and not at the end of the whole text.
            EXPECT_TRUE(input.getText() == "given" + taken + 'x' + given.mid(5));
        }
    }
}

/// The system's editor that has the keyboard.
template <class Editor>
Editor* editorOfKind()
{
    // Searches the whole application, as the editor is embedded in the stage and not reachable
    // from the entry. Null means that no editor of this kind has the focus.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* editor = qobject_cast<Editor*>(widget); editor != nullptr && editor->hasFocus())
            return editor;
    }
    return nullptr;
}

/// A press and release at a point of the editor that has the keyboard, as a finger gives it.
void clickInEditor(StageDriver& ui, QPointF point)
{
    // A box edits in a QPlainTextEdit and a field in a QLineEdit, so one of the two must have the
    // focus when this is called.
    QWidget* editor = editorOfKind<QPlainTextEdit>();
    if (editor == nullptr)
        editor = editorOfKind<QLineEdit>();
    QGraphicsProxyWidget* proxy = editor->window()->graphicsProxyWidget();
    auto& view = dynamic_cast<QGraphicsView&>(ui.stage().window());
    // The point goes from the editor's window through its proxy to the scene, and from there to
    // the view. Mouse events have to be sent to the viewport, where a graphics view receives them.
    const QPoint at = view.mapFromScene(proxy->mapToScene(point));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    ui.settle();
}

TEST_F(TextEntries, ALongTextIsEditedWholeByEveryKey)
{
    const QString pasted = u"pasted"_qs.repeated(5'000);
    struct Case {
        const char* name;
        // Some keys mean different things in the two inputs. End goes to the end of the line,
        // which is the end of the text only in a field, and only a box has a bar to scroll.
        bool inField;
        bool inBox;
        // Runs with the entry already being edited and the cursor at the end of the text.
        std::function<void(StageDriver&)> keys;
        /// From the text before.
        std::function<QString(const QString&)> after;
    };
    // Returns a function that presses the key with Ctrl, so a call such as ctrl(Qt::Key_A)(ui)
    // makes and runs it at once.
    const auto ctrl = [](Qt::Key key) {
        return [key](StageDriver& ui) { ui.pressKey(key, Qt::ControlModifier); };
    };
    const std::vector<Case> cases{
        {"Ctrl+End then typing", true, true,
         [&](StageDriver& ui) {
             ctrl(Qt::Key_End)(ui);
             ui.type("ZZ");
         },
         [](const QString& text) { return text + "ZZ"; }},
        {"End then typing", true, false,
         [](StageDriver& ui) {
             ui.pressKey(Qt::Key_Home);
             ui.pressKey(Qt::Key_End);
             ui.type("XY");
         },
         [](const QString& text) { return text + "XY"; }},
        {"Ctrl+A then typing", true, true,
         [&](StageDriver& ui) {
             ctrl(Qt::Key_A)(ui);
             ui.type("Bea");
         },
         [](const QString&) { return u"Bea"_qs; }},
        {"Ctrl+A then Delete, and leaving", true, true,
         [&](StageDriver& ui) {
             ctrl(Qt::Key_A)(ui);
             ui.pressKey(Qt::Key_Delete);
             ui.stage().releaseKeyboardFocus();
         },
         [](const QString&) { return QString(); }},
        {"Ctrl+A then Ctrl+C, and pasting at the end", true, true,
         [&](StageDriver& ui) {
             // Selecting, copying and pasting all have to work on the full text and not on the
             // part held: the result is the text twice.
             ctrl(Qt::Key_A)(ui);
             ctrl(Qt::Key_C)(ui);
             ctrl(Qt::Key_End)(ui);
             ctrl(Qt::Key_V)(ui);
         },
         [](const QString& text) { return text + text; }},
        {"a long paste, then Ctrl+Home and typing", true, true,
         [&](StageDriver& ui) {
             ui.paste(pasted);
             ctrl(Qt::Key_Home)(ui);
             ui.type("A");
         },
         [&](const QString& text) { return 'A' + text + pasted; }},
        {"a long paste, then Ctrl+Z, Ctrl+Shift+Z and Ctrl+Z", true, true,
         [&](StageDriver& ui) {
             // The paste is undone, redone, and followed by an "x". The last two undos then take
             // back first the "x" and then the paste, which leaves the original text.
             ui.paste(pasted);
             ctrl(Qt::Key_Z)(ui);
             ui.pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
             ui.type("x");
             ctrl(Qt::Key_Z)(ui);
             ctrl(Qt::Key_Z)(ui);
         },
         [](const QString& text) { return text; }},
        {"Ctrl+Home, a scroll to the end and a tap there", false, true,
         [&](StageDriver& ui) {
             ctrl(Qt::Key_Home)(ui);
             auto& box = *editorOfKind<QPlainTextEdit>();
             QScrollBar& bar = *box.verticalScrollBar();
             // The bar covers only what the editor holds, so its maximum can change as further
             // text is taken in. The loop goes on until the bar rests at its end, with a limit in
             // case it never does.
             for (int drags = 0; drags < 1'000 && bar.value() != bar.maximum(); ++drags) {
                 // As a drag of the bar to its end would.
                 bar.setValue(bar.maximum());
                 ui.settle();
             }
             // A press in the bottom right corner puts the cursor behind the last character shown,
             // so the "Z" proves that the view had reached the real end.
             clickInEditor(ui, {box.width() - 1.0, box.height() - 1.0});
             ui.type("Z");
         },
         [](const QString& text) { return text + 'Z'; }},
    };
    // 35 characters a line, 2,100,000 in all, far beyond what an editor holds at once.
    const QString lines = u"Met at the market, left a brochure\n"_qs.repeated(60'000);
    const QString ideographs(200'000, u'字');
    for (const Case& each : cases) {
        for (const QString* text : {&lines, &ideographs}) {
            for (const bool inBox : {false, true}) {
                if (!(inBox ? each.inBox : each.inField))
                    continue;
                SCOPED_TRACE(each.name);
                SCOPED_TRACE(text == &lines ? "lines" : "ideographs");
                SCOPED_TRACE(inBox ? "in a box" : "in a field");
                TextEntry& input = inBox
                                       ? static_cast<TextEntry&>(make<ZynTextBox>({.height = 150}))
                                       : make<ZynTextField>({});
                input.setText(*text);
                ui.tap("input");
                each.keys(ui);
                // A field turns line breaks into blanks, so the expectation starts from the text
                // as the input holds it.
                QString before = *text;
                if (!inBox)
                    before.replace(u'\n', u' ');
                const QString wanted = each.after(before);
                // A failure prints the two lengths, which is often enough to see what was lost and
                // avoids printing millions of characters.
                EXPECT_TRUE(input.getText() == wanted)
                    << input.getText().size() << " characters, not " << wanted.size();
                EXPECT_LE(StageDriver::longestEdited(), TextInput::editableLength + 1);
                ui.stage().releaseKeyboardFocus();
            }
        }
    }
}

TEST_F(TextEntries, TheWheelScrollsALongTextInABoxToItsTrueEndsAndTypingStaysAtTheCursor)
{
    const QString lines = u"Met at the market, left a brochure\n"_qs.repeated(600);
    const QString ideographs(15'000, u'字');
    for (const QString* text : {&lines, &ideographs}) {
        SCOPED_TRACE(text == &lines ? "lines" : "ideographs");
        auto& box = make<ZynTextBox>({.height = 150, .text = *text});
        ui.tap("input");
        const QPointF middle = box.stageFrame().center();
        // Turns the wheel one step at a time and returns how many turns were needed. A bar at its
        // limit is not enough to stop, since the editor may then take in the next part of the
        // text; the first position shown must also have stopped changing.
        const auto scrollToTheEnd = [&](int notches) {
            int turns = 0;
            const QPlainTextEdit& editor = *editorOfKind<QPlainTextEdit>();
            // Until the first line shown stays, at an end of the view.
            for (int last = -1; turns < 10'000; ++turns) {
                ui.turnWheel(middle, notches);
                // The position in the editor's document of the character at its top left corner.
                const int first = editor.cursorForPosition({0, 0}).position();
                const QScrollBar& bar = *editor.verticalScrollBar();
                if (first == last && bar.value() == (notches > 0 ? bar.minimum() : bar.maximum()))
                    break;
                last = first;
            }
            return turns;
        };
        // Far from the cursor, which stays at the end: typing goes there.
        EXPECT_GT(scrollToTheEnd(1), 100);
        ui.type("A");
        // The view was at the start of the text, but the wheel had not moved the cursor.
        EXPECT_TRUE(box.getText() == *text + 'A');

        scrollToTheEnd(1);
        // A click does move the cursor. At the top left corner it lands before the first
        // character, so the "B" must come first in the whole text.
        clickInEditor(ui, {1, 1});
        ui.type("B");
        EXPECT_TRUE(box.getText() == 'B' + *text + 'A');

        scrollToTheEnd(-1);
        const QPlainTextEdit& editor = *editorOfKind<QPlainTextEdit>();
        // The bottom right corner lies behind the last character, so the "C" follows the "A" typed
        // earlier.
        clickInEditor(ui, {editor.width() - 1.0, editor.height() - 1.0});
        ui.type("C");
        EXPECT_TRUE(box.getText() == 'B' + *text + "AC");
        ui.stage().releaseKeyboardFocus();
    }
}

TEST_F(TextEntries, ALongTextInABoxIsLaidOutFurtherAsItIsScrolled)
{
    make<ZynTextBox>({.height = 150, .text = u"line\n"_qs.repeated(100'000)});
    // The node is found by its whole text, although its height covers only the lines laid out so
    // far.
    const auto shownHeight = [&] { return ui.find<Text>(u"line\n"_qs.repeated(100'000)).height(); };
    const double first = shownHeight();
    EXPECT_LT(first, 1000);
    // Six drags of 120 move the text by up to 720, near enough to the end of the first part for
    // more to be laid out.
    for (int drags = 0; drags < 6; ++drags)
        ui.drag({180, 260}, {0, -120});
    EXPECT_GT(shownHeight(), first);
}

TEST_F(TextEntries, MarkedKeysAreReplacedAsLiteralTextWhileTyping)
{
    const TextEntry::Options options{
        .height = 80, .autoMark = "*", .tablaAutoTexto = {{"b.", "brochure"}, {"v", "%1 video"}}};
    const auto check = [this](const TextEntry& input) {
        ui.tap("input");
        ui.type("*bx *b. *v!");
        // A key is replaced only directly after the mark and when it matches completely: "*b."
        // becomes "brochure" while "*bx" stays. The "%1" in a replacement is plain text and must
        // not be filled in.
        EXPECT_EQ(input.getText(), "*bx brochure %1 video!");
    };
    check(make<ZynTextField>(options));
    check(make<ZynTextBox>(options));
}

TEST_F(TextEntries, AFieldChangesBetweenDisplayOnlyAndEditable)
{
    auto& field = make<ZynTextField>({.text = "a", .isNotEditable = true});
    ui.tap("input");
    EXPECT_FALSE(editing());
    // False reports that nothing changed, as the field was display-only already.
    EXPECT_FALSE(field.setNotEditable());

    EXPECT_TRUE(field.setEditable(Color(1, 0, 0)));
    // Taken to the right of the centre at 180, where the background shows and not the text.
    EXPECT_EQ(ui.stage().screenshot().pixelColor(300, 200), Qt::red);
    ui.tap("input");
    ui.type("b");

    // Called while the field is being edited: the edit ends and the "b" typed in it is kept.
    EXPECT_TRUE(field.setNotEditable());
    ui.tap("input");
    EXPECT_FALSE(editing());
    EXPECT_THAT(ui.texts(), ElementsAre("ab"));
}

TEST_F(TextEntries, AnInputMayBeRemovedByItsOwnCallback)
{
    // The line break typed below submits the field, whose exit callback then destroys it. The
    // field must not use its own members after that call.
    make<ZynTextField>({.onExit = [this](double) { layer.removeChildren(); }});
    ui.tap("input");
    ui.type("a\n");
    EXPECT_FALSE(ui.shows("input"));

    make<ZynTextBox>({.onSelect = [this](double, double) { layer.removeChildren(); }});
    ui.tap("input");
    // The box was removed while it was being selected, so no editor may open for it afterwards.
    EXPECT_FALSE(editing());
}

TEST_F(TextEntries, TheShadowSheetAndItsCutFollowTheOptions)
{
    // Each case gives the shadow, the height, the number of the sheet, the count of pieces and the
    // size of a corner. Corners are 15 at a height of 59 and 30 from 60 on. When two corners fill
    // the height, as 30 = 2 * 15 or 60 = 2 * 30, the middle row falls away and six pieces remain
    // of nine. Shadow 7 uses sheet 5.
    const std::vector<std::tuple<int, double, int, std::size_t, double>> cases{{1, 30, 1, 6, 15},
                                                                               {2, 59, 2, 9, 15},
                                                                               {3, 60, 3, 6, 30},
                                                                               {4, 90, 4, 9, 30},
                                                                               {7, 90, 5, 9, 30}};
    for (const auto& [shadow, height, sheet, count, corner] : cases) {
        make<ZynTextField>({.height = height, .backGroundColor = {0, 1, 0}, .shadow = shadow});
        ASSERT_EQ(pieces().size(), count) << shadow;
        EXPECT_EQ(pieces().front()->file(), u"_shadows/shadows%1.png"_qs.arg(sheet));
        EXPECT_EQ(pieces().back()->size(), square(corner));
        // The entry is centred on its position, so its lower edge is at 200 plus half the height.
        EXPECT_EQ(pieces().back()->stageFrame().bottomRight(), QPointF(360, 200 + height / 2));
        EXPECT_EQ(ui.stage().screenshot().pixelColor(180, 200), Qt::green);
    }
    // At a height of 29 two corners of 15 no longer fit, and no shadow is drawn.
    make<ZynTextField>({.height = 29, .shadow = 3});
    EXPECT_THAT(pieces(), IsEmpty());
}

TEST_F(TextEntries, ANineSliceTooSmallForItsMiddleIsItsFourCorners)
{
    // Without a sheet there is nothing to cut, and null is returned.
    EXPECT_EQ(zynNew9SliceImage(layer, {}), nullptr);
    zynNew9SliceImage(layer, {.sheet = SpriteSheet::strip("_shadows/shadows1.png", square(20), 9),
                              .offSetX = 5,
                              .width = 30,
                              .height = 40});
    ASSERT_EQ(pieces().size(), 4);
    // Two corners of 20 need 40, but the width is 30. They are placed side by side without
    // overlapping, so the last one starts at 5 + 20 = 25 and ends at 45, past the requested width.
    EXPECT_EQ(pieces().back()->stageFrame(), QRectF(25, 20, 20, 20));
}

} // namespace
} // namespace tallyra
