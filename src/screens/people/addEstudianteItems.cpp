// The items of the full person form, section by section.

#include "screens/people/addEstudiante.h"
#include "screens/screens.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

using Type = FormItem::Type;

constexpr double fieldHeight = 30;
// The side of images and check boxes and the height of buttons, and also the room kept free at the
// end of a field for its arrow.
constexpr double iconSide = 35;
constexpr double labelGap = 3;
// Lies between columns only; the last one ends flush with the right edge.
constexpr double columnGap = 10;

/// One of some equal columns of a row.
struct Slot {
    // Counts from 0, so the last column is `count - 1`.
    int index = 0;
    int count = 1;
};

// Works on a copy and sets the position from the slot alone, so an item that was placed before can
// be placed again.
FormItem placedIn(const FormColumn& column, Slot slot, FormItem item)
{
    // One gap is added to the width before dividing, as the last column needs none after it. From
    // 10 to 310 with two columns, the step is 310 / 2 = 155 and the width 145, so the second
    // column starts at 165 and ends at 310.
    const double step = (column.right() - column.left() + columnGap) / slot.count;
    const double width = step - columnGap;
    item.x = column.left() + slot.index * step;
    item.anchorX = 0;
    // A text field fills its column. Anything else is an icon with its title at the right, which
    // gets what is left of the step: 155 - 35 - 3 = 117.
    if (item.type == Type::textField) {
        item.width = item.tittleMaxWidth = width;
    } else {
        item.width = iconSide;
        item.tittlePosition = FormItem::TitlePosition::right;
        item.tittleOffset = labelGap;
        item.tittleMaxWidth = step - iconSide - labelGap;
    }
    return item;
}

/// Fills as many rows as the items need.
void addInColumns(FormColumn& column, const std::vector<FormItem>& items, int columns)
{
    Slot slot{.count = columns};
    for (const FormItem& item : items) {
        // The first item of a row goes through `add()` and the others beside it. Five items in
        // three columns make a row of three and a row of two.
        if (slot.index == 0)
            column.add(placedIn(column, slot, item));
        else
            column.addBeside(placedIn(column, slot, item));
        // Wraps to 0 after the last column, which makes the next item start a new row.
        slot.index = (slot.index + 1) % columns;
    }
}

FormItem& addField(FormColumn& column, const QString& id, const QString& title)
{
    return column.field(id, title, fieldHeight);
}

/// Two fields side by side.
void addFields(FormColumn& column, const QString& leftId, const QString& leftTitle,
               const QString& rightId, const QString& rightTitle,
               KeyboardType keyboard = KeyboardType::standard)
{
    // A reference to the item in the column, so the keyboard and the place set below change the
    // field itself.
    FormItem& left = addField(column, leftId, leftTitle);
    left.keybType = keyboard;
    left = placedIn(column, {0, 2}, left);

    // Copied after the left field is finished, so both have the same height and keyboard. Only the
    // place, the id and the titles differ, and a forgotten id would give two fields one name.
    FormItem right = placedIn(column, {1, 2}, left);
    right.id = rightId;
    right.tittle = right.placeHolder = rightTitle;
    column.addBeside(right);
}

/// Turns the field made last into one that only shows a choice, under a button that changes it.
void coverWithButton(FormColumn& column, FormItem& field, FormItem button)
{
    // The name can then change only through the wheel or `choose()`, which keeps it in step with
    // the id. The field is finished before further items go in beside it.
    field.isNotEditable = true;
    // Stops the text short of the arrow, which is as wide as this and sits at the right edge.
    field.endRoom = iconSide;
    field.backGroundColor = {0.7, 0.7, 0.7};
    column.addBeside({.type = Type::image,
                      .x = column.right(),
                      .width = iconSide,
                      .height = iconSide,
                      .anchorX = 1,
                      .image = u"images/down_.png"_s});
    button.buttonImageOn = u"images/clear_100x50.png"_s;
    // The arrow is only an image; this button is what opens the wheel.
    column.addBeside(std::move(button));
}

