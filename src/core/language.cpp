#include "core/language.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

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

bool isNumber(const QString& word)
{
    return !word.isEmpty() && std::ranges::all_of(word, [](QChar c) { return c.isDigit(); });
}

} // namespace

QString joinedWords(const QStringList& words)
{
    QString joined;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        const bool han = !joined.isEmpty() && !word.isEmpty()
                         && joined.back().script() == QChar::Script_Han
                         && word.front().script() == QChar::Script_Han;
        // A number stands with its unit, before it in some languages and after it in others.
        const bool number = isNumber(word) || (i > 0 && isNumber(words[i - 1]));
        if (!joined.isEmpty() && !han)
            joined += number ? QChar(QChar::Nbsp) : QChar(u' ');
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
