#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "features/giveaways/business/BonusModel.h"
#include "features/giveaways/data/GiveawaysService.h"

#include <functional>

namespace Vexlin::Giveaways {

/// Offers the bonuses the server holds for the user each time the home screen refreshes: a sign-up bonus is
/// announced in a popup, claimed when the user asks and celebrated. It keeps nothing between calls; whether a
/// bonus is offered again is the server's decision.
class GiveawaysManager : public StartupSingleton<GiveawaysManager>, public IStartupSystemAsync {
public:
    /// Brings the shown experience up to date after a bonus that carried some; empty without progression.
    static inline std::function<Task<>()> RefreshMainProgression;

    std::optional<bool> Enabled() const override { return true; }
    Task<bool> StartupAsync() override { return Task<bool>::Completed(true); }

    /// True when a list came back; its sign-up bonuses have been offered, one after the other, by then.
    Task<bool> FetchGiveawaysAsync();
    /// False without a list.
    Task<bool> HandleBonusInstances(std::optional<QList<BonusInstanceData>> instances);
    /// True when the bonus was claimed and its rewards acquired. A popup that goes without a claim (cleared
    /// by maintenance or a sign-out) leaves the bonus for the next refresh.
    Task<bool> HandleSignupBonus(BonusModel bonus);
    /// None without an id or an answer.
    Task<std::optional<Redemption::RedemptionResponse>> ClaimBonus(QString bonusId);
};

} // namespace Vexlin::Giveaways
