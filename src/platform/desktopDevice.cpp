#include "platform/desktopDevice.h"

#include "files/durableFile.h"
#include "platform/positioning.h"

#include <QLocale>
#include <QProcess>
#include <QSysInfo>
#include <QTextDocumentFragment>
#include <QUrl>

namespace tallyra {
namespace {

using namespace Qt::StringLiterals;

/// How long the desktop may take to name the app that takes a link. A busy one takes seconds.
constexpr Millis patience = 10s;

QString encoded(const QString& text, const QByteArray& keep = {})
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}

QString recipients(const QStringList& all, const QByteArray& keep)
{
    QStringList parts;
    for (const QString& one : all) {
        if (!one.isEmpty())
            parts << encoded(one, keep);
    }
    return parts.join(u',');
}

/// A mail link carries plain text: each paragraph becomes a line, and typed line breaks stay.
QString readableText(QString html)
{
    QStringList lines;
    const QString text =
        QTextDocumentFragment::fromHtml(html.replace(u'\n', u"<br>"_s)).toPlainText();
    for (const QString& line : text.split(u'\n'))
        lines << line.trimmed();
    return lines.join(u"\r\n").trimmed();
}

/// A table that the system keeps, of a few lines.
QByteArray contentsOf(const QString& path)
{
    constexpr qint64 largest = qint64(1) << 20;
    // Such a file tells no size, and a larger table is cut.
    const Result<QByteArray> bytes = readFile(path, largest);
    return bytes ? *bytes : QByteArray();
}

} // namespace

QString DesktopDevice::mailUrl(const Mail& mail)
{
    return u"mailto:"_s + recipients(mail.to, "@") + u"?subject="_s + encoded(mail.subject)
           + u"&body="_s + encoded(readableText(mail.htmlBody));
}

QString DesktopDevice::smsUrl(const Sms& sms)
{
    return u"sms:"_s + recipients(sms.to, "+") + u"?body="_s + encoded(sms.body);
}

QString DesktopDevice::platformName() const
{
    return u"Linux"_s;
}

QString DesktopDevice::platformVersion() const
{
    return QSysInfo::prettyProductName();
}

QString DesktopDevice::language() const
{
    // Asked in gettext's order, and not of QLocale, which turns languages it lacks into English.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        QString tag = qEnvironmentVariable(variable).section(u':', 0, 0);
        if (!tag.isEmpty())
            return tag;
    }
    return QLocale::system().bcp47Name();
}

bool DesktopDevice::isOnMobileNetwork() const
{
    for (const QByteArray& route : contentsOf(u"/proc/net/route"_s).split('\n')) {
        const QByteArrayList fields = route.split('\t');
        if (fields.value(1) == "00000000")
            return contentsOf(u"/sys/class/net/%1/uevent"_s.arg(QString::fromLocal8Bit(fields[0])))
                .contains("DEVTYPE=wwan");
    }
    return false;
}

void DesktopDevice::handUrl(const QString& url, Answer answer)
{
    const QString scheme = QUrl(url).scheme();
    if (scheme.isEmpty()) {
        answer(Outcome::noApp);
        return;
    }
    // The link goes as one argument and byte for byte: QUrl would undo some of its encoding.
    askForHandler(scheme, [url, answer](Outcome outcome) {
        if (outcome == Outcome::taken && !QProcess::startDetached(u"xdg-open"_s, {url}))
            outcome = Outcome::noApp;
        answer(outcome);
    });
}

void DesktopDevice::askForHandler(const QString& scheme, const std::function<void(Outcome)>& answer)
{
    // Launchers report success whether or not anything took the link, so the desktop is asked
    // first, at every request: an app may have been installed or removed since the last one, and
    // a kept answer would then call it missing, or hand the link to nothing. The answer can take
    // seconds, which the window does not wait for. One that does not come is not taken for a no.
    const QString type = scheme == "file"_L1 ? u"text/html"_s : "x-scheme-handler/"_L1 + scheme;
    auto* query = new QProcess(&queries_);
    Timer wait = clock_.after(waits_, patience, [query] { query->kill(); });
    QObject::connect(query, &QProcess::finished, query,
                     [query, wait, answer](int code, QProcess::ExitStatus status) mutable {
                         wait.cancel();
                         query->deleteLater();
                         if (status != QProcess::NormalExit)
                             return answer(Outcome::noAnswer);
                         const bool handled =
                             code == 0 && !query->readAllStandardOutput().trimmed().isEmpty();
                         answer(handled ? Outcome::taken : Outcome::noApp);
                     });
    QObject::connect(query, &QProcess::errorOccurred, query,
                     [query, wait, answer](QProcess::ProcessError error) mutable {
                         if (error == QProcess::FailedToStart) {
                             wait.cancel();
                             query->deleteLater();
                             answer(Outcome::noApp);
                         }
                     });
    query->start(u"xdg-mime"_s, {u"query"_s, u"default"_s, type});
}

bool DesktopDevice::offersLocation() const
{
    const Positioning* positioning = loadedPositioning();
    return positioning != nullptr && positioning->offersLocation();
}

void DesktopDevice::listenForLocation(LocationListener listener)
{
    if (Positioning* positioning = loadedPositioning())
        positioning->listen(locationSources_, std::move(listener));
    else
        listener(std::nullopt);
}

std::unique_ptr<MapView> DesktopDevice::newMapView()
{
    Positioning* positioning = loadedPositioning();
    return positioning != nullptr ? positioning->newMapView() : nullptr;
}

} // namespace tallyra
