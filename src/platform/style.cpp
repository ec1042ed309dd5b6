#include "platform/style.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <clocale>

namespace tallyra {

using namespace Qt::StringLiterals;

QColor Color::toQColor() const
{
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}

QFont Font::toQFont(int pixelSize) const
{
    // Between them these draw every interface language, and the emoji font a sign with its skin
    // tone or other parts as one.
    QStringList families{u"Roboto"_s, u"Noto Sans"_s, u"Noto Sans Georgian"_s,
                         u"WenQuanYi Micro Hei"_s, u"Noto Color Emoji"_s};
    if (!name.isEmpty())
        families.prepend(name);

    QFont font(families);
    font.setPixelSize(std::max(pixelSize, 1));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    // Unhinted, a text has the same width at every pixel ratio.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont Font::toQFont(int pixelSize, QStringView text) const
{
    QFont font = toQFont(pixelSize);
    if (name.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c <= u'ÿ'; }))
        font.setFamilies({font.families().first()});
    return font;
}

std::shared_future<void> preloadFonts(std::latch& applicationMade)
{
    // The application sets the user's locale as it is made. Set before, it does not change while
    // fontconfig reads the numbers of its configuration in it.
    std::setlocale(LC_ALL, "");
    return std::async(std::launch::async,
                      [&applicationMade] {
                          FcInit();
                          applicationMade.wait();
                          // Qt fills its database under a lock of its own, so a text laid out
                          // meanwhile waits for it.
                          std::ignore = QFontDatabase::families();
                      })
        .share();
}

} // namespace tallyra
