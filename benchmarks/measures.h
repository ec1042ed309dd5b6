#pragma once

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <vector>

namespace tallyra {

inline double millisecondsOf(const auto& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

inline double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// A number from the kernel's status file of a process or a thread, such as "VmRSS".
inline double statusValue(const QString& procFolder, const QByteArray& name)
{
    QFile status(procFolder + "/status");
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(name + ':'))
                return line.simplified().split(' ').value(1).toDouble();
        }
    }
    return 0;
}

inline double residentMiB(const QString& procFolder)
{
    return statusValue(procFolder, "VmRSS") / 1024;
}

} // namespace tallyra
