#pragma once

#include "features/home/presentation/modules/RewardModuleBase.h"

#include <QVariantMap>

namespace Vexlin::Home {

/// The store's row of free rewards: the mystery box, and the prize wheel's energy. Unlike home's row, a
/// button stays with a count of zero, so that the box's countdown and its details show.
class RewardModule : public RewardModuleBase {
    Q_OBJECT
    QML_ELEMENT
    /// The icon of each kind, by the kind's name: `{"MysteryBox": Icons.mysteryBox}`.
    Q_PROPERTY(QVariantMap iconData MEMBER iconData)

public:
    enum class Type { MysteryBox, Arcade };
    Q_ENUM(Type)

    static constexpr auto FeatureKey = "StoreModule_Rewards";

    explicit RewardModule(QObject* parent = nullptr) : RewardModuleBase(parent) {}

    FeatureState GetFeatureState() const override;
    /// A pass for every kind; the store asks for one when it refreshes the list that shows the row.
    void Refresh() { FetchAsync({}); }
    void FetchAsync(QList<int> types = {}) override;

    bool NeedsRefreshing() const { return needsRefreshing; }

protected:
    void Awake() override;
    int TypeCount() const override { return static_cast<int>(Type::Arcade) + 1; }
    void OnCanvasBecomeVisible(bool featureStateChanged) override;
    void InitButton(int type, int count) override;
    void OnButtonClick(const ButtonData& definition, int type) override;
    QList<Task<>> CreateTasks(CancellationToken ct, const QList<int>& types) override;
    Task<> ShowMysteryBoxDetails() override;
    QString RowName() const override { return "RewardModule"; }

private:
    std::optional<IconTokenData> IconOf(Type type) const;
    /// The wheel's tickets and energy, as the wallet holds them.
    Task<> FetchArcadeAsync(int type, CancellationToken ct);
    void MarkForRefresh() { needsRefreshing = true; }

    /// Marks a button whose details can be opened.
    AUTHORED(Vexlin::IconTokenData, infoIcon);
    QVariantMap iconData;
    /// Set when the prize wheel's energy may have changed while the store was away.
    bool needsRefreshing = false;
};

} // namespace Vexlin::Home
