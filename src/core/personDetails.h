#pragma once

#include "core/preferences.h"

#include <QDate>

#include <vector>

// The issues that the full person form offers to tick, and how a `Persona` keeps those ticked.

namespace tallyra {

/// One issue of a magazine that appears every other month.
struct Issue {
    QString code;    ///< As in "2018w3".
    QString caption; ///< As in "2018 / 3".
};

/// Six issues of each magazine, in calendar order.
struct IssueWindow {
    std::vector<Issue> atalaya;   ///< Of the odd months.
    std::vector<Issue> despertad; ///< Of the even months.
};

/// The issues from six months before the month in progress, or else today's, to five after it.
[[nodiscard]] IssueWindow calculaRevistas(const Preferences& prefs, QDate today);

/// The code of each issue that is ticked, followed by a comma.
[[nodiscard]] QString encodeIssues(const std::vector<Issue>& issues,
                                   const std::vector<bool>& ticks);

} // namespace tallyra
