/*
 * Builds the about page as one long centred column in a scroll view and connects its buttons to
 * web pages and a support mail. `create()` passes a single `Column` through the four `add...`
 * methods, and their order is the order on the page, since each item starts where the last one
 * ended. The black background is added first but sized last, when the column's length is known.
 */
#include "screens/settings/about.h"

#include "platform/scrollView.h"
#include "screens/screens.h"
#include "shell/buildSettings.h"

#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

// Components run from 0 to 1, so 125 of 255 becomes about 0.49, which gives an orange.
constexpr Color headingColor{1, 125 / 255.0, 0};
// In layout units. `create()` also needs it to find where the column starts.
constexpr double iconSide = 76;

constexpr QStringView iconCredit = u"The icons of this app come from Bootstrap Icons (%1), © The "
                                   u"Bootstrap Authors, and are used under the MIT License.";

QString siteName(const QString& address)
{
    // An address without a scheme parses as a bare path and has no host; it is then shown whole.
    const QString host = QUrl(address).host();
    return host.isEmpty() ? address : host;
}

Device::Mail supportMail(const QString& version, const Device& device)
{
    // The three values are filled in together, so a percent sign inside one of them is not taken
    // for a placeholder.
    const QString information = u"Tallyra 2016 - Version: %1 - Runing on: %2Version: %3"_s.arg(
        version, device.platformName(), device.platformVersion());
    return {.to = {buildSettings::supportAddress},
            .subject = u"Tallyra v."_s + version,
            .htmlBody = u"<html><body>"
                        u"<p>Please, write me in English or Spanish. Thanks. </p>"
                        u"<p>Por favor, escríbeme solamente en Inglés o en Español. Gracias. </p>"
                        u"<p>"_s
                        + information.toHtmlEscaped() + u"</p></body></html>"_s};
}

} // namespace

/// Stacks items, centred, each below the one before. Gaps and sizes are in layout units.
class About::Column {
public:
    // `top` is in stage coordinates and is not multiplied by `unit`, unlike the gaps and sizes
    // given later.
    Column(Node& parent, double unit, double top) : parent_(parent), unit_(unit), bottom_(top) {}

    [[nodiscard]] double bottom() const { return bottom_; }
    void gap(double height) { bottom_ += height * unit_; }

    void icon(const QString& file, double side)
    {
        place(parent_.add<Image>({.file = file, .size = square(side * unit_)}));
    }

    /// Scaled down to fit, and never up.
    void picture(const QString& file, double maxHeight, Action onTap)
    {
        auto& image = parent_.add<Image>({.file = file});
        const QSizeF room(width(), maxHeight * unit_);
        // Bounding the room by the image's own size is what prevents enlarging. With a room of 256
        // by 200, a picture of 400 by 300 becomes 256 by 192, while one of 100 by 50 keeps its
        // size.
        image.setSize(image.size().scaled(room.boundedTo(image.size()), Qt::KeepAspectRatio));
        image.onTap(std::move(onTap));
        // Comes after `setSize()`, because the height read here moves the column on.
        place(image);
    }

    void heading(const QString& text, double size, const Font& font = systemFont)
    {
        addText({.text = text, .font = font, .fontSize = size * unit_, .color = headingColor});
    }

    void paragraph(const QString& text, double size = 14, const Font& font = systemFont)
    {
        addText({.text = text, .font = font, .fontSize = size * unit_, .color = colors::white});
    }

    void button(const QString& id, const QString& label, Action onRelease)
    {
        place(parent_.add<Button>({.id = id,
                                   .label = label,
                                   .fontSize = 14 * unit_,
                                   .maxWidth = width(),
                                   .onRelease = std::move(onRelease)}));
    }

private:
    // Four fifths of the stage leave a tenth free on each side: 256 of 320, with margins of 32.
    [[nodiscard]] double width() const { return 0.8 * parent_.stage().width(); }

    void addText(Text::Options text)
    {
        // Wrapping and alignment are set here for every text, whatever the caller put in the
        // options.
        text.wrapWidth = width();
        text.align = Align::center;
        place(parent_.add<Text>(std::move(text)));
    }

