/*
 * Gives form screens their frame, their column of items and the scrolling form itself, and then
 * reads the user's input back by item id. `drawForm` sets `form_`, so the readers and `reCreate`
 * work only after it has run. Every bar button passes through `formButton`, which ends text entry
 * before the action reads anything. The way back is kept in `wayBack`, which `takeOpening` fills
 * and `goBack` uses.
 */
#include "shell/formScreen.h"

#include "core/values.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

bool looksAlike(Color first, Color second)
{
    return std::max({std::abs(first.r - second.r), std::abs(first.g - second.g),
                     std::abs(first.b - second.b)})
           < 0.1;
}

} // namespace

void FormScreen::takeOpening(const Opening& opening)
{
    // An empty `escena` leaves the whole way back as it was, so the opening's `slide` is ignored
    // too.
    if (!opening.escena.isEmpty())
        wayBack = {opening.escena, opening.slide};
    if (opening.destroy || removesHiddenAlways())
        myGlobal.scenes.removeHidden();
}

void FormScreen::reCreate()
{
    // Comes before the values are read, so that the text still being typed is among them.
    stage().releaseKeyboardFocus();
    // Values and place are taken from the old form, since drawing again points `form_` at a new
    // one. They go back in once `Screen::reCreate` is done.
    const std::optional<FormValues> values = form_->getAllValues();
    const auto place = form_->scrollPlace();
    Screen::reCreate();
    if (values)
        form_->setAllValues(*values);
    if (place)
        form_->scrollTo(*place);
}

void FormScreen::drawFormFrame(const QString& title, NavBarButton leftButton)
{
    drawFrame({.title = title,
               .leftButton = std::move(leftButton),
               .rightButton = formButton(u"images/done_on_.png"_s, [this] { save(); })});
}

NavBarButton FormScreen::cancelButton(Action action) const
{
    return formButton(u"images/cancel_.png"_s, std::move(action));
}

NavBarButton FormScreen::deleteButton(Action action) const
{
    return formButton(u"images/trush_on_.png"_s, std::move(action));
}

NavBarButton FormScreen::formButton(const QString& icon, Action action) const
{
    return barButton(icon, [this, action = std::move(action)] {
        stage().releaseKeyboardFocus();
        action();
    });
}

FormColumn FormScreen::newColumn(const std::optional<Font>& font, std::optional<double> unit) const
{
    return FormColumn({.width = stage().width(),
                       .unit = unit.value_or(this->unit()),
                       .font = font.value_or(myGlobal.userFont()),
                       .sectionFont = myGlobal.userFontBold(),
                       .titleColor = titleColor(),
                       .shadows = prefs.efecto3D});
}

void FormScreen::drawForm(const FormColumn& column, double formHeight)
{
    constexpr double alwaysInView = 120;
    const QRectF area = workArea();
    // The empty stretch after the last item is cut so that 120 of the items stay in view at the
    // end of the scroll. With items 500 high, a `formHeight` of 900 and an area of 400, it is
    // min(400, 280) = 280, and the form scrolls over 780. A `formHeight` below the column's makes
    // it negative, which counts as 0 below.
    const double emptyEnd = std::min(formHeight - column.height(), area.height() - alwaysInView);
    // Leaves at least the room of a title and 4 more, so that the first input's title fits above
    // it.
    const double topOffset = std::max(0.03 * area.height(), column.titleRoom() + 4);
    form_ = &zynNewFormScrollInput(body(), {.id = u"form"_s,
                                            .table = column.items(),
                                            .top = area.top(),
                                            .height = area.height(),
                                            .formHeight = column.height() + std::max(emptyEnd, 0.0),
                                            .backGroundColor = prefs.userBackGroundColor,
                                            .textTopOffset = topOffset,
                                            .font = column.style().font,
                                            .tittleFont = column.style().font,
                                            .tittleFontSize = column.titleSize(),
                                            .tittleFontColor = column.style().titleColor,
                                            .roundSize = 6,
                                            .strokeWidth = 1,
                                            .strokeColor = prefs.userCellLineColor});
}

Color FormScreen::titleColor() const
{
    // Titles stand on the form's background, where the bar's font colour could vanish. The cell
    // font colour then takes its place.
    return looksAlike(prefs.userNavBarFontColor, prefs.userBackGroundColor)
               ? prefs.userFontColor
               : prefs.userNavBarFontColor;
}

QString FormScreen::typed(const QString& id) const
{
    return form_->getOneValueByName(id).value_or(QString());
}

QString FormScreen::trimmed(const QString& id) const
{
    return trimText(typed(id));
}

bool FormScreen::isOn(const QString& id) const
{
    // An unknown id, or an item without a toggle, counts as off.
    const auto* control = form_->getObjectReferenceByName(id);
    return control != nullptr && control->toggle() != nullptr && control->toggle()->isOn();
}

bool FormScreen::hasName(const QString& name) const
{
    if (name.isEmpty())
        showNoticeOf("nombreError");
    return !name.isEmpty();
}

void FormScreen::confirmDelete(const QString& title, const QString& message,
                               std::function<bool()> erase)
{
    // When `erase` gives false the form stays open.
    confirm(title, message, [this, erase = std::move(erase)] {
        if (erase())
            goBack();
    });
}

} // namespace tallyra
