/*
 * Edits the figures of one month, either a stored one or one picked from a list of months to add.
 * All input goes into record_: the wheels and the keypad change it, and refreshMonthEditor then
 * writes it to the figures on screen. Nothing reaches the store until save or a confirmed delete,
 * and the screen goes back to the year only if that write succeeds. A rebuild draws the figures
 * anew from the same record_, so unsaved changes stay.
 */
#include "screens/month-year/monthEditor.h"

#include "core/month.h"
#include "screens/screens.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

// The mode, four counts and the time. The middle of a row is (index + 0.5) / 6 of the height, so
// the fourth row, index 3, lies at about 0.58.
constexpr int rowCount = 6;

// As shares of the work area's width.
constexpr double iconColumn = 0.17;
constexpr double valueColumn = 0.54;
constexpr double hintColumn = 0.88;
constexpr double labelWidth = 0.31;

/// As a share of its height.
constexpr double timeRow = 0.58;

} // namespace

// The mode from the preferences is only a starting value for a new month. A stored month replaces
// the whole record, its mode included.
MonthEditor::MonthEditor(MyGlobal& shared, Mode mode)
    : Screen(shared), mode_(mode), record_{.precursor = prefs.precuMode}
{}

void MonthEditor::create()
{
    const bool adding = mode_ == Mode::add;
    // Read before the frame is drawn, because the result decides which buttons it gets. A rebuild
    // skips the read, which would overwrite what has been typed.
    if (!flagRotate_ && !adding)
        loadRecord();
    if (unreadRecord_) {
        // Neither a save nor a delete over a record that could not be read: only the way back.
        drawFrame({.leftButton = barButton(u"images/cancel_.png"_s, [this] { backToYear(); })});
        showTitle();
        drawUnreadState();
        return;
    }
    drawFrame({
        .leftButton = adding ? barButton(u"images/cancel_.png"_s, [this] { backToYear(); })
                             : barButton(u"images/trush_on_.png"_s, [this] { askToDelete(); }),
        .rightButton = barButton(u"images/done_on_.png"_s, [this] { save(); }),
    });
    if (!flagRotate_ && adding)
        chooseMonth();
    showTitle();
    layoutMonthEditor();
    refreshMonthEditor();
}

void MonthEditor::reCreate()
{
    // Set first, since create() reads it to tell a rebuild from a first entry.
    flagRotate_ = true;
    // These point to texts of the build that is being replaced, and drawCountRow only appends.
    // Left in place, they would make the next refresh write to the old texts. The ordinary time
    // needs no reset, as both time layouts assign it.
    counts_.clear();
    extraTime_.reset();
    Screen::reCreate();
}

void MonthEditor::backToYear() const
{
    goTo(view3Scene, Slide::right);
}

void MonthEditor::loadRecord()
{
    const EditParams* given = editParams();
    if (given == nullptr) {
        backToYear();
        return;
    }
    // The key is set before the read, so that the title can name the month even if the read fails.
    record_.year = given->year;
    record_.month = given->mes;
    // There are two levels of result: an empty outer one means that the month could not be read,
    // an empty inner one that no such month is stored. Only the first stays on this screen; the
    // second goes back to the year.
    const auto read = readForShowing(myGlobal.months().month(record_.year, record_.month));
    unreadRecord_ = !read;
    if (unreadRecord_) {
        // The title names the month all the same.
        hasMonth_ = true;
        return;
    }
    hasMonth_ = read->has_value();
    if (hasMonth_)
        record_ = **read;
    else
        backToYear();
}

void MonthEditor::chooseMonth()
{
    const AddParams* given = addParams();
    if (given == nullptr || given->listaMeses.empty()) {
        backToYear();
        return;
    }
    const std::vector<YearMonth>& months = given->listaMeses;
    QStringList titles;
    for (const auto [year, mes] : months)
        titles << monthTitle(language(), mes, year);

    // The list is copied into the listener, which is called after this method has returned. An
    // empty row means that the wheel was cancelled, and with no month there is nothing to edit.
    const auto picked = [this, months](std::optional<int> row) {
        if (!row) {
            backToYear();
            return;
        }
        // The wheel counts rows from 1 and the vector from 0: row 3 is months.at(2).
        const YearMonth month = months.at(std::size_t(*row - 1));
        record_.year = month.year;
        record_.month = month.mes;
        hasMonth_ = true;
        showTitle();
    };
    wheel_ = newListWheel(stage().overlayLayer(), {.tabla = titles,
                                                   .posicion = int(titles.size()),
                                                   .callOnCancelar = true,
                                                   .listener = picked,
                                                   .style = wheelStyle()});
}

void MonthEditor::showTitle() const
{
    const QString task = text(mode_ == Mode::add ? "addMonth" : "editMonth");
    // Until a month is known the task is the title and the line below is empty. After that the
    // month is the title and the task moves below it.
    navBar().changeText(hasMonth_ ? monthTitle(language(), record_.month, record_.year) : task);
    navBar().changeSubText(hasMonth_ ? task : QString());
}

