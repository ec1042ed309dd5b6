/*
 * Lists the magazine issues around a reference month and turns the ticked ones into text.
 */
#include "core/personDetails.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

IssueWindow calculaRevistas(const Preferences& prefs, QDate today)
{
    const QDate period(prefs.periodYear, prefs.periodMonth, 1);
    const QDate reference = prefs.isPeriodActive && period.isValid() ? period : today;

    IssueWindow window;
    for (int offset = -6; offset <= 5; ++offset) {
        // From a 31st, addMonths falls back to the last day of a shorter month, so no month is
        // skipped or doubled.
        const QDate month = reference.addMonths(offset);
        const bool isOdd = month.month() % 2 == 1;
        const QString year = QString::number(month.year());
        // Neighbouring months share a number: May gives 6 / 2 = 3, and June 7 / 2 = 3.
        const QString number = QString::number((month.month() + 1) / 2);
        (isOdd ? window.atalaya : window.despertad)
            .push_back({.code = year + (isOdd ? u'w' : u'g') + number,
                        .caption = year + u" / "_s + number});
    }
    return window;
}

QString encodeIssues(const std::vector<Issue>& issues, const std::vector<bool>& ticks)
{
    QString encoded;
    // The shorter list sets the end, and surplus entries are ignored.
    for (std::size_t i = 0; i < std::min(issues.size(), ticks.size()); ++i) {
        if (ticks[i])
            encoded += issues[i].code + u',';
    }
    return encoded;
}

} // namespace tallyra