FormItem labelled(FormItem button, const QString& title, const QString& image,
                  const QString& pressedImage)
{
    button.tittle = title;
    button.buttonImageOn = image;
    // The off image is the pressed look here, not a disabled one.
    button.buttonImageOff = pressedImage;
    return button;
}

void addCheckBoxes(FormColumn& column, const QStringList& ids, const QStringList& labels,
                   int columns)
{
    std::vector<FormItem> boxes;
    boxes.reserve(std::size_t(ids.size()));
    for (int i = 0; i < ids.size(); ++i) {
        // `value()` gives an empty title when there are fewer labels than ids, where indexing
        // would go out of range. The ids decide how many boxes there are.
        boxes.push_back({.type = Type::checkBox,
                         .id = ids[i],
                         .tittle = labels.value(i),
                         .textColor = column.style().titleColor});
    }
    addInColumns(column, boxes, columns);
}

/// The title of the check boxes that follow.
void addCaption(FormColumn& column, const QString& caption)
{
    column.add({.type = Type::text,
                .x = column.left(),
                .height = column.titleSize(),
                .anchorX = 0,
                .tittle = caption});
}

void addIssues(FormColumn& column, const QString& title, const QStringList& ids,
               const std::vector<Issue>& issues)
{
    // The captions keep the order of the issues, so the box numbered 1 belongs to the first issue.
    // `record()` pairs ticks with issues in that same order. Six ids in three columns fill two
    // rows.
    QStringList captions;
    for (const Issue& issue : issues)
        captions << issue.caption;
    addCaption(column, title);
    addCheckBoxes(column, ids, captions, 3);
}

} // namespace

void AddEstudiante::addPersonalSection(FormColumn& column)
{
    column.section(text("datospersonales", 1), u"images/person.png"_s);
    // The name is the one field marked as required, and `save()` does not store a person without
    // it.
    addField(column, u"_nombre"_s, text("nombre")).placeHolder =
        u"%1 (%2)"_s.arg(text("nombre"), text("requerido"));
    column.box(u"_datospersona"_s, text("datospersonales", 2), 100);

    FormItem& field = addField(column, language_.field, text("datospersonales", 3));
    // The constructor has already chosen a language, so the field opens with its name and not with
    // a placeholder.
    field.text = language_.name;
    coverWithButton(column, field, button(u"selIdioma"_s, [this] { openLanguageWheel(); }));
    addInColumns(
        column,
        {labelled(button(u"addIdioma"_s, [this] { openSubForm(persIdiomaAddScene); }),
                  text("addIdioma", 1), u"images/plus_on_.png"_s, u"images/plus_off_.png"_s)},
        1);
}

void AddEstudiante::addTerritorySection(FormColumn& column)
{
    column.section(text("datosterritorio", 4), u"images/territ_orange.png"_s);
    // No territory is chosen at first, so the field gets a placeholder instead of a text, and it
    // shows again once the choice is cleared.
    FormItem& field = addField(column, territory_.field, text("datosterritorio", 1));
    field.placeHolder = text("datosterritorio", 2);
    coverWithButton(column, field, button(u"selTerritorio"_s, [this] { openTerritoryWheel(); }));
    addInColumns(
        column,
        {labelled(button(u"addTerritorio"_s, [this] { openSubForm(territAddScene); }),
                  text("addTerritorio", 1), u"images/plus_on_.png"_s, u"images/plus_off_.png"_s),
         labelled(button(u"clearTerritorio"_s, [this] { choose(territory_, u""_s, 0); }),
                  text("datosterritorio", 3), u"images/minus_on_.png"_s,
                  u"images/minus_off_.png"_s)},
        2);
}