double MonthEditor::iconSide() const
{
    return std::floor(39 * unit());
}

double MonthEditor::valueSize() const
{
    return std::floor(56 * unit());
}

void MonthEditor::layoutMonthEditor()
{
    // The jump from about 0.42 to 0.74 leaves a row free for the time, which is drawn apart
    // because it has two layouts.
    static constexpr std::array<CountRow, 4> countRows{{
        {&MonthData::publicaciones, "pub", "images/books_orange_.png", "textPublicaciones", 0.24,
         0.25, 0.25},
        {&MonthData::videos, "vid", "images/video_2_orange_.png", "textVideos", 0.41, 0.415, 0.42},
        {&MonthData::revisitas, "rev", "images/revisita_orange_.png", "textRevisitas", 0.74, 0.75,
         0.75},
        {&MonthData::numestudios, "est", "images/eb_orange_.png", "textEb", 0.9, 0.91, 0.91},
    }};

    const FigureRows rows(body(), myGlobal, workArea(), unit());
    rows.drawBands(rowCount);
    drawModeRow(rows);
    for (const CountRow& row : countRows)
        drawCountRow(rows, row);
    // Only the split row sets extraTime_. Without it, extra time in a stored record is not shown
    // but stays in record_, and a save passes it on unchanged.
    if (prefs.ldc)
        drawSplitTimeRow(rows);
    else
        drawTimeRow(rows);
}

void MonthEditor::drawModeRow(const FigureRows& rows)
{
    modeName_ = &rows.drawFigure({.id = u"mode"_s,
                                  .at = rows.at(0.5, 0.08),
                                  .font = myGlobal.userFont(),
                                  .fontSize = std::floor(20 * unit()),
                                  .maxWidth = 0.62 * stage().width()});
    rows.drawIcon(u"images/save2_on_.png"_s, rows.at(hintColumn, 0.09), iconSide());
    drawRowButton(u"precMode"_s, rows.at(0.5, 0.085), 1, [this] { chooseMode(); });
}

void MonthEditor::drawCountRow(const FigureRows& rows, const CountRow& row)
{
    const QString id = QString::fromLatin1(row.id);
    rows.drawLabel(
        rows.drawIcon(QString::fromLatin1(row.icon), rows.at(iconColumn, row.iconY), iconSide()),
        text(row.labelKey), labelWidth * stage().width());
    // Pairs the record's field with the text that shows it, so that one loop in refreshMonthEditor
    // serves all the counts.
    counts_.emplace_back(row.count, &rows.drawFigure({.id = id,
                                                      .at = rows.at(valueColumn, row.valueY),
                                                      .fontSize = valueSize(),
                                                      .maxWidth = 0.42 * stage().width()}));
    rows.drawIcon(u"images/calculator.png"_s, rows.at(hintColumn, row.y), iconSide());
    // The button spans the whole row, so a tap on the icon, the value or the calculator opens the
    // same keypad.
    drawRowButton(id + u"Mas"_s, rows.at(0.5, row.y), 1,
                  [this, count = row.count] { typeCount(count); });
}

void MonthEditor::drawTimeRow(const FigureRows& rows)
{
    const double k = unit();
    const QPointF edge = rows.at(0.555, timeRow);
    const double lower = rows.at(0, 0.59).y();
    rows.drawLabel(
        rows.drawIcon(u"images/horas_orange_.png"_s, rows.at(iconColumn, 0.57), iconSide()),
        text("textHoras"), labelWidth * stage().width());
    // Hours are the largest part. With a unit of 1 the value size is 56, which gives 51 for the
    // hours, 26 for the colon and 36 for the minutes.
    time_ = rows.drawTime(u"time"_s, {.edge = edge.x(),
                                      .hours = {edge.y(), valueSize() - 5 * k},
                                      .colon = {lower - 6, valueSize() - 30 * k},
                                      .minutes = {lower, valueSize() - 20 * k},
                                      .maxHoursWidth = 0.28 * stage().width()});
    rows.drawIcon(u"images/calculator.png"_s, rows.at(hintColumn, timeRow), iconSide());
    drawRowButton(u"horMas"_s, rows.at(0.5, timeRow), 1, [this] { typeTime(Hours::ordinary); });
}

void MonthEditor::drawSplitTimeRow(const FigureRows& rows)
{
    if (prefs.userLine) {
        // The divider is one row high and starts at half the height, where the fourth of the six
        // rows begins, so it parts only the two times.
        const QPointF top(std::floor(0.495 * stage().width()), std::floor(rows.at(0, 0.5).y()) + 1);
        body().add<Line>({.from = top,
                          .to = top + QPointF(0, workArea().height() / rowCount),
                          .color = prefs.userLineColor,
                          .width = prefs.efecto3D ? 2.0 : 1.0});
    }
    time_ = drawHalfRow(rows, Hours::ordinary);
    extraTime_ = drawHalfRow(rows, Hours::extra);
}

