#include "core/language.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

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
