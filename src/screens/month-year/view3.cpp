/*
 * Shows the stored months and the one in progress as a single history, split by service-year
 * headings, over the totals of the latest service year. Rows do not hold data: each points to a
 * record of the history, so the two lists are always rebuilt together. Tapping a row copies its
 * record into the selection, and both bar buttons and the report work from that copy. The left
 * button edits a selected stored month and otherwise adds one; the right one opens the menu of
 * ways to send the report.
 */
#include "screens/month-year/view3.h"

#include "core/month.h"
#include "screens/screens.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

void View3::create()
{
    const auto months = readForShowing(myGlobal.months().year());
    // The days are read only if the months were, so an empty `days` stands for a failure of either
    // read.
    const auto days = months ? readForShowing(myGlobal.days().period()) : std::nullopt;
    if (!days) {
        // No selection, so that no report is sent and no editor opened for a month unread.
        cellSelected_ = 0;
        selected_ = {};
        history_.clear();
        rows_.clear();
    }
    // Drawn after the selection has been reset, because both buttons take their icon and action
    // from it.
    drawFrame(
        {.title = text("historico"), .leftButton = editorButton(), .rightButton = shareButton()});
    drawReportMenu();
    if (!months || !days) {
        drawUnreadState();
        return;
    }

    // The order matters: the rows are built from the history and refer to it by position, so a new
    // history makes the old rows useless.
    history_ = history(*months, *days, prefs);
    rows_ = historyRows(history_, prefs.ordenInverso);
    if (history_.empty()) {
        drawEmptyState(text("noDatos", 1), text("noDatos", 3));
        return;
    }
    GoalBand& band = drawBand(hasYearlyGoal(prefs));
    drawTotals(band);
    drawListAbove(band, int(rows_.size()));
}

const MonthData& View3::recordAt(int row) const
{
    // A heading has a record too, which supplies the month and year that its service-year label is
    // worked out from.
    return history_.at(atRow(rows_, row).record);
}

double View3::rowHeight(int row) const
{
    // A heading is a thin strip: with a record height of 50 it takes 20.
    return (isHeading(row) ? 0.4 : 1) * recordHeight();
}

void View3::drawRow(Node& group, int row)
{
    const MonthData& record = recordAt(row);
    if (isHeading(row)) {
        drawHeading(group, record);
        return;
    }
    // The month in progress has no stored record, so its id is 0. That is also why it can be
    // selected and sent but not edited.
    if (record.id == 0)
        drawLiveMark(group);

    // The extra hours take the place of the mode, which then follows the month.
    const QString mode = modeName(language(), record.precursor);
    QString title = monthTitle(language(), record.month, record.year);
    if (prefs.ldc && !mode.isEmpty())
        title += u" - "_s + mode;
    // The mode is passed as the note in both cases, but `drawRecord()` draws a note only when
    // there are no extra hours, so it never appears twice. On a screen 320 wide or less, the
    // longer title is set at 0.86 of its size.
    drawRecord(group, record, title, mode, prefs.ldc && stage().width() <= 320 ? 0.86 : 1);
}

void View3::drawHeading(Node& row, const MonthData& record) const
{
    row.add<Rect>({.frame = row.bounds(),
                   .color = prefs.userEstadColor,
                   .strokeWidth = 1,
                   .strokeColor = prefs.userLineColor});
    row.add<Text>({.id = u"heading"_s,
                   .text = text("serviceYear") + u' ' + serviceYearLabel(record.year, record.month),
                   .at = row.bounds().center(),
                   .font = myGlobal.userFontBold(),
                   .fontSize = 7 + 6 * rowUnit(),
                   .color = prefs.userEstadFontColor,
                   .maxWidth = row.width() - 20});
}

void View3::drawLiveMark(Node& row) const
{
    const double side = 7 * rowUnit();
    const double middle = row.height() / 2;
    // A triangle at the left edge that points right. With a row unit of 1 and a height of 40 its
    // corners are (1, 13), (8, 20) and (1, 27).
    row.add<Polygon>({.id = u"liveMark"_s,
                      .points = {{{1, middle - side}, {1 + side, middle}, {1, middle + side}}},
                      .color = prefs.userCellLineColor,
                      .strokeWidth = 1,
                      .strokeColor = prefs.userCellFontColor});
}

