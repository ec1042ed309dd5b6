/*
 * Draws the day's figures and their buttons in the constructor, then changes just their texts,
 * pictures and visibility. A button does not alter a value itself: it calls back through the
 * options, and the owner calls refresh once the preferences have changed. The hours' buttons and
 * the running timer are two groups drawn over the same columns, and refresh shows one and hides
 * the other. Elapsed time takes a separate path through showElapsed, once per tick.
 */
#include "screens/day/dayRows.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

// Columns, as shares of the width for the right hand.
constexpr double iconColumn = 0.17;
constexpr double countColumn = 0.45;
// Also holds the calculator button, the hourglass and, beside a big timer button, the studies
// button.
constexpr double minusColumn = 0.7;
// About midway between the minus and plus columns, for the studies button when it stands alone.
constexpr double loneButtonColumn = 0.79;
constexpr double plusColumn = 0.87;

/// In layout units.
constexpr double buttonSide = 45;

} // namespace

// The options are moved into options_ first, and prefs_ and figures_ are then built from that
// member. The order of the member declarations must keep it so.
DayRows::DayRows(Node& parent, Options options)
    : Node(parent, {}), options_(std::move(options)), prefs_(options_.myGlobal.prefs()),
      figures_(*this, options_.myGlobal, options_.area, options_.unit)
{
    const bool ldc = prefs_.ldc;
    // With ldc a sixth row has to fit, so the rows move closer together. Each pair gives the
    // height of the icon, then that of the value.
    const RowPlace placements = ldc ? RowPlace{0.07, 0.08} : RowPlace{0.09, 0.1};
    const RowPlace videos = ldc ? RowPlace{0.24, 0.25} : RowPlace{0.29, 0.3};
    const RowPlace hours = ldc ? RowPlace{0.405, 0.415} : RowPlace{0.49, 0.5};
    const RowPlace extraHours{0.574, 0.584};
    const RowPlace returnVisits = ldc ? RowPlace{0.74, 0.75} : RowPlace{0.69, 0.7};
    const RowPlace studies = ldc ? RowPlace{0.9, 0.92} : RowPlace{0.88, 0.9};
    const Language& language = options_.myGlobal.language();

    figures_.drawBands(ldc ? 6 : 5);
    // Has to exist before the first drawTimeRow, which puts its buttons into this group. With ldc
    // the extra hours' buttons join it too, so the running timer hides both sets.
    hoursButtons_ = &addGroup();

    drawHeading(placements, u"images/books_orange_.png"_s, language.text("textPublicaciones"));
    drawCountRow(placements, u"pub"_s, DayCount::placements);
    drawHeading(videos, u"images/video_2_orange_.png"_s, language.text("textVideos"));
    drawCountRow(videos, u"vid"_s, DayCount::videos);
    drawHeading(hours, u"images/horas_orange_.png"_s, language.text("textHoras"));
    time_ = drawTimeRow(hours, u""_s, Hours::ordinary);
    drawTimer(hours);
    if (ldc) {
        drawHeading(extraHours, u"images/ldc2_orange.png"_s,
                    ldcDisplayTitle(language, prefs_.textoLDC));
        // The suffix keeps the ids apart: the plus button here is "minMasLDC", that of the
        // ordinary hours "minMas".
        extraTime_ = drawTimeRow(extraHours, u"LDC"_s, Hours::extra);
    }
    drawHeading(returnVisits, u"images/revisita_orange_.png"_s, language.text("textRevisitas"));
    drawCountRow(returnVisits, u"rev"_s, DayCount::returnVisits);
    drawHeading(studies, u"images/eb_orange_.png"_s, language.text("textEb"));
    drawStudiesRow(studies);
}

