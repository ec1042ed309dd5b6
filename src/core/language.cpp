#include "core/language.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

namespace {

/// A mark that belongs to what comes before it, and so never begins a line: not an opening
/// bracket or quote, nor the inverted marks that open a Spanish question or exclamation.
bool holdsToWhatPrecedes(QChar mark)
{
    switch (mark.category()) {
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_FinalQuote:
        return true;
    case QChar::Punctuation_Other:
        return mark != u'¿' && mark != u'¡';
    default:
        return false;
    }
}

} // namespace

QString joinedWords(const QStringList& words)
{
    QString joined;
    for (const QString& word : words) {
        const bool han = !joined.isEmpty() && !word.isEmpty()
                         && joined.back().script() == QChar::Script_Han
                         && word.front().script() == QChar::Script_Han;
        if (!joined.isEmpty() && !han)
            joined += u' ';
        joined += word;
    }
    for (qsizetype i = 1; i < joined.size(); ++i) {
        if (joined[i - 1] == u' ' && holdsToWhatPrecedes(joined[i]))
            joined[i - 1] = QChar::Nbsp;
    }
    return joined;
}

QString languageFor(const QString& deviceLanguage)
{
    for (const QString& code : langIndex) {
        if (deviceLanguage.startsWith(code, Qt::CaseInsensitive))
            return code;
    }
    return u"en"_s;
}

Language::Language(const QString& code)
{
    QFile file(u":/languages/"_s + code + u".json"_s);
    if (file.open(QIODevice::ReadOnly))
        texts_ = QJsonDocument::fromJson(file.readAll()).object();
}

QString Language::text(const char* key) const
{
    return entry(key, QJsonValue::String).toString();
}

QString Language::text(const char* key, int item) const
{
    return entry(key, QJsonValue::Array)[item - 1].toString();
}

QStringList Language::list(const char* key) const
{
    return entry(key, QJsonValue::Array).toVariant().toStringList();
}

QJsonValue Language::entry(const char* key, QJsonValue::Type shape) const
{
    QJsonValue value = texts_[QLatin1String(key)];
    if (value.type() != shape)
        qCritical("The text \"%s\" is missing or has another shape", key);
    return value;
}

} // namespace tallyra
