// Draws every step of the tutorial for a person to look at: one picture a step, with the step as
// a phone, a small phone, a tall small phone and a tablet show it, side by side.
//
//     tallyra-tutorial <folder> [<language> [<colour set>]]

#include "shell/tutorial.h"
#include "support/appDriver.h"
#include "support/headless.h"
#include "support/sampleRecords.h"

#include <QDir>
#include <QPainter>

#include <cstdio>

using namespace tallyra;

namespace {

constexpr int stepCount = 36;
constexpr int gap = 10;
constexpr std::array sizes{QSize(360, 640), QSize(320, 480), QSize(320, 568), QSize(768, 1024)};

/// Each step of one run at a size.
std::vector<QImage> stepsAt(QSize size, const QString& language, int colorSet)
{
    AppDriver app({.size = size});
    app.prefs().langInUse = language;
    app.useColorSet(colorSet);
    storeSampleRecords(app);
    app.restart();
    app.open(view1Scene);
    runTutorial(app.myGlobal(), app.stage().overlayLayer());
    app.settle();
    std::vector<QImage> steps;
    for (int step = 0; step < stepCount; ++step) {
        steps.push_back(app.stage().screenshot());
        app.find("tutorialBackground").deliver({Touch::Phase::ended, {1, 1}, {1, 1}});
        app.settle();
    }
    return steps;
}

} // namespace

int main(int argc, char* argv[])
{
    const QStringList arguments(argv + 1, argv + argc);
    if (arguments.isEmpty() || !QDir().mkpath(arguments[0])) {
        std::fputs("usage: tallyra-tutorial <folder> [<language> [<colour set>]]\n", stderr);
        return EXIT_FAILURE;
    }
    const QString language = arguments.value(1, u"en"_qs);
    const int colorSet = arguments.value(2, u"1"_qs).toInt();

    const Headless application;
    std::vector<std::vector<QImage>> shots;
    QSize sheetSize(-gap, 0);
    for (const QSize size : sizes) {
        shots.push_back(stepsAt(size, language, colorSet));
        sheetSize = {sheetSize.width() + gap + size.width(),
                     std::max(sheetSize.height(), size.height())};
    }
    for (int step = 0; step < stepCount; ++step) {
        QImage sheet(sheetSize, QImage::Format_RGB32);
        sheet.fill(Qt::gray);
        QPainter painter(&sheet);
        int left = 0;
        for (const std::vector<QImage>& steps : shots) {
            painter.drawImage(left, 0, steps.at(std::size_t(step)));
            left += steps.front().width() + gap;
        }
        painter.end();
        const QString path = u"%1/step-%2.png"_qs.arg(arguments[0]).arg(step, 2, 10, QChar(u'0'));
        if (!sheet.save(path))
            return EXIT_FAILURE;
        std::puts(qUtf8Printable(path));
    }
    return EXIT_SUCCESS;
}
