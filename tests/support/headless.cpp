/*
 * Sets up a Qt application that needs no display, with a fixed time zone.
 */
#include "support/headless.h"

#include <QApplication>

#include <ctime>

/// Fontconfig never frees its configuration.
extern "C" const char* __lsan_default_suppressions() // NOLINT
{
    return "leak:libfontconfig\n";
}

namespace tallyra {

Headless::Headless(int pixelRatio)
{
    // Qt reads these variables when the application is constructed, so they come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(pixelRatio));
    qputenv("TZ", "Europe/Madrid");
    tzset();

    // QApplication keeps referring to its arguments, so they must outlive this constructor.
    static std::string name = "tallyra";
    static char* arguments = name.data();
    static int count = 1;
    application_ = std::make_unique<QApplication>(count, &arguments);
}

Headless::~Headless() = default;

} // namespace tallyra