    void place(Node& item)
    {
        // The position is the item's centre. With `bottom_` at 100, an item 40 high is centred at
        // 120 and `bottom_` moves to 140.
        item.setPos(parent_.stage().width() / 2, bottom_ + item.height() / 2);
        bottom_ += item.height();
    }

    // A reference, so the column must not outlive the node it fills.
    Node& parent_;
    double unit_;
    double bottom_;
};

void About::create()
{
    drawFrame({
        .title = text("appTitle"),
        .font = Font{u"HelveticaNeue"_s},
        .leftButton = barButton(u"images/back_.png"_s, [this] { goTo(view5Scene, Slide::left); }),
        .rightButton = barButton(u"images/help1.png"_s, link(myGlobal.helpWebsite())),
        .shadow = false,
    });
    auto& scroll = body().add<ScrollView>(
        {.id = u"column"_s, .frame = workArea().adjusted(0, -1, 0, 0), .friction = 0.8});
    // Added before the column so that it lies behind the items.
    Rect& black = scroll.content().add<Rect>({.color = colors::black});

    const double unit = unitFor(stage().height());
    // Half the icon is taken off so that its centre sits at 24.5% of the stage height. At a height
    // of 480 and a unit of 1 the column starts at 79.6 and the icon's centre is at 117.6.
    Column column(scroll.content(), unit, 0.245 * stage().height() - iconSide * unit / 2);
    addApp(column);
    addMaker(column);
    addAppeal(column);
    addCredits(column);

    // Long texts in a low window make the column longer.
    const double height = std::max(5.25 * stage().height(), column.bottom());
    // The background and the scroll content get the same height, so the black reaches the end of
    // the scrolling.
    black.setSize({stage().width(), height});
    scroll.setContentHeight(height);
}

void About::addApp(Column& column) const
{
    column.icon(u"Icon-76.png"_s, iconSide);
    column.gap(5);
    column.paragraph(u"Version "_s + prefs.version, 12);
    column.gap(30);
    column.heading(text("about", 1), 23, myGlobal.userFont());
    column.gap(10);
    column.paragraph(text("about", 2), 14, myGlobal.userFont());
    column.gap(20);
    column.button(u"support"_s, buildSettings::supportAddress, [this] { writeSupportMail(); });
    column.gap(50);
}

void About::addMaker(Column& column) const
{
    column.paragraph(text("rightsNotice"));
    column.gap(15);
    // The label shows just the host, while the tap opens the full address.
    column.button(u"makerSite"_s, siteName(buildSettings::makerUrl), link(buildSettings::makerUrl));
    column.gap(70);
}

void About::addAppeal(Column& column) const
{
    column.heading(text("colaborar", 1), 23);
    column.gap(20);
    column.picture(u"images/helpMiCoffee1.jpg"_s, 200, link(myGlobal.helpWebsite3()));
    column.gap(20);
    column.paragraph(text("colaborar", 2));
    column.gap(20);
    column.button(u"translate"_s, text("colaborar", 1), link(myGlobal.helpWebsite3()));
    column.gap(70);
}

void About::addCredits(Column& column) const
{
    const QString iconSite = siteName(buildSettings::iconSetUrl);
    column.heading(u"CREDITS\n"_s, 18);
    column.gap(5);
    column.paragraph(iconCredit.arg(iconSite));
    column.gap(20);
    column.button(u"iconSite"_s, iconSite, link(buildSettings::iconSetUrl));
    column.gap(50);
    column.paragraph(text("closingNotice"));
    column.gap(30);
}

Action About::link(const QString& address) const
{
    // The address is copied, since the action runs long after the caller's string may be gone.
    // `this` is captured too, so the action must not outlive the screen.
    return [this, address] { stage().device().openUrl(address); };
}

void About::writeSupportMail() const
{
    Device& device = stage().device();
    device.showMail(supportMail(prefs.version, device), noticeUnlessTaken("emailError"));
}

} // namespace tallyra
