/*
 * Shows the stored days of a month and lets the user choose one in two steps: a first touch
 * selects a day, and a second touch on it or the accept button takes it. The stored days are read
 * into days_ before the calendar is drawn, because drawMarks looks each cell up there. Accepting
 * holds the day in the preferences, saves them and returns to the day screen, which is told to
 * keep it.
 */
#include "screens/day/seleccionaDia1.h"

#include "core/day.h"
#include "screens/screens.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

void SeleccionaDia1::create()
{
    drawFrame({
        .title = text("selectDay"),
        .leftButton = barButton(u"images/back_.png"_s, [this] { backToDay(); }),
        .rightButton = acceptButton(),
    });
    body().add<Rect>({.frame = stage().area(), .color = prefs.userCellColor});
    const auto stored = readForShowing(myGlobal.days().period());
    // Without its marks a calendar would show every day as empty.
    if (!stored) {
        // With no calendar no day can be selected, so the accept button does nothing here and the
        // back button still leads out.
        drawUnreadState();
        return;
    }
    days_ = *stored;
    drawCalendar();
}

void SeleccionaDia1::drawCalendar()
{
    const auto selectDay = [this](const QString& day, int month, int year) {
        select(QDate(year, month, day.toInt()));
    };
    // Opens on the active month if a period is active, otherwise on the month of today_, which is
    // read when the screen is constructed.
    calendar_ = &body().add<Calendar>({
        .top = navBar().height(),
        .height = stage().height() / 2,
        .zoomFactor = unit(),
        .month = prefs.isPeriodActive ? prefs.activeMonth : today_.month(),
        .year = prefs.isPeriodActive ? prefs.activeYear : today_.year(),
        .mondayFirst = weekStartsOnMonday(prefs),
        .weekDaysNames = language().list("weekShortDaysNames"),
        .monthNames = language().list("monthsNames"),
        .boxColor = prefs.userBackGroundColor,
        .boxTextColor = prefs.userFontColor,
        .boxFont = myGlobal.userFont(),
        .boxFontSize = 12,
        .boxLittleFontSize = 8,
        .cellColor = prefs.userBackGroundColor,
        .cellWeekEndColor = prefs.userCalendarColorEnd,
        .cellOtherColor = prefs.userBackGroundColor,
        .cellTextColor = prefs.userFontColor,
        .cellFont = myGlobal.userFont(),
        .hideOtherMonthDays = true,
        .hideMonthLittleNames = true,
        .linesColor = prefs.userLineColor,
        .upperLine = true,
        .bottomLine = true,
        .onRender = std::bind_front(&SeleccionaDia1::drawMarks, this),
        .onTouch = selectDay,
    });
}

void SeleccionaDia1::drawMarks(Node& marks, const Calendar::Cell& cell) const
{
    // A blank cell must leave here: its text would read as 0, which is also the day of the null
    // selected_, and it would be drawn as selected.
    if (cell.text.isEmpty())
        return;
    const int day = cell.text.toInt();
    // The day number is enough, since a selection comes from a touch on this calendar. A selected
    // day gets no icon or time, even if it is stored.
    if (day == selected_.day()) {
        drawSelection(marks, cell.frame.size());
        return;
    }
    const auto stored = std::ranges::find_if(days_, [&](const DayData& each) {
        return each.day == day && each.month == cell.month && each.year == cell.year;
    });
    if (stored != days_.end())
        drawStoredDay(marks, cell.frame.size(), *stored);
}

void SeleccionaDia1::drawSelection(Node& marks, QSizeF cell) const
{
    const QRectF frame({}, cell);
    marks.add<Rect>({.frame = frame, .color = prefs.userCalendarColorSelect});
    marks.add<Text>({.id = u"selectedDay"_s,
                     .text = QString::number(selected_.day()),
                     .at = frame.center(),
                     .font = myGlobal.userFontBold(),
                     .fontSize = 30 * unit(),
                     .color = prefs.userCalendarColorTextSelect,
                     .maxWidth = cell.width()});
}

void SeleccionaDia1::drawStoredDay(Node& marks, QSizeF cell, const DayData& day) const
{
    // Sized by the shorter side of the cell: one of 50 by 40 gets an icon of 16 at (34.5, 12.8).
    const auto drawIcon = [&](const QString& file) {
        marks.add<Image>({.file = file,
                          .at = {0.69 * cell.width(), 0.32 * cell.height()},
                          .size = square(0.4 * std::min(cell.width(), cell.height())),
                          .tint = accentTint(prefs)});
    };
    const auto drawTime = [&](Time time, const Font& font) {
        marks.add<Text>({.text = time.toString(),
                         .at = {0.5 * cell.width(), 0.75 * cell.height()},
                         .font = font,
                         .fontSize = 14 * unit(),
                         .color = prefs.userFontColor2,
                         .maxWidth = cell.width() - 4});
    };

    // Ordinary time wins over extra time, and extra time counts only with ldc. A stored day with
    // neither gets the pen, which tells it from a day without a record.
    if (!day.time().isZero()) {
        drawIcon(u"images/horas_orange_.png"_s);
        drawTime(day.time(), myGlobal.userFont());
    } else if (prefs.ldc && !day.extraTime().isZero()) {
        drawIcon(u"images/ldc2_orange.png"_s);
        drawTime(day.extraTime(), myGlobal.userNumFont());
    } else {
        drawIcon(u"images/pen_orange_.png"_s);
    }
}

void SeleccionaDia1::select(QDate day)
{
    if (day == selected_) {
        accept();
        return;
    }
    // Has to change before the two calls below, which read it for the marks and for the button's
    // picture.
    selected_ = day;
    calendar_->renderAgain();
    navBar().changeRightButton(acceptButton());
}

// The picture is fixed when the button is made, so select has to put in a new one.
NavBarButton SeleccionaDia1::acceptButton()
{
    const bool lit = !selected_.isNull();
    return barButton(lit ? u"images/save2_on_.png"_s : u"images/save2_off_.png"_s,
                     [this] { accept(); });
}

void SeleccionaDia1::accept()
{
    // The unlit button still calls this, so the null date is stopped here.
    if (selected_.isNull())
        return;
    // A refused day stays selected and the picker stays open. The same holds when the day cannot
    // be held: nothing is saved and the screen does not change.
    if (isLaterThisMonth(selected_, today_)) {
        showNotice(text("errorDia"));
    } else if (readable(myGlobal.days().hold(selected_))) {
        savePreferences();
        backToDay();
    }
}

void SeleccionaDia1::backToDay()
{
    // The back button comes this way too, so leaving without a choice also keeps the active day
    // instead of entering today.
    goTo(view1Scene, Slide::none, {.keepDay = true});
}

} // namespace tallyra
