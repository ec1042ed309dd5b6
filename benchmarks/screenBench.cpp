// The app in this process, on the real display. Each time runs from the touch, or from the tick
// of a frame, until the window has been painted and handed to the display.

#include "measures.h"
#include "platform/tableView.h"
#include "support/appDriver.h"

#include <QClipboard>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

double millisecondsInSyncs = 0;
int syncs = 0;

int timedSync(long call, int descriptor)
{
    long result = 0;
    ++syncs;
    millisecondsInSyncs += tallyra::millisecondsOf([&] { result = syscall(call, descriptor); });
    return int(result);
}

} // namespace

// The C library names the parameters of these two with reserved names, which ours may not take.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int fsync(int descriptor)
{
    return timedSync(SYS_fsync, descriptor);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int fdatasync(int descriptor)
{
    return timedSync(SYS_fdatasync, descriptor);
}

namespace tallyra {
namespace {

void storeRecords(AppDriver& app, int years, int studies)
{
    Store& store = app.store();
    must(store.transaction([&] {
        for (int back = 1; back <= 12 * years; ++back) {
            const QDate month = app.clock.today().addMonths(-back);
            must(store.saveMonthData(month.year(), month.month(),
                                     {.publicaciones = back % 30, .horas = back % 70}));
        }
        for (int i = 0; i < studies; ++i) {
            must(store.saveNewPersona({.nombre = u"Student %1"_qs.arg(i * 7919 % 10007),
                                       .datospersona = "Met at the market on a Saturday",
                                       .estudiobiblico = true,
                                       .estudiapublicacion = "Brochure"}));
        }
        return true;
    }));
    for (int day = 1; day <= 28; ++day)
        app.storeDay({.day = day, .videos = 1, .horas = 2});
    app.prefs().precuModePersonalYearActive = true;
    app.open(view1Scene);
}

/// Makes sure that what is timed includes the painting.
struct PaintWatch final : QObject {
    PaintWatch() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }

    bool painted = false;
};

double timedTapAt(AppDriver& app, QPointF position)
{
    app.press(position);
    app.advance(0ms);
    const PaintWatch watch;
    return millisecondsOf([&] {
        app.release(position);
        app.advance(0ms);
        if (!watch.painted)
            throw std::runtime_error("Nothing was painted");
    });
}

double timedTap(AppDriver& app, const QString& name)
{
    return timedTapAt(app, app.centerOf(name));
}

/// The slowest frame until all has come to rest.
double slowestFrame(AppDriver& app)
{
    double slowest = 0;
    while (app.clock.nextDue())
        slowest = std::max(slowest, millisecondsOf([&] { app.advance(Clock::frame); }));
    return slowest;
}

void plusTap(benchmark::State& state)
{
    AppDriver app;
    std::vector<double> times;
    std::vector<double> diskShares;
    std::vector<double> syncCounts;
    for ([[maybe_unused]] auto _ : state) {
        millisecondsInSyncs = 0;
        syncs = 0;
        times.push_back(timedTap(app, "pubMas"));
        diskShares.push_back(100 * millisecondsInSyncs / times.back());
        syncCounts.push_back(syncs);
        state.SetIterationTime(times.back() / 1000);
    }
    state.counters = {{"medianMs", median(times)},
                      {"percentInSyncs", median(diskShares)},
                      {"syncs", median(syncCounts)}};
}

void openTab(benchmark::State& state)
{
    const QString tab = u"tab%1"_qs.arg(state.range(0));
    const auto opening = [&](int years, int studies) {
        AppDriver app;
        storeRecords(app, years, studies);
        std::vector<double> times;
        while (times.size() < 21) {
            app.tap(tab == "tab1" ? "tab5" : "tab1");
            times.push_back(timedTap(app, tab));
        }
        return median(times);
    };
    for ([[maybe_unused]] auto _ : state) {
        const double few = opening(1, 10);
        const double many = opening(50, 1000);
        state.SetIterationTime(many / 1000);
        state.counters = {{"withFewRecordsMs", few}, {"times", many / few}};
    }
}

void slowestFrameScrollingTab(benchmark::State& state)
{
    AppDriver app;
    storeRecords(app, 50, 1000);
    for ([[maybe_unused]] auto _ : state) {
        timedTap(app, u"tab%1"_qs.arg(state.range(0)));
        double slowest = slowestFrame(app);
        for (int flicks = 0; flicks < 20; ++flicks) {
            app.flick({180, 280}, {0, flicks % 10 < 5 ? 200.0 : -200.0});
            slowest = std::max(slowest, slowestFrame(app));
        }
        state.SetIterationTime(slowest / 1000);
    }
}

void slowestFrameOfSlides(benchmark::State& state)
{
    AppDriver app;
    storeRecords(app, 50, 1000);
    const QStringList taps{"estudios",   "rightButton", "leftButton",  "leftButton",
                           "tab5",       "leftButton",  "leftButton",  "rightButton",
                           "leftButton", "tab4",        "rightButton", "leftButton"};
    for ([[maybe_unused]] auto _ : state) {
        double slowest = 0;
        for (const QString& name : taps) {
            slowest = std::max(slowest, timedTap(app, name));
            slowest = std::max(slowest, slowestFrame(app));
        }
        state.SetIterationTime(slowest / 1000);
    }
}

void memoryOverScreenChanges(benchmark::State& state)
{
    AppDriver app;
    storeRecords(app, 50, 1000);
    const QStringList taps{"tab2", "tab3",       "tab4", "rightButton", "leftButton",
                           "tab5", "leftButton", "tab1", "estudios",    "leftButton"};
    int changes = 0;
    for ([[maybe_unused]] auto _ : state) {
        app.tap(taps[changes % taps.size()]);
        if (++changes == 100 || changes == 1000)
            state.counters["MiBAfter" + std::to_string(changes)] = residentMiB("/proc/self");
    }
}

/// Two studies whose texts hold ten megabytes each, one without a break and one in short lines:
/// the slowest frame of opening the list, opening each form, and typing into its notes.
/// Texts of 10 MB, without a break and in lines.
QString unbroken()
{
    return {10'000'000, u'w'};
}

QString lines()
{
    return u"word word\n"_qs.repeated(1'000'000);
}

/// Opens the studies tab and each study's form, and types into its name and its notes.
double slowestFrameWithLongTexts(AppDriver& app, int rows)
{
    app.tap("tab1");
    double slowest = std::max(timedTap(app, "tab4"), slowestFrame(app));
    for (int row = 1; row <= rows; ++row) {
        const QPointF position = app.find<TableView>("list").rowGroup(row)->stageFrame().center();
        slowest = std::max(slowest, timedTapAt(app, position));
        slowest = std::max(slowest, timedTapAt(app, position));
        slowest = std::max(slowest, slowestFrame(app));
        for (const QString input : {"_nombre", "_historia"}) {
            app.scrollTo(input);
            slowest = std::max(slowest, timedTap(app, input));
            slowest = std::max(slowest, millisecondsOf([&] {
                                   app.type("x");
                                   app.advance(0ms);
                               }));
            app.stage().releaseKeyboardFocus();
        }
        app.tap("tab4");
    }
    return slowest;
}

/// A study with one text of 10 MB, in its name or in its notes, with breaks or without: the
/// slowest frame of the four.
void slowestFrameWithALongText(benchmark::State& state)
{
    const std::vector<Persona> studies{{.nombre = "Ana", .historia = unbroken()},
                                       {.nombre = "Ana", .historia = lines()},
                                       {.nombre = unbroken()},
                                       {.nombre = lines()}};
    for ([[maybe_unused]] auto _ : state) {
        double slowest = 0;
        for (const Persona& study : studies) {
            AppDriver app;
            app.storeStudy(study);
            slowest = std::max(slowest, slowestFrameWithLongTexts(app, 1));
        }
        state.SetIterationTime(slowest / 1000);
        state.counters = {{"slowestMs", slowest}};
    }
}

/// Two studies with three texts of 10 MB each.
void slowestFrameWithLongTexts(benchmark::State& state)
{
    AppDriver app;
    app.storeStudy({.nombre = unbroken(), .datospersona = lines(), .historia = unbroken()});
    app.storeStudy({.nombre = lines(), .estudiapublicacion = unbroken(), .historia = lines()});
    for ([[maybe_unused]] auto _ : state) {
        const double slowest = slowestFrameWithLongTexts(app, 2);
        state.SetIterationTime(slowest / 1000);
        state.counters = {{"slowestMs", slowest}};
    }
}

/// Keys that the input with the keyboard takes, until the window has been painted.
double timedKeys(AppDriver& app, const auto& keys)
{
    const PaintWatch watch;
    return millisecondsOf([&] {
        keys();
        app.advance(0ms);
        if (!watch.painted)
            throw std::runtime_error("Nothing was painted");
    });
}

/// Ten megabytes of ideographs, without a blank, pasted into a study's name and into its notes:
/// the paste, the slowest of the keys typed after it, and Done, which stores the whole text.
void longPaste(benchmark::State& state)
{
    QGuiApplication::clipboard()->setText(QString(10'000'000, u'字'));
    for ([[maybe_unused]] auto _ : state) {
        std::map<QString, double> pastes;
        double key = 0;
        double done = 0;
        for (const QString input : {"_nombre", "_historia"}) {
            AppDriver app;
            app.storeStudy({.nombre = "Ana", .historia = "Met at the market"});
            app.tap("tab4");
            const QPointF row = app.find<TableView>("list").rowGroup(1)->stageFrame().center();
            app.tapAt(row);
            app.tapAt(row);
            app.scrollTo(input);
            app.tap(input);
            pastes[input] = timedKeys(app, [&] { app.pressKey(Qt::Key_V, Qt::ControlModifier); });
            for (int keys = 0; keys < 10; ++keys)
                key = std::max(key, timedKeys(app, [&] { app.type("x"); }));
            app.stage().releaseKeyboardFocus();
            done = std::max(done, timedTap(app, "rightButton"));
        }
        state.SetIterationTime(std::max({pastes["_nombre"], pastes["_historia"], key}) / 1000);
        state.counters = {{"intoNameMs", pastes["_nombre"]},
                          {"intoNotesMs", pastes["_historia"]},
                          {"slowestKeyMs", key},
                          {"doneMs", done}};
    }
}

BENCHMARK(plusTap)->Iterations(201)->UseManualTime();
BENCHMARK(openTab)->DenseRange(1, 5)->Iterations(1)->UseManualTime();
BENCHMARK(slowestFrameScrollingTab)->DenseRange(2, 5)->Iterations(1)->UseManualTime();
BENCHMARK(slowestFrameOfSlides)->Iterations(1)->UseManualTime();
// Before the texts of ten megabytes, whose memory is not all given back to the system.
BENCHMARK(memoryOverScreenChanges)->Iterations(1000);
BENCHMARK(slowestFrameWithALongText)->Iterations(1)->UseManualTime();
BENCHMARK(slowestFrameWithLongTexts)->Iterations(1)->UseManualTime();
BENCHMARK(longPaste)->Iterations(1)->UseManualTime();

} // namespace
} // namespace tallyra
