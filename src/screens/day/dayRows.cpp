#include "screens/day/dayRows.h"

#include <cmath>

namespace tallyra {
namespace {

// Columns, as shares of the width for the right hand.
constexpr double iconColumn = 0.17;
constexpr double countColumn = 0.45;
constexpr double minusColumn = 0.7;
constexpr double loneButtonColumn = 0.79;
constexpr double plusColumn = 0.87;

/// In layout units.
constexpr double buttonSide = 45;

} // namespace

DayRows::DayRows(Node& parent, Options options)
    : Node(parent, {}), options_(std::move(options)), prefs_(options_.myGlobal.prefs()),
      figures_(*this, options_.myGlobal, options_.area, options_.unit)
{
    const bool ldc = prefs_.ldc;
    const RowPlace placements = ldc ? RowPlace{0.07, 0.08} : RowPlace{0.09, 0.1};
    const RowPlace videos = ldc ? RowPlace{0.24, 0.25} : RowPlace{0.29, 0.3};
    const RowPlace hours = ldc ? RowPlace{0.405, 0.415} : RowPlace{0.49, 0.5};
    const RowPlace extraHours{0.574, 0.584};
    const RowPlace returnVisits = ldc ? RowPlace{0.74, 0.75} : RowPlace{0.69, 0.7};
    const RowPlace studies = ldc ? RowPlace{0.9, 0.92} : RowPlace{0.88, 0.9};
    const Language& language = options_.myGlobal.language();

    figures_.drawBands(ldc ? 6 : 5);
    hoursButtons_ = &addGroup();

    drawHeading(placements, "images/books_orange_.png", language.text("textPublicaciones"));
    drawCountRow(placements, "pub", &Preferences::hoyPublicaciones);
    drawHeading(videos, "images/video_2_orange_.png", language.text("textVideos"));
    drawCountRow(videos, "vid", &Preferences::hoyVideos);
    drawHeading(hours, "images/horas_orange_.png", language.text("textHoras"));
    time_ = drawTimeRow(hours, "", Hours::ordinary);
    drawTimer(hours);
    if (ldc) {
        drawHeading(extraHours, "images/ldc2_orange.png",
                    ldcDisplayTitle(language, prefs_.textoLDC));
        extraTime_ = drawTimeRow(extraHours, "LDC", Hours::extra);
    }
    drawHeading(returnVisits, "images/revisita_orange_.png", language.text("textRevisitas"));
    drawCountRow(returnVisits, "rev", &Preferences::hoyRevisitas);
    drawHeading(studies, "images/eb_orange_.png", language.text("textEb"));
    drawStudiesRow(studies);
}

void DayRows::refresh(bool timerAvailable)
{
    for (const auto& [count, text] : counts_)
        text->setText(QString::number(prefs_.*count));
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

    if (bigTimer_ != nullptr) {
        bigTimer_->setFiles(timerAvailable ? "images/timer3_on_.png" : "images/timer3_off_.png",
                            "images/timer3_off_.png");
    }
}

void DayRows::showElapsed(SignedTime elapsed) const
{
    elapsed_.show(elapsed.time);
    if (elapsed.negative)
        elapsed_.hours->setText('-' + elapsed_.hours->text());
    elapsed_.colon->setOpacity(1 - elapsed_.colon->opacity());
}

double DayRows::aboveStudiesRow() const
{
    return studies_->y() - buttonSide * options_.unit;
}

QPointF DayRows::at(double x, double y) const
{
    return figures_.at(prefs_.userLeftHand ? 1 - x : x, y);
}

double DayRows::valueSize() const
{
    return std::floor((prefs_.ldc ? 55 : 60) * options_.unit);
}

void DayRows::drawHeading(RowPlace row, const QString& icon, const QString& label) const
{
    const double side = std::floor((prefs_.ldc ? 40 : 45) * options_.unit);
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
    counts_.push_back({count, &drawCount(row, id)});
    drawButtons(
        *this, row, id + "%1",
        [this, count](int direction) { options_.onStepCount(count, direction); },
        [this, count] { options_.onTypeCount(count); });
}

FigureRows::TimeFigure DayRows::drawTimeRow(RowPlace row, const QString& idSuffix, Hours which)
{
    drawButtons(
        *hoursButtons_, row, "min%1" + idSuffix,
        [this, which](int direction) { options_.onStepTime(which, direction); },
        [this, which] { options_.onTypeTime(which); });

    const double u = options_.unit;
    const auto y = [&](double lower) { return figures_.at(0, row.value + lower).y(); };
    return figures_.drawTime(
        "time" + idSuffix, {.edge = figures_.at((prefs_.userLeftHand ? 0.7 : 0.56) - 0.125, 0).x(),
                            .hours = {y(0), valueSize() - 5 * u},
                            .colon = {y(0.02) - 6, valueSize() - 30 * u},
                            .minutes = {y(0.01), valueSize() - 20 * u}});
}

void DayRows::drawStudiesRow(RowPlace row)
{
    studies_ = &drawCount(row, "est");
    drawButton(*this, {.id = "estudios",
                       .at = at(options_.onBigTimer ? minusColumn : loneButtonColumn, row.value),
                       .defaultFile = "images/addstudent_on_blue_.png",
                       .overFile = "images/addstudent_off_.png",
                       .onRelease = options_.onStudies});
    if (options_.onBigTimer) {
        bigTimer_ = &drawButton(*this, {.id = "cronometro",
                                        .at = at(plusColumn, row.value),
                                        .defaultFile = "images/timer3_off_.png",
                                        .onRelease = options_.onBigTimer});
    }
}

void DayRows::drawTimer(RowPlace row)
{
    const double u = options_.unit;
    timer_ = &addGroup();
    hourglass_ = &timer_->add<Sprite>({
        .id = "hourglass",
        .sheet = {"images/relojarenasprite.png",
                  {{0, 128, 100, 126}, {102, 0, 100, 126}, {102, 128, 100, 126}, {0, 0, 100, 126}}},
        .sequence = {1, 2, 3},
        .time = 2000ms,
        .at = at(minusColumn, row.value),
        .scale = 0.35 * u,
    });

    const QPointF edge = figures_.at((prefs_.userLeftHand ? 0.25 : 0.96) - 0.125, row.value + 0.01);
    const double size = std::floor(20 * u);
    elapsed_ = FigureRows(*timer_, options_.myGlobal, options_.area, u)
                   .drawTime("elapsed", {.edge = edge.x(),
                                         .hours = {edge.y(), size},
                                         .colon = {edge.y() - 3, size},
                                         .minutes = {edge.y(), size},
                                         .minutesOffset = 20});
    // The first tick shows it.
    elapsed_.colon->setOpacity(0);
}

void DayRows::drawButtons(Node& group, RowPlace row, const QString& idPattern,
                          const std::function<void(int)>& step, Action type) const
{
    drawButton(group, {.id = idPattern.arg("Mas"),
                       .at = at(plusColumn, row.value),
                       .defaultFile = "images/plus_on_.png",
                       .overFile = "images/plus_off_.png",
                       .onRelease = [step] { step(1); }});
    if (prefs_.calculator) {
        drawButton(group, {.id = idPattern.arg("Keyb"),
                           .at = at(minusColumn, row.value),
                           .defaultFile = "images/calculator.png",
                           .overFile = "images/calculator_off.png",
                           .onRelease = std::move(type)});
    } else {
        drawButton(group, {.id = idPattern.arg("Menos"),
                           .at = at(minusColumn, row.value),
                           .defaultFile = "images/minus_on_.png",
                           .overFile = "images/minus_off_.png",
                           .onRelease = [step] { step(-1); }});
    }
}

Button& DayRows::drawButton(Node& group, Button::Options button) const
{
    button.size = square(buttonSide * options_.unit);
    return group.add<Button>(std::move(button));
}

} // namespace tallyra
