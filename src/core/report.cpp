#include "core/report.h"

#include "core/day.h"
#include "core/month.h"

namespace tallyra {
namespace {

QString hoursText(Time time)
{
    return time.minutes() == 0 ? QString::number(time.hours()) : time.toString();
}

/// Unlike QString::toHtmlEscaped, this leaves quotation marks as they were typed.
QString escaped(QString text)
{
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

} // namespace

QStringList Report::mailRecipients() const
{
    QStringList recipients = prefs_.sendEMail.split(',', Qt::SkipEmptyParts);
    recipients.resize(3);
    std::ranges::transform(recipients, recipients.begin(), trimText);
    return recipients;
}

QString Report::mailHtml() const
{
    QString html = "<html><body><p> " + escaped(prefs_.sendEmailTextMensaje) + "</p>";
    html += "<p><b> " + monthTitle(language_, month_.month, month_.year) + " </b></p> ";
    html += "<p><b> " + modeName(language_, month_.precursor) + "</b></p>";
    html += "<p>" + figures().join("</p><p>") + "</p>";
    if (prefs_.ldc)
        html += "<p> " + escaped(extraHours()) + "</p>";
    return html + "</body></html>";
}

QString Report::whatsAppUrl() const
{
    return "whatsapp://send?text=" + urlEncode(plainText(prefs_.sendWAppText));
}

QString Report::plainText(const QString& message) const
{
    QString text = message + ' ' + monthTitle(language_, month_.month, month_.year) + ' ';
    if (const QString mode = modeName(language_, month_.precursor); !mode.isEmpty())
        text += " (" + mode + ") ";
    text += ' ' + figures().join(", ");
    if (prefs_.ldc)
        text += ", " + extraHours();
    return text + '.';
}

QStringList Report::figures() const
{
    const auto labelled = [this](const char* key, const QString& value) -> QString {
        return language_.text(key) + ' ' + value;
    };
    return {labelled("textPublicaciones", QString::number(month_.publicaciones)),
            labelled("textVideos", QString::number(month_.videos)),
            labelled("textHoras", hoursText(month_.time())),
            labelled("textRevisitas", QString::number(month_.revisitas)),
            labelled("textEb", QString::number(month_.numestudios))};
}

QString Report::extraHours() const
{
    const bool hasTitle = !trimText(prefs_.textoLDC).isEmpty();
    return ldcDisplayTitle(language_, hasTitle ? prefs_.textoLDC : QString()) + " - "
           + prefs_.descripLDC + ' ' + hoursText(month_.extraTime());
}

QString urlEncode(QString text)
{
    const QByteArray bytes = text.replace('\n', "\r\n").toUtf8();
    return QString::fromLatin1(bytes.toPercentEncoding(" ", "-._~").replace(' ', '+'));
}

} // namespace tallyra
