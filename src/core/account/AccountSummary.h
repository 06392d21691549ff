#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace Vexlin {

/// The few facts about the signed-in user that code below the profile feature quotes, in texts and to
/// customer support.
struct AccountSummary {
    QString ProfileId;
    QString Email;
    QString Username;
    qint64 Gems = 0;
    qint64 Coins = 0;
    qint64 CardCount = 0;
    float TradeRating = 0;

    /// Nothing while there is no current profile.
    static std::optional<AccountSummary> Current() { return Source ? Source() : std::nullopt; }

    /// The port through which the profile feature answers.
    static inline std::function<std::optional<AccountSummary>()> Source;
};

} // namespace Vexlin
