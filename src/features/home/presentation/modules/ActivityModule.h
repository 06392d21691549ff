#pragma once

#include "features/home/presentation/modules/RewardModuleBase.h"
#include "ui/layout/screens/LayoutDefinitions.h"

#include <QVariantMap>

namespace Vexlin::Home {

/// The home row of things to act on now: set awards to claim, a claimable mystery box, trades waiting for an
/// answer, missions, and the like. A kind's button shows only while its count is positive and its feature
/// is fully on; the row fetches again each time home shows and after a pull-to-refresh.
class ActivityModule : public RewardModuleBase {
    Q_OBJECT
    QML_ELEMENT
    /// The icon of each kind, by the kind's name: `{"SetAward": Icons.award}`.
    Q_PROPERTY(QVariantMap iconData MEMBER iconData)

public:
    enum class Type {
        Trade,
        Arcade,
        MysteryBox,
        Event_Claim,
        Event_New,
        Contest_Claim,
        Contest_New,
        Progression,
        Mission,
        Fusion,
        SetAward,
    };
    Q_ENUM(Type)

    static constexpr auto FeatureKey = "HomeModule_Activities";

    explicit ActivityModule(QObject* parent = nullptr) : RewardModuleBase(parent) {}

    FeatureState GetFeatureState() const override;

    void OnTrade();
    void OnEvent();
    void OnContest(LayoutDefinitions::ContestsScreenTab tab);
    void OnProgression();
    void OnMission();
    void OnFusion();
    void OnSetAward();

protected:
    void Awake() override;
    int TypeCount() const override { return static_cast<int>(Type::SetAward) + 1; }
    void OnCanvasBecomeVisible(bool featureStateChanged) override;
    void InitButton(int type, int count) override;
    QList<Task<>> CreateTasks(CancellationToken ct, const QList<int>& types) override;
    QString RowName() const override { return "ActivityModule"; }

private:
    void OnHomeScreenRefreshed();
    std::optional<IconTokenData> IconOf(Type type) const;
    void Define(Type type, QString titleTerm, QString countKey, QString feature, QString analyticsEvent,
                std::function<void()> onClick);
    /// A count from the activity manager, kept when it has a value; a cancelled pass keeps it only when
    /// `evenIfCancelled`.
    Task<> FetchRoosterCount(Type type, ActivityType source, CancellationToken ct, bool evenIfCancelled);
    /// Both contest buttons from one query, which also keeps the contests badge up to date.
    Task<> FetchContestCounts(CancellationToken ct);
    /// Both campaign buttons from one query.
    Task<> FetchCampaignCounts(CancellationToken ct);
    Task<> FetchSpinCount(CancellationToken ct);

    QVariantMap iconData;
};

} // namespace Vexlin::Home