void AddEstudiante::addAddressSection(FormColumn& column)
{
    const auto label = [this](int item) { return text("datosdireccion", item); };
    column.section(label(1), u"images/address_orange.png"_s);
    // Without a position service only the lookup button is left out. The address fields stay and
    // can be typed by hand.
    if (myGlobal.gpsEnabled()) {
        addInColumns(column,
                     {labelled(button(u"getLocationAuto"_s, [this] { lookUpAddress(); }), label(15),
                               u"images/getGPS.png"_s, u"images/getGPS_off.png"_s)},
                     1);
    }
    // `takeAddress()` and `record()` reach these fields by the same ids, so an id must be changed
    // in all three places at once.
    addField(column, u"_direccion1"_s, label(2));
    addField(column, u"_direccion2"_s, label(3));
    addFields(column, u"_ciudad"_s, label(4), u"_region"_s, label(5));
    addFields(column, u"_cp"_s, label(6), u"_pais"_s, label(7));
    // The keyboard is given once and serves both coordinates, because the right field is a copy of
    // the left.
    addFields(column, u"_gpslat"_s, label(8), u"_gpslon"_s, label(9), KeyboardType::decimal);
    column.box(u"_direccionnotas"_s, label(10), 100);
}

void AddEstudiante::addContactSection(FormColumn& column) const
{
    column.section(text("datosrevisitas", 5), u"images/phone_orange.png"_s);
    addField(column, u"_telefono"_s, text("datosdireccion", 11)).keybType = KeyboardType::phone;
    addField(column, u"_email"_s, text("datosdireccion", 12)).keybType = KeyboardType::email;
}

void AddEstudiante::addStudySection(FormColumn& column) const
{
    column.section(text("datosestudio", 1), u"images/eb_orange_.png"_s);
    addField(column, u"_estudiapublicacion"_s, text("datosestudio", 3));
    addField(column, u"_estudioseguiren"_s, text("datosestudio", 5));

    QStringList fromMonday = language().list("weekShortDaysNames");
    // Moves the first name to the end, so that a list from Sunday to Saturday runs from Monday to
    // Sunday like `weekdayIds`. Without it each box would carry the name of the day before. Only
    // the local copy is turned.
    std::rotate(fromMonday.begin(), fromMonday.begin() + 1, fromMonday.end());
    addCaption(column, text("datosestudio", 2));
    // Seven days in four columns make a row of four and one of three.
    addCheckBoxes(column, weekdayIds, fromMonday, 4);
}

void AddEstudiante::addBestTimesSection(FormColumn& column) const
{
    QStringList hours;
    // Taken by value because `replace()` changes the text in place, and the ids must stay as they
    // are. The id "8_11" becomes "8:00 – 11:00".
    for (QString band : timeBandIds)
        hours << band.replace(u'_', u":00 – "_s) + u":00"_s;
    column.section(text("datosestudio", 4), u"images/horas_orange_.png"_s);
    addCheckBoxes(column, timeBandIds, hours, 2);
}

void AddEstudiante::addMagazinesSection(FormColumn& column) const
{
    column.section(text("datosrevisitas", 1), u"images/books_orange_.png"_s);
    // A single box with its own on or off value, unlike the issues below, which are encoded
    // together.
    addCheckBoxes(column, {u"_rutarevistas"_s}, {text("datosrevisitas", 2)}, 1);
    addIssues(column, text("datosrevisitas", 3), issueIds(u"atalaya"_s), issues_.atalaya);
    addIssues(column, text("datosrevisitas", 4), issueIds(u"despertad"_s), issues_.despertad);
}

void AddEstudiante::addNotesSection(FormColumn& column) const
{
    column.section(text("otrosdatos"), u"images/history.png"_s);
    column.box(u"_historia"_s, text("datosrevisitas", 6), 150);
}

FormItem AddEstudiante::button(const QString& id, Action action) const
{
    // The focus is released first, so the keyboard is not left serving a field while a wheel, a
    // lookup or a sub-form takes over. The action is moved into the listener, which outlives this
    // call and uses the form through `this`.
    const auto listener = [this, action = std::move(action)](const QString& /*id*/) {
        stage().releaseKeyboardFocus();
        action();
    };
    return {.type = Type::button, .id = id, .height = iconSide, .buttonListener = listener};
}

} // namespace tallyra
