/*
 * Flattens campaign rewards into display rows and hands them to a reward panel. Both
 * ShowRedeemableListAsync overloads follow one path: the static RowsOf that matches the list's
 * type turns the records into rows, then Show passes them to the panel's InitAsync. The overload
 * for CampaignRedeemable puts a text for the reward's source on its rows; the one for bare records
 * leaves it out and covers fewer kinds. RowsOf touches no member, so rows can be built without a
 * view.
 */
#include "features/campaigns/presentation/journey/JourneyRedeemablesView.h"

#include "core/localization/I2Loc.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"

namespace Vexlin::Campaigns {
namespace {

using Kind = Redemption::RedeemableItemData::Type;
using Redemption::RedeemableItemViewData;

/// Appends a row for each id of a map, in the map's order.
void AddEach(JourneyRedeemablesView::Rows& rows, Kind kind, const StringMap<int>& counts,
             const QString& line) {
    for (const auto& [id, count] : counts) {
        rows.append(std::make_shared<RedeemableItemViewData>(line, kind, id, count));
    }
}

// The list holds ids without amounts, so each row gets a count of 1. An id listed twice gives two
// rows of 1, not one row of 2.
void AddIds(JourneyRedeemablesView::Rows& rows, Kind kind, const QStringList& ids, const QString& line) {
    for (const QString& id : ids) {
        rows.append(std::make_shared<RedeemableItemViewData>(line, kind, id, 1));
    }
}

} // namespace

QString CampaignRedeemable::RedeemableSourceDisplayText() const {
    switch (SourceType) {
    case RedeemableSourceType::Objective:
        return I2Loc::Get("Campaigns/OBJECTIVE_REWARD");
    case RedeemableSourceType::Tier:
        return I2Loc::Get("Campaigns/TIER_REWARD");
    case RedeemableSourceType::Requirement:
        // Only this text takes a parameter. ObjectivesController counts requirements from 1, so a
        // reward of the second requirement passes 2.
        return I2Loc::Get("Campaigns/REQUIREMENT_REWARD", {Index});
    }
    // Reached only when SourceType holds a value outside the enum; the text is then empty.
    return {};
}

Ref<Redemption::RedeemableItemPanel> JourneyRedeemablesView::RedeemableItemPanel() const {
    return redeemableItemPanel.GetRef();
}

// Rows come out entry by entry, and within an entry in the fixed order of the steps below. Nothing
// is merged: an objective reward of 50 coins and 2 of one pack, followed by a tier reward of 10
// coins, gives three rows with the counts 50, 2 and 10. An empty list gives no rows.
JourneyRedeemablesView::Rows JourneyRedeemablesView::RowsOf(const QList<CampaignRedeemable>& redeemableList) {
    Rows rows;
    for (const CampaignRedeemable& entry : redeemableList) {
        const Redemption::Redeemable reward(entry.RedeemableData, std::nullopt);
        const QString line = entry.RedeemableSourceDisplayText();
        if (reward.HasCoins()) {
            rows.append(
                std::make_shared<RedeemableItemViewData>(line, Kind::Coin, QString(), reward.Coins()));
        }
        if (reward.HasGems()) {
            rows.append(std::make_shared<RedeemableItemViewData>(line, Kind::Gem, QString(), reward.Gems()));
        }
        if (reward.HasXP()) {
            rows.append(std::make_shared<RedeemableItemViewData>(line, Kind::XP, QString(), reward.XP()));
        }
        // SetTokens is dereferenced inside, so this test has to stay in front of it.
        if (reward.HasSetTokens()) {
            AddEach(rows, Kind::SetTokens, *reward.SetTokens(), line);
        }
        AddEach(rows, Kind::Collectible, reward.Collectibles(), line);
        AddEach(rows, Kind::Pack, reward.Packs(), line);
        AddIds(rows, Kind::Trophy, reward.Trophies(), line);
        // Customizations arrive as one group and are split by type here, because each type has its
        // own row kind. Types other than these three add no row.
        if (reward.HasCustomizations()) {
            AddIds(rows, Kind::Avatar,
                   reward.UnlockedCustomizationIdsOfType(Redemption::Redeemable::AVATAR_TYPE), line);
            AddIds(rows, Kind::UserTitle1,
                   reward.UnlockedCustomizationIdsOfType(Redemption::Redeemable::USER_TITLE1_TYPE), line);
            AddIds(rows, Kind::UserTitle2,
                   reward.UnlockedCustomizationIdsOfType(Redemption::Redeemable::USER_TITLE2_TYPE), line);
        }
    }
    return rows;
}

// Uses the row constructors that take no text. Of the customizations, only avatars are asked for.
// Equal rewards are not added up here either: two records of 5 gems give two gem rows.
JourneyRedeemablesView::Rows
JourneyRedeemablesView::RowsOf(const QList<Redemption::RedeemableDataPtr>& redeemableList) {
    Rows rows;
    for (const Redemption::RedeemableDataPtr& record : redeemableList) {
        const Redemption::Redeemable reward(record, std::nullopt);
        if (reward.HasCoins()) {
            rows.append(std::make_shared<RedeemableItemViewData>(Kind::Coin, reward.Coins()));
        }
        if (reward.HasGems()) {
            rows.append(std::make_shared<RedeemableItemViewData>(Kind::Gem, reward.Gems()));
        }
        for (const auto& [id, count] : reward.Collectibles()) {
            rows.append(std::make_shared<RedeemableItemViewData>(Kind::Collectible, id, count));
        }
        for (const auto& [id, count] : reward.Packs()) {
            rows.append(std::make_shared<RedeemableItemViewData>(Kind::Pack, id, count));
        }
        for (const QString& id : reward.Trophies()) {
            rows.append(std::make_shared<RedeemableItemViewData>(Kind::Trophy, id, 1));
        }
        if (reward.HasCustomizations()) {
            for (const QString& id :
                 reward.UnlockedCustomizationIdsOfType(Redemption::Redeemable::AVATAR_TYPE)) {
                rows.append(std::make_shared<RedeemableItemViewData>(Kind::Avatar, id, 1));
            }
        }
    }
    return rows;
}

// The rows are built before Show is called and handed over by value, so the caller's list need not
// outlive this call. The task is not awaited, so a return from here does not mean that the panel
// is filled.
void JourneyRedeemablesView::ShowRedeemableListAsync(const QList<CampaignRedeemable>& redeemableList,
                                                     bool allowCollectiblesGrouping,
                                                     QString collectiblesCacheTag,
                                                     std::function<void(int)> onCollectibleTapped) {
    Show(RowsOf(redeemableList), allowCollectiblesGrouping, std::move(collectiblesCacheTag),
         std::move(onCollectibleTapped));
}

void JourneyRedeemablesView::ShowRedeemableListAsync(
    const QList<Redemption::RedeemableDataPtr>& redeemableList, bool allowCollectiblesGrouping,
    QString collectiblesCacheTag, std::function<void(int)> onCollectibleTapped) {
    Show(RowsOf(redeemableList), allowCollectiblesGrouping, std::move(collectiblesCacheTag),
         std::move(onCollectibleTapped));
}

// The arguments are taken by value because the coroutine can be suspended after its caller has
// returned, when references to the caller's objects could dangle. The tap callback goes to the
// panel paired with this view.
Task<> JourneyRedeemablesView::Show(Rows rows, bool allowCollectiblesGrouping, QString collectiblesCacheTag,
                                    std::function<void(int)> onCollectibleTapped) {
    co_await redeemableItemPanel->InitAsync(std::move(rows), allowCollectiblesGrouping,
                                            std::move(collectiblesCacheTag),
                                            {this, std::move(onCollectibleTapped)});
}

} // namespace Vexlin::Campaigns
