// The real binary, watched from outside: through the display and the kernel's figures.

#include "measures.h"
#include "support/sampleRecords.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <benchmark/benchmark.h>

namespace tallyra {
namespace {

/// A program, from its start to its first frame on the otherwise black display.
class Running {
public:
    Running(const QString& program, const QString& dataHome)
    {
        qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
        qputenv("XDG_CACHE_HOME", (dataHome + "/cache").toLocal8Bit());
        waitUntilDrawn(false, "before " + program);
        process_.start(QCoreApplication::applicationDirPath() + '/' + program,
                       {"-qwindowgeometry", "+0+0"});
        // From the exec on: forking this large process is no part of either program's start.
        process_.waitForStarted();
        startTime = millisecondsOf([&] { waitUntilDrawn(true, program); });
    }

    ~Running()
    {
        process_.kill();
        process_.waitForFinished();
    }

    [[nodiscard]] QString procFolder() const { return u"/proc/%1"_qs.arg(process_.processId()); }

    [[nodiscard]] double wakeUps() const
    {
        double total = 0;
        const QDir threads(procFolder() + "/task");
        for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            total += statusValue(threads.filePath(thread), "voluntary_ctxt_switches");
        return total;
    }

    double startTime = 0;

private:
    static void waitUntilDrawn(bool drawn, const QString& program)
    {
        const auto isDrawn = [] {
            const QPixmap spot = QGuiApplication::primaryScreen()->grabWindow(0, 300, 620, 1, 1);
            return spot.toImage().pixelColor(0, 0) != Qt::black;
        };
        for (const QDeadlineTimer deadline(10s); isDrawn() != drawn; QThread::usleep(250)) {
            if (deadline.hasExpired())
                throw std::runtime_error(qPrintable("The display did not change: " + program));
        }
    }

    QProcess process_;
};

/// A data folder of someone who has used the app for a while, this month too.
struct Home : Folder {
    Home()
    {
        QDir(path()).mkdir("tallyra");
        AppDriver app({.now = QDateTime::currentDateTime(), .folder = path("tallyra")});
        storeSampleRecords(app);
    }
};

void startAndMemory(benchmark::State& state)
{
    const Home home;
    std::map<QString, std::vector<double>> times;
    std::map<QString, std::vector<double>> memory;
    const auto run = [&](const QString& program, const QString& dataHome, const QString& as) {
        const Running running(program, dataHome);
        QThread::msleep(200);
        times[as].push_back(running.startTime);
        memory[as].push_back(residentMiB(running.procFolder()));
    };
    // Taken in turns, so that what else the machine is doing weighs on each alike.
    for ([[maybe_unused]] auto _ : state) {
        run("empty-window", home.path(), "empty");
        run("tallyra", home.path(), "installed");
        const Folder nothingYet;
        run("tallyra", nothingYet.path(), "first run");
        state.SetIterationTime(times["installed"].back() / 1000);
    }
    const auto compared = [](auto& values, const QString& as, const char* unit) {
        const double app = median(values[as]);
        const double empty = median(values["empty"]);
        return QString::asprintf("%s %.1f %s = %.2f times", qPrintable(as), app, unit, app / empty);
    };
    state.SetLabel(
        QString::asprintf("start beside %.1f ms: %s, %s; memory beside %.1f MiB: %s",
                          median(times["empty"]), qPrintable(compared(times, "installed", "ms")),
                          qPrintable(compared(times, "first run", "ms")), median(memory["empty"]),
                          qPrintable(compared(memory, "installed", "MiB")))
            .toStdString());
}

void atRestForFiveSeconds(benchmark::State& state)
{
    const Home home;
    const Running app("tallyra", home.path());
    QThread::sleep(1);
    const double before = app.wakeUps();
    for ([[maybe_unused]] auto _ : state)
        QThread::sleep(5);
    // Nothing is redrawn without one.
    state.counters["wakeUps"] = app.wakeUps() - before;
}

BENCHMARK(startAndMemory)->Iterations(41)->UseManualTime();
BENCHMARK(atRestForFiveSeconds)->Iterations(1);

} // namespace
} // namespace tallyra
