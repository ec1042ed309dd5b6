/*
 * Words one month's figures for e-mail, text message and WhatsApp. The HTML mail and the plain
 * text share the same labelled figures, and add the extra hours when that category is on in the
 * preferences. The month, preferences and language are held by reference, so they must outlive the
 * report.
 */
#include "core/report.h"

#include "core/day.h"
#include "core/month.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

QString hoursText(Time time)
{
    return time.minutes() == 0 ? QString::number(time.hours()) : time.toString();
}

/// Unlike QString::toHtmlEscaped, this leaves quotation marks as they were typed.
QString escaped(QString text)
{
    // The ampersand goes first: done last, it would turn the new "&lt;" into "&amp;lt;".
    return text.replace(u'&', u"&amp;"_s).replace(u'<', u"&lt;"_s).replace(u'>', u"&gt;"_s);
}

} // namespace

QStringList Report::mailRecipients() const
{
    QStringList recipients = prefs_.sendEMail.split(u',', Qt::SkipEmptyParts);
    // Pads with empty texts or drops the fourth address onwards: "a,,b" gives "a", "b" and "".
    recipients.resize(3);
    std::ranges::transform(recipients, recipients.begin(), trimText);
    return recipients;
}

QString Report::mailHtml() const
{
    QString html = u"<html><body><p> "_s + escaped(prefs_.sendEmailTextMensaje) + u"</p>"_s;
    html += u"<p><b> "_s + monthTitle(language_, month_.month, month_.year) + u" </b></p> "_s;
    html += u"<p><b> "_s + modeName(language_, month_.precursor) + u"</b></p>"_s;
    html += u"<p>"_s + figures().join(u"</p><p>"_s) + u"</p>"_s;
    if (prefs_.ldc)
        html += u"<p> "_s + escaped(extraHours()) + u"</p>"_s;
    return html + u"</body></html>"_s;
}

QString Report::whatsAppUrl() const
{
    return u"whatsapp://send?text="_s + urlEncode(plainText(prefs_.sendWAppText));
}

QString Report::plainText(const QString& message) const
{
    QString text = message + u' ' + monthTitle(language_, month_.month, month_.year) + u' ';
    // Without a mode name, the brackets would stand empty.
    if (const QString mode = modeName(language_, month_.precursor); !mode.isEmpty())
        text += u" ("_s + mode + u") "_s;
    text += u' ' + figures().join(u", "_s);
    if (prefs_.ldc)
        text += u", "_s + extraHours();
    return text + u'.';
}

QStringList Report::figures() const
{
    const auto labelled = [this](const char* key, const QString& value) -> QString {
        return language_.text(key) + u' ' + value;
    };
    return {labelled("textPublicaciones", QString::number(month_.publicaciones)),
            labelled("textVideos", QString::number(month_.videos)),
            labelled("textHoras", hoursText(month_.time())),
            labelled("textRevisitas", QString::number(month_.revisitas)),
            labelled("textEb", QString::number(month_.numestudios))};
}

QString Report::extraHours() const
{
    // A title of blanks alone counts as none, so `ldcDisplayTitle` gets an empty text for it.
    const bool hasTitle = !trimText(prefs_.textoLDC).isEmpty();
    return ldcDisplayTitle(language_, hasTitle ? prefs_.textoLDC : QString()) + u" - "_s
           + prefs_.descripLDC + u' ' + hoursText(month_.extraTime());
}

QString urlEncode(QString text)
{
    const QByteArray bytes = text.replace(u'\n', u"\r\n"_s).toUtf8();
    // Spaces stay out of the encoding and become "+" afterwards. A typed "+" is "%2B" by then, so
    // the two cannot be confused: "a b+c" gives "a+b%2Bc".
    return QString::fromLatin1(bytes.toPercentEncoding(" ", "-._~").replace(' ', '+'));
}

} // namespace tallyra
