/*
 * Draws images and texts on a test stage and judges them by their pixels, their sizes and what
 * they report of themselves. Image tests render through `Images` directly, or add an `Image` to
 * the layer and read a screenshot. The cache test passes one file through a chain of fresh
 * `Images` objects, each of which reads it before rendering. Text tests measure the same words
 * with `Text::measure` to set a node's room or its expected size.
 */
#include "testing.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest-spi.h>

namespace tallyra {
namespace {

using Drawing = StageTest;

bool hasInk(const QImage& image)
{
    // Images also compare unequal when their size or format differs, so the blank one copies both
    // and only the pixels can decide.
    QImage blank(image.size(), image.format());
    blank.fill(Qt::transparent);
    return image != blank;
}

TEST_F(Drawing, EveryImageOfTheManifestDrawsSomething)
{
    const QStringList meantToBeBlank{"images/clear_100x50.png", "images/vacio64x64.png"};
    Images& images = ui.stage().images();
    for (const QString& name : images.names()) {
        const QImage image = images.render({.name = name, .size = square(32)}, 2).toImage();
        EXPECT_EQ(image.size(), QSize(64, 64));
        EXPECT_EQ(hasInk(image), !meantToBeBlank.contains(name)) << name.toStdString();
    }
    // The unknown name has to report a test failure, which the macro catches; without that report
    // this test fails.
    EXPECT_NONFATAL_FAILURE(layer.add<Image>({.file = "images/32_off_.png", .size = square(9)}),
                            "No image is named");
}

TEST_F(Drawing, KeptImagesAreTakenOnlyFromAWholeFile)
{
    const Folder folder;
    const QString path = folder.path("cache/images");
    const Images::Request icon{.name = "images/month_on_.png", .size = square(32)};
    // Each call stands for a new start of the app: only the file at `path` passes from one object
    // to the next.
    const auto started = [&] {
        auto images = std::make_unique<Images>();
        images->readKept(path);
        return images;
    };
    // This drawing is lost with its temporary object, and the next object has rendered nothing, so
    // it writes no file.
    const QImage drawn = started()->render(icon, 2).toImage();
    started()->keepRendered();
    EXPECT_FALSE(QFile::exists(path));
    const auto first = started();
    std::ignore = first->render(icon, 2);
    first->keepRendered();
    const QByteArray kept = folder.read("cache/images");

    // The last pixel lies just before the hash of the file.
    const qsizetype hashSize = 32;
    // A changed pixel under a matching hash is a valid file. That the drawing then differs proves
    // that it comes from the file; the checks of damaged files below would also pass if it were
    // never read.
    QByteArray changed = kept;
    changed[changed.size() - hashSize - 1] = char(0x7f);
    const QByteArray body = changed.chopped(hashSize);
    folder.write("cache/images", body + QCryptographicHash::hash(body, QCryptographicHash::Sha256));
    EXPECT_NE(started()->render(icon, 2).toImage(), drawn);

    // A hash that no longer fits, a file cut in half and one shorter than a hash are each passed
    // over: the icon is drawn anew and the file written again byte for byte.
    for (const QByteArray& damaged : {changed, kept.left(kept.size() / 2), QByteArray("x")}) {
        folder.write("cache/images", damaged);
        const auto images = started();
        EXPECT_EQ(images->render(icon, 2).toImage(), drawn);
        images->keepRendered();
        EXPECT_TRUE(folder.read("cache/images") == kept);
    }
}

TEST_F(Drawing, BitmapVariantsChangeAtTheThresholds)
{
    for (const auto& [ratio, scale] :
         {std::pair(1.49, 1), {1.5, 2}, {2.49, 2}, {2.5, 3}, {3.09, 3}, {3.1, 4}})
        EXPECT_EQ(Images::scaleFor(ratio), scale) << ratio;
}

TEST_F(Drawing, AnIconTakesATintAndShowsOnlyThroughItsMask)
{
    auto& icon = layer.add<Image>({.file = "images/plus_on_.png",
                                   .size = square(100),
                                   .anchor = anchor::topLeft,
                                   .tint = Color(1, 0, 0)});
    icon.setMask({.file = "Icon-76.png", .center = {30, 30}, .scaleX = 0.3, .scaleY = 0.3});
    const QImage shot = ui.stage().screenshot();
    EXPECT_EQ(shot.pixelColor(30, 30), QColor(Qt::red));
    // Both points must show the bare background: the first lies within the icon's 100 by 100 but
    // outside the mask round (30, 30), the second outside the icon.
    EXPECT_EQ(shot.pixel(70, 70), shot.pixel(200, 200));
}

TEST_F(Drawing, TextScalesByFractionsAndStaysWithinItsRoom)
{
    const QString words = "<b>Plain</b> text of some length";
    const double whole = Text::measure({.text = words, .fontSize = 16}).width();
    EXPECT_NEAR(Text::measure({.text = words, .fontSize = 16.4}).width(), whole * 1.025, 0.1);

    const Text& shrunk = layer.add<Text>({.text = words, .maxWidth = 0.8 * whole});
    EXPECT_LE(shrunk.width(), 0.8 * whole);
    EXPECT_FALSE(shrunk.isCut());

    const Text& elided = layer.add<Text>({.text = words, .maxWidth = 60});
    EXPECT_LE(elided.width(), 60);
    EXPECT_TRUE(elided.isCut());

    // With `minScale` 1 the text may not shrink. Only whole lines are kept, so a room of 40 gives
    // the height of two.
    const Text& boxed =
        layer.add<Text>({.text = words, .wrapWidth = 60, .maxHeight = 40, .minScale = 1});
    EXPECT_NEAR(boxed.height(), 2 * Text::measure({.text = "x"}).height(), 0.01);
    EXPECT_TRUE(boxed.isCut());
}

TEST_F(Drawing, AThumbWithASkinToneDrawsAsOneSignInColour)
{
    const Text& toned = layer.add<Text>({.text = u"👍🏽"_qs, .at = {100, 100}, .fontSize = 40});
    const Text& thumb = layer.add<Text>({.text = u"👍"_qs, .at = {100, 200}, .fontSize = 40});
    EXPECT_NEAR(toned.width(), thumb.width(), 1) << "Not a thumb and a swatch beside it";

    const QImage shot = ui.stage().screenshot();
    int coloured = 0;
    const QRect frame = toned.stageFrame().toRect();
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        for (int x = frame.left(); x <= frame.right(); ++x)
            coloured += shot.pixelColor(x, y).hsvSaturation() > 100 ? 1 : 0;
    }
    EXPECT_GT(coloured, frame.width() * frame.height() / 4);
}

TEST_F(Drawing, TenMegabytesOfTextAreLaidOutOnlyAsFarAsTheyShow)
{
    const QString unbroken(10'000'000, u'w');
    const QString lines = u"word word\n"_qs.repeated(1'000'000);
    for (const QString& text : {unbroken, lines}) {
        const Text& line = layer.add<Text>({.text = text, .maxWidth = 300});
        const Text& box = layer.add<Text>({.text = text, .wrapWidth = 300, .maxHeight = 200});
        // Nothing bounds the height here, yet the layout must still stop early, while `text()`
        // goes on giving the whole string.
        const Text& free = layer.add<Text>({.text = text, .wrapWidth = 300});
        ui.settle();
        EXPECT_TRUE(line.isCut() && box.isCut() && free.isCut());
        EXPECT_LE(line.width(), 300);
        EXPECT_LE(box.height(), 200);
        EXPECT_EQ(free.text(), text);
        // A line of 300 at the smallest size holds a few hundred of the narrowest glyphs, and the
        // box some twenty lines: what is laid out beyond that is laid out for nothing.
        EXPECT_LT(line.laidOutLength(), 1'000);
        EXPECT_LT(box.laidOutLength(), 10'000);
        EXPECT_LT(free.laidOutLength(), 100'000);
    }
}

} // namespace
} // namespace tallyra