FigureRows::TimeFigure MonthEditor::drawHalfRow(const FigureRows& rows, Hours which)
{
    const bool extra = which == Hours::extra;
    const QString idSuffix = extra ? u"LDC"_s : u""_s;
    const Image& icon =
        rows.drawIcon(extra ? u"images/ldc2_orange.png"_s : u"images/horas_orange_.png"_s,
                      rows.at(extra ? 0.56 : 0.09, timeRow), std::floor(0.8 * iconSide()));

    Text& label = rows.drawLabel(
        icon, extra ? ldcDisplayTitle(language(), prefs.textoLDC) : text("textHoras"),
        (extra ? 0.46 : 0.17) * stage().width());
    // Moves the extra label right by half of what it is wider than its icon: a label of 50 over an
    // icon of 30 moves by 10. A narrower label stays in its column.
    label.moveBy(extra ? std::max(label.width() - icon.width(), 0.0) / 2 : 0, 3);

    const double k = unit();
    const QPointF edge = rows.at(extra ? 0.805 : 0.325, 0.59);
    // The room for the hours is measured from the icon's real right side to the edge, less a gap
    // of 2, so long hours do not run into the icon.
    const FigureRows::TimeFigure time = rows.drawTime(
        u"time"_s + idSuffix, {.edge = edge.x(),
                               .hours = {edge.y(), valueSize() - 20 * k},
                               .colon = {rows.at(0, 0.595).y() - 6, valueSize() - 30 * k},
                               .minutes = {edge.y(), valueSize() - 22 * k},
                               .maxHoursWidth = edge.x() - icon.frame().right() - 2});
    // Centres at 0.25 and 0.75 with half the width each make two tap areas that meet in the middle
    // and do not overlap.
    drawRowButton(u"horMas"_s + idSuffix, rows.at(extra ? 0.75 : 0.25, timeRow), 0.5,
                  [this, which] { typeTime(which); });
    return time;
}

void MonthEditor::drawRowButton(const QString& id, QPointF center, double widthShare,
                                Action action) const
{
    body().add<Button>(
        {.id = id,
         .at = center,
         .size = QSizeF(widthShare * stage().width(), std::floor(workArea().height() / rowCount)),
         .defaultFile = u"images/vacio64x64.png"_s,
         .onRelease = std::move(action)});
}

void MonthEditor::refreshMonthEditor() const
{
    modeName_->setText(text("precuMode", record_.precursor));
    for (const auto& [count, figure] : counts_)
        figure->setText(QString::number(record_.*count));
    // Expects one of the time layouts to have run; the extra time is shown only if the split row
    // was drawn.
    time_.show(record_.time());
    if (extraTime_)
        extraTime_->show(record_.extraTime());
}

void MonthEditor::chooseMode()
{
    const QStringList modes = language().list("precuMode");
    // A stored mode may lie outside the language's list, whose rows count from 1. The wheel then
    // opens on row 1, but the record keeps its own value until a row is picked.
    const bool known = record_.precursor >= 1 && record_.precursor <= modes.size();
    const auto picked = [this](std::optional<int> row) {
        record_.precursor = row.value_or(record_.precursor);
        refreshMonthEditor();
    };
    wheel_ = newListWheel(stage().overlayLayer(), {.tabla = modes,
                                                   .posicion = known ? record_.precursor : 1,
                                                   .listener = picked,
                                                   .style = wheelStyle()});
}

void MonthEditor::typeCount(Count count)
{
    openKeyboard({.tipo = Keypad::Kind::count, .valor = record_.*count},
                 [this, count](const NumberKeyboardResult& result) {
                     record_.*count = result.valor;
                     refreshMonthEditor();
                 });
}

void MonthEditor::typeTime(Hours which)
{
    const bool extra = which == Hours::extra;
    const Time time = extra ? record_.extraTime() : record_.time();
    // Pointers to members let one listener serve both kinds of hours. The setter is chosen now and
    // copied into the listener, which runs once the keypad gives its result.
    const auto setTime = extra ? &MonthData::setExtraTime : &MonthData::setTime;
    openKeyboard({.tipo = Keypad::Kind::time,
                  .valorHoras = time.hours(),
                  .valorMinutos = time.minutes(),
                  .horMax = 999},
                 [this, setTime](const NumberKeyboardResult& result) {
                     (record_.*setTime)({result.horas, result.minutos});
                     refreshMonthEditor();
                 });
}

void MonthEditor::save()
{
    // The order matters: with no month chosen, the test stops before anything is written under an
    // unset key. If the write fails, the screen stays open with the typed figures.
    if (hasMonth_ && written(myGlobal.months().save(record_.year, record_.month, record_)))
        backToYear();
}

void MonthEditor::askToDelete()
{
    // Reached only from the button that create() draws when editing a record that could be read,
    // so the key is that of the month on screen.
    confirm(text("borrarMes"), {}, [this] {
        if (written(myGlobal.months().remove(record_.year, record_.month)))
            backToYear();
    });
}

} // namespace tallyra
