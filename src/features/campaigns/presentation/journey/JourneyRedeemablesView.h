#pragma once

#include "engine/objects/Component.h"
#include "features/redemption/data/Redeemable.h"
#include "features/redemption/presentation/panel/RedeemableItemViewData.h"

namespace Vexlin::Redemption {
class RedeemableItemPanel;
}

namespace Vexlin::Campaigns {

/// A reward of a campaign with the place it comes from, which its rows name.
class CampaignRedeemable {
public:
    enum class RedeemableSourceType { Objective = 0, Tier = 1, Requirement = 2 };

    CampaignRedeemable(Redemption::RedeemableDataPtr redeemableData, RedeemableSourceType source, int index)
        : SourceType(source), RedeemableData(std::move(redeemableData)), Index(index) {}

    /// The second line of the reward's rows.
    QString RedeemableSourceDisplayText() const;

    RedeemableSourceType SourceType;
    Redemption::RedeemableDataPtr RedeemableData;
    /// The requirement's number; 0 for the other kinds.
    int Index = 0;
};

/// Turns campaign rewards into the rows of a reward panel: one a coin, gem or experience amount, a set's
/// tokens, a card, a pack, a trophy, an avatar or a title.
class JourneyRedeemablesView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    using Rows = QList<std::shared_ptr<Redemption::RedeemableItemViewData>>;

    Ref<Redemption::RedeemableItemPanel> RedeemableItemPanel() const;

    /// Each row names where its reward comes from.
    void ShowRedeemableListAsync(const QList<CampaignRedeemable>& redeemableList,
                                 bool allowCollectiblesGrouping, QString collectiblesCacheTag,
                                 std::function<void(int)> onCollectibleTapped);
    /// Without second lines, and without experience, set tokens and titles.
    void ShowRedeemableListAsync(const QList<Redemption::RedeemableDataPtr>& redeemableList,
                                 bool allowCollectiblesGrouping, QString collectiblesCacheTag,
                                 std::function<void(int)> onCollectibleTapped);

    static Rows RowsOf(const QList<CampaignRedeemable>& redeemableList);
    static Rows RowsOf(const QList<Redemption::RedeemableDataPtr>& redeemableList);

private:
    Task<> Show(Rows rows, bool allowCollectiblesGrouping, QString collectiblesCacheTag,
                std::function<void(int)> onCollectibleTapped);

    AUTHORED_REQUIRED(Redemption::RedeemableItemPanel, redeemableItemPanel);
};

} // namespace Vexlin::Campaigns