// Reads the values from the preferences anew, so it may be called at any time and after any
// change. The argument affects nothing but the picture of the big timer button.
void DayRows::refresh(bool timerAvailable)
{
    for (const auto& [count, text] : counts_)
        text->setText(QString::number(dayCount(prefs_, count)));
    // The studies have no count of their own: the figure is the length of the list of ticked ones.
    studies_->setText(QString::number(prefs_.hoyEstudiantes.size()));
    time_.show(dayTime(prefs_, Hours::ordinary));
    if (extraTime_)
        extraTime_->show(dayTime(prefs_, Hours::extra));

    timer_->setVisible(prefs_.isCounterActive);
    hoursButtons_->setVisible(!prefs_.isCounterActive);
    if (prefs_.isCounterActive)
        hourglass_->play();
    else
        hourglass_->pause();

    // Null when the options gave no onBigTimer. While the timer is unavailable the off picture is
    // passed twice, so both states of the button look alike.
    if (bigTimer_ != nullptr) {
        bigTimer_->setFiles(timerAvailable ? u"images/timer3_on_.png"_s
                                           : u"images/timer3_off_.png"_s,
                            u"images/timer3_off_.png"_s);
    }
}

void DayRows::showElapsed(SignedTime elapsed) const
{
    elapsed_.show(elapsed.time);
    // The sign is kept apart from the time, so it goes in front of the hours after show has
    // written them. The next show replaces the text, so signs do not pile up.
    if (elapsed.negative)
        elapsed_.hours->setText(u'-' + elapsed_.hours->text());
    // Swaps 0 and 1: drawTimer leaves the colon at 0, the first call makes it 1, the second 0
    // again.
    elapsed_.colon->setOpacity(1 - elapsed_.colon->opacity());
}

// One button side above the height of the studies figure, which is 90 at a unit of 2. It needs
// studies_, set by drawStudiesRow.
double DayRows::aboveStudiesRow() const
{
    return studies_->y() - buttonSide * options_.unit;
}

QPointF DayRows::at(double x, double y) const
{
    // Only x is mirrored: the plus column at 0.87 lands at 0.13 for the left hand.
    return figures_.at(prefs_.userLeftHand ? 1 - x : x, y);
}

double DayRows::valueSize() const
{
    // Rounded down to a whole size: a unit of 1.3 gives 78 with five rows, and 71 from 71.5 with
    // six.
    return std::floor((prefs_.ldc ? 55 : 60) * options_.unit);
}

void DayRows::drawHeading(RowPlace row, const QString& icon, const QString& label) const
{
    const double side = std::floor((prefs_.ldc ? 40 : 45) * options_.unit);
    // The label is placed by what drawIcon returns, so the icon has to be drawn first.
    figures_.drawLabel(figures_.drawIcon(icon, at(iconColumn, row.icon), side), label,
                       0.31 * options_.area.width());
}

Text& DayRows::drawCount(RowPlace row, const QString& id) const
{
    return figures_.drawFigure({.id = id,
                                .at = at(countColumn, row.value),
                                .fontSize = valueSize(),
                                .maxWidth = 0.33 * options_.area.width()});
}

void DayRows::drawCountRow(RowPlace row, const QString& id, Count count)
{
    // Through this entry refresh finds the text again, so a row left out here would keep its first
    // figure.
    counts_.push_back({count, &drawCount(row, id)});
    // The "%1" is left for drawButtons to fill in: "pub" becomes "pubMas" and "pubMenos", or
    // "pubKeyb" with the calculator.
    drawButtons(
        *this, row, id + u"%1"_s,
        [this, count](int direction) { options_.onStepCount(count, direction); },
        [this, count] { options_.onTypeCount(count); });
}

FigureRows::TimeFigure DayRows::drawTimeRow(RowPlace row, const QString& idSuffix, Hours which)
{
    drawButtons(
        *hoursButtons_, row, u"min%1"_s + idSuffix,
        [this, which](int direction) { options_.onStepTime(which, direction); },
        [this, which] { options_.onTypeTime(which); });

    const double u = options_.unit;
    // The argument shifts a part of the time downward, as a share of the area's height.
    const auto y = [&](double lower) { return figures_.at(0, row.value + lower).y(); };
    // The edge goes past the mirroring of at, because each hand has its own share: 0.575 for the
    // left, 0.435 for the right. With five rows and a unit of 1 the sizes are 55 for the hours, 30
    // for the colon and 40 for the minutes.
    return figures_.drawTime(
        u"time"_s + idSuffix,
        {.edge = figures_.at((prefs_.userLeftHand ? 0.7 : 0.56) - 0.125, 0).x(),
         .hours = {y(0), valueSize() - 5 * u},
         .colon = {y(0.02) - 6, valueSize() - 30 * u},
         .minutes = {y(0.01), valueSize() - 20 * u}});
}

