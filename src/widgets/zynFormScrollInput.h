#pragma once

#include "platform/scrollView.h"
#include "widgets/formItem.h"
#include "widgets/textEntry.h"

#include <variant>

namespace tallyra {

/// The text of an input, or whether a switch or check box is on.
using FormValue = std::variant<QString, bool>;
using FormValues = std::vector<FormValue>;

/// A scrolling form built from a table of items. It keeps the input being edited clear of the
/// on-screen keyboard. Positions count the controls from 1; a name finds the last one that has it.
class ZynFormScrollInput : public Node {
public:
    struct Options {
        QString id;
        std::vector<FormItem> table;
        /// `left` and `top` win over these.
        double x = 0;
        double y = 0;
        std::optional<double> left;
        std::optional<double> top;
        /// Of the view; the content area's when not given.
        std::optional<double> width;
        std::optional<double> height;
        /// Of what scrolls; when not given, the view's width and three times the content height.
        std::optional<double> formWidth;
        std::optional<double> formHeight;
        Color backGroundColor{0.8, 0.8, 0.8};
        /// The keyboard's height; estimated when not given.
        std::optional<double> keyboardSize;
        /// The gap above an input that is scrolled to the top.
        std::optional<double> textTopOffset;
        Font font = systemFont;
        Font tittleFont = systemFont;
        double tittleFontSize = 12;
        Color tittleFontColor = colors::white;
        double tittleOffset = 1;
        double roundSize = 5;
        std::optional<double> strokeWidth;
        Color strokeColor = colors::black;
        QString autoMark;
        std::vector<AutoText> tablaAutoTexto;
        /// Marks where the keyboard would be, as an aid to laying a form out.
        bool showKeyboard = false;
    };

    /// What one item drew, without its title or lines.
    struct Control {
        FormItem::Type myType;
        QString myId;
        Node* object;

        /// Each is null for a control of another type.
        [[nodiscard]] TextEntry* input() const { return dynamic_cast<TextEntry*>(object); }
        [[nodiscard]] Switch* toggle() const { return dynamic_cast<Switch*>(object); }
    };

    ZynFormScrollInput(Node& parent, Options options);

    [[nodiscard]] const Control* getObjectReference(int position) const;
    [[nodiscard]] const Control* getObjectReferenceByName(const QString& name) const;

    [[nodiscard]] std::optional<QString> getOneValue(int position) const;
    [[nodiscard]] std::optional<QString> getOneValueByName(const QString& name) const;

    /// Each of these is false when it finds no text input. An empty text changes nothing.
    bool setOneValue(int position, const QString& text, bool append = false);
    bool setOneValueByName(const QString& name, const QString& text, bool append = false);
    bool clear(int position);
    bool clearByName(const QString& name);

    /// None when the form has no controls at all.
    [[nodiscard]] std::optional<FormValues> getAllValues() const;
    /// Writes back what `getAllValues` gave. Here an empty text does empty its input.
    bool setAllValues(const FormValues& values);

    /// Where the form is scrolled to: its end, or a control at the view's top and how far below
    /// the view's top edge it begins.
    struct ScrollPlace {
        bool atTheEnd = false;
        std::size_t control = 0;
        double below = 0;
    };
    /// None while it shows its top.
    [[nodiscard]] std::optional<ScrollPlace> scrollPlace() const;
    /// To where a form of the same table, in another size, was scrolled; as far as this one goes.
    void scrollTo(const ScrollPlace& place);

    [[nodiscard]] double keyboardHeight() const { return keyboardHeight_; }

private:
    /// The sizes, with those that the options leave out filled in.
    struct Sizes {
        double width;
        double height;
        double formWidth;
        double formHeight;
        double textTopOffset;
    };
    /// An entry of the table, with the form's values for those that it leaves out.
    struct Item {
        double x;
        double width;
        Font font;
        Color tittleFontColor;
        double tittleFontSize;
        double tittleOffset;
        double strokeWidth;
        Color strokeColor;
        double roundSize;
        double x1;
        double x2;
        FormItem entry;
    };

    [[nodiscard]] Node& content() const { return view_.content(); }
    /// How far the content can be scrolled up.
    [[nodiscard]] double lastTop() const;
    [[nodiscard]] TextEntry* inputNamed(const QString& name) const;

    [[nodiscard]] Sizes sizesOf(const Options& options) const;
    [[nodiscard]] Item withDefaults(FormItem entry) const;

    // The drawing of the items, in zynFormScrollItems.cpp.
    /// Null for an item that draws nothing.
    Node* drawItem(const Item& item, int place);
    [[nodiscard]] TextEntry::Options inputOptions(const Item& item, int place);
    Node& drawSeparator(const Item& item);
    Node& drawButton(const Item& item);
    Node& drawSwitch(const Item& item);
    Node& drawImage(const Item& item);
    Node& drawText(const Item& item);
    /// Returns the control.
    Node& withTitle(const Item& item, Node& control);
    [[nodiscard]] Text::Options titleOf(const Item& item) const;

    void editingBegan(double controlLine, double inputHeight);
    void editingEnded();
    void bringIntoView(double controlLine, double inputHeight);

    Options options_;
    Sizes sizes_;
    double keyboardHeight_;
    ScrollView& view_;
    std::vector<Control> controls_;
};

inline ZynFormScrollInput& zynNewFormScrollInput(Node& parent, ZynFormScrollInput::Options options)
{
    return parent.add<ZynFormScrollInput>(std::move(options));
}

} // namespace tallyra
