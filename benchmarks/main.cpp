/*
 * Runs the registered benchmarks under one QApplication.
 */
#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char* argv[])
{
    // Takes Qt's own options out of argv before benchmark reads it.
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
}