void View3::drawTotals(GoalBand& band) const
{
    // Only the latest service year is summed, however many the list shows. The studies come out of
    // the figures with the rest, but get no place in this band.
    const YearTotals totals = latestYearTotals(history_, prefs, today);
    const auto [pub, vid, hours, extra, rev, studies] = ActivityFigures(u"total"_s, totals.sum);
    if (prefs.ldc) {
        band.drawTotals({{pub, 0.06}, {vid, 0.23}, {hours, 0.38}, {extra, 0.62}, {rev, 0.83}},
                        0.9 * band.iconSize(), 0.9 * 18 * unit());
    } else {
        band.drawTotals({{pub, 0.06}, {vid, 0.29}, {hours, 0.51}, {rev, 0.79}}, band.iconSize(),
                        18 * unit());
    }
    if (hasYearlyGoal(prefs))
        band.drawGoal(yearlyProgress(totals, prefs, today), text("mesCorto"));
}

void View3::drawReportMenu()
{
    // The item number picks the title's text, and the member function is bound to this screen. The
    // report is built when the option is tapped, so it follows the selection of that moment, not
    // the one when the menu was made.
    const auto way = [this](int item, const QString& icon, void (View3::*send)() const) {
        return DropDownOption{.title = text("shareBy", item),
                              .leftIcon = icon,
                              .action = std::bind_front(send, this)};
    };
    const std::vector ways{way(1, u"images/email_blue.png"_s, &View3::sendReportMail),
                           way(2, u"images/sms_blue.png"_s, &View3::sendReportSms),
                           way(3, u"images/wap_blue.png"_s, &View3::sendReportWhatsApp)};
    reportMenu_ = zynDropDown(view(), barMenu(ways));
}

void View3::rowReleased(int row)
{
    // Tapping the selected row again clears the selection. If row 3 is selected and tapped, the
    // row becomes 0 and the record empty, so the left button returns to adding and the right one
    // goes off.
    const bool clears = row == cellSelected_;
    cellSelected_ = clears ? 0 : row;
    selected_ = clears ? MonthData{} : recordAt(row);
    list().reload();
    navBar().changeLeftButton(editorButton());
    navBar().changeRightButton(shareButton());
}

NavBarButton View3::editorButton()
{
    // The icon and `openEditor()` both depend on `editar()`, so the button has to be replaced
    // whenever the selection changes.
    return barButton(editar() ? u"images/save2_on_.png"_s : u"images/addMonth_on_.png"_s,
                     [this] { openEditor(); });
}

NavBarButton View3::shareButton()
{
    // With nothing selected the button gets an empty action, so the menu cannot be opened for a
    // report without a month.
    if (cellSelected_ == 0)
        return barButton(u"images/share2_off.png"_s, {});
    return barButton(u"images/share2.png"_s, [this] { reportMenu_->toggle(); });
}

void View3::openEditor()
{
    // Protected mode is tested first, as it blocks adding as well as editing.
    if (prefs.protectedMode)
        showNoticeOf("protectedModeOn");
    else if (editar())
        goTo(editMonthScene, Slide::left, {.mes = selected_.month, .year = selected_.year});
    else
        offerMonthsToAdd();
}

void View3::offerMonthsToAdd()
{
    // Read again: a list that a failed read left empty would offer months that have a record.
    const auto stored = myGlobal.months().year();
    if (!readable(stored))
        return;
    // The months are worked out before leaving, so the user gets a notice here instead of an
    // editor with nothing to choose.
    const std::vector<YearMonth> listaMeses = monthsToAdd(*stored, prefs, today);
    if (listaMeses.empty())
        showNoticeOf("noHayMeses");
    else
        goTo(addMonthScene, Slide::left, {.listaMeses = listaMeses});
}

void View3::sendReportMail() const
{
    // Each call of `report()` builds a fresh report from the selected record, the preferences and
    // the language.
    stage().device().showMail({.to = report().mailRecipients(),
                               .subject = prefs.sendEMailTextAsunto,
                               .htmlBody = report().mailHtml()},
                              noticeUnlessTaken("emailError"));
}

void View3::sendReportSms() const
{
    stage().device().showSms({.to = {prefs.sendPhoneNumber}, .body = report().smsText()},
                             noticeUnlessTaken("smsError"));
}

void View3::sendReportWhatsApp() const
{
    stage().device().openUrl(report().whatsAppUrl(), noticeUnlessTaken("wappError"));
}

} // namespace tallyra