void DayRows::drawStudiesRow(RowPlace row)
{
    // There are no step buttons here, since the number follows from the studies picked on another
    // screen.
    studies_ = &drawCount(row, u"est"_s);
    drawButton(*this, {.id = u"estudios"_s,
                       .at = at(options_.onBigTimer ? minusColumn : loneButtonColumn, row.value),
                       .defaultFile = u"images/addstudent_on_blue_.png"_s,
                       .overFile = u"images/addstudent_off_.png"_s,
                       .onRelease = options_.onStudies});
    // The studies button has moved to the minus column to make room. This one starts with the off
    // picture until refresh chooses.
    if (options_.onBigTimer) {
        bigTimer_ = &drawButton(*this, {.id = u"cronometro"_s,
                                        .at = at(plusColumn, row.value),
                                        .defaultFile = u"images/timer3_off_.png"_s,
                                        .onRelease = options_.onBigTimer});
    }
}

void DayRows::drawTimer(RowPlace row)
{
    const double u = options_.unit;
    timer_ = &addGroup();
    hourglass_ = &timer_->add<Sprite>({
        .id = u"hourglass"_s,
        .sheet = {u"images/relojarenasprite.png"_s,
                  {{0, 128, 100, 126}, {102, 0, 100, 126}, {102, 128, 100, 126}, {0, 0, 100, 126}}},
        .sequence = {1, 2, 3},
        .time = 2000ms,
        .at = at(minusColumn, row.value),
        .scale = 0.35 * u,
    });

    // Each hand has its own share here as well: 0.125 for the left, 0.835 for the right.
    const QPointF edge = figures_.at((prefs_.userLeftHand ? 0.25 : 0.96) - 0.125, row.value + 0.01);
    const double size = std::floor(20 * u);
    // A temporary FigureRows draws into the timer's group instead of into the rows, so the elapsed
    // time appears and vanishes with the hourglass.
    elapsed_ = FigureRows(*timer_, options_.myGlobal, options_.area, u)
                   .drawTime(u"elapsed"_s, {.edge = edge.x(),
                                            .hours = {edge.y(), size},
                                            .colon = {edge.y() - 3, size},
                                            .minutes = {edge.y(), size}});
    // The first tick shows it.
    elapsed_.colon->setOpacity(0);
}

// The minus column gets either the calculator or the minus button, chosen when the row is drawn,
// so a changed preference shows once the rows are built anew. The callbacks copy the step
// function, because the reference may not outlive this call.
void DayRows::drawButtons(Node& group, RowPlace row, const QString& idPattern,
                          const std::function<void(int)>& step, Action type) const
{
    drawButton(group, {.id = idPattern.arg(u"Mas"_s),
                       .at = at(plusColumn, row.value),
                       .defaultFile = u"images/plus_on_.png"_s,
                       .overFile = u"images/plus_off_.png"_s,
                       .onRelease = [step] { step(1); }});
    if (prefs_.calculator) {
        drawButton(group, {.id = idPattern.arg(u"Keyb"_s),
                           .at = at(minusColumn, row.value),
                           .defaultFile = u"images/calculator.png"_s,
                           .overFile = u"images/calculator_off.png"_s,
                           .onRelease = std::move(type)});
    } else {
        drawButton(group, {.id = idPattern.arg(u"Menos"_s),
                           .at = at(minusColumn, row.value),
                           .defaultFile = u"images/minus_on_.png"_s,
                           .overFile = u"images/minus_off_.png"_s,
                           .onRelease = [step] { step(-1); }});
    }
}

Button& DayRows::drawButton(Node& group, Button::Options button) const
{
    // Sets one size for all the buttons of the rows, whatever the caller put there.
    button.size = square(buttonSide * options_.unit);
    return group.add<Button>(std::move(button));
}

} // namespace tallyra
