#pragma once

#include <QJsonObject>
#include <QStringList>

#include <map>

namespace tallyra {

/// The codes of the interface languages, in the order in which they are offered.
inline const QStringList langIndex{
    QStringLiteral("sq"), QStringLiteral("ca"),  QStringLiteral("zh"), QStringLiteral("ny"),
    QStringLiteral("de"), QStringLiteral("en"),  QStringLiteral("es"), QStringLiteral("fr"),
    QStringLiteral("ka"), QStringLiteral("ht"),  QStringLiteral("hu"), QStringLiteral("it"),
    QStringLiteral("ko"), QStringLiteral("nl"),  QStringLiteral("pl"), QStringLiteral("pt"),
    QStringLiteral("ro"), QStringLiteral("ru"),  QStringLiteral("sn"), QStringLiteral("sk"),
    QStringLiteral("sv"), QStringLiteral("tiv"), QStringLiteral("ts"), QStringLiteral("tw"),
    QStringLiteral("uk"), QStringLiteral("yo"),  QStringLiteral("zu")};

/// The interface language for a device's language tag, else "en".
[[nodiscard]] QString languageFor(const QString& deviceLanguage);

/// Words joined by blanks, except between two Chinese characters, which stand without one. A
/// blank before a dash or a mark that closes or ends a phrase, at a join or within a word,
/// becomes a no-break space, so that no line of the text begins with that mark, and so does the
/// blank on either side of a word that is a number, so that the number and its unit, which comes
/// before it in some languages and after it in others, stand on one line.
[[nodiscard]] QString joinedWords(const QStringList& words);

/// The texts of one language, from the embedded languages/<code>.json.
class Language {
public:
    explicit Language(const QString& code);

    [[nodiscard]] QString text(const char* key) const;
    /// Items count from 1. One that the list lacks, such as month 13, is empty.
    [[nodiscard]] QString text(const char* key, int item) const;
    [[nodiscard]] QStringList list(const char* key) const;

private:
    [[nodiscard]] QJsonValue entry(const char* key, QJsonValue::Type shape) const;

    QJsonObject texts_;
};

/// All languages by code. Each is parsed when it is first asked for.
class Languages {
public:
    const Language& operator[](const QString& code) const
    {
        return parsed_.try_emplace(code, code).first->second;
    }

private:
    mutable std::map<QString, Language> parsed_;
};

} // namespace tallyra
