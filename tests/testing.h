#pragma once

#include "support/appDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// What every test includes: the driver, the matchers, and readable failures for our values.

// NOLINTNEXTLINE(readability-identifier-naming): gtest finds a printer by this name
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// NOLINTNEXTLINE(readability-identifier-naming): gtest finds a printer by this name
inline void PrintTo(const QDate& date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

namespace tallyra {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// NOLINTNEXTLINE(readability-identifier-naming): gtest finds a printer by this name
inline void PrintTo(const Time& time, std::ostream* out)
{
    *out << time.toString().toStdString();
}

// NOLINTNEXTLINE(readability-identifier-naming): gtest finds a printer by this name
inline void PrintTo(SceneName name, std::ostream* out)
{
    *out << name.toString().toStdString();
}

/// A started app on the day screen, without the tutorial offer.
struct AppTest : testing::Test {
    AppDriver app;
};

/// An empty stage.
struct StageTest : testing::Test {
    StageDriver ui;
    Node& layer = ui.stage().sceneLayer();
};

} // namespace tallyra
