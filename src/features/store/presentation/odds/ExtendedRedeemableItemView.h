#pragma once

#include "features/redemption/presentation/panel/RedeemableItemView.h"
#include "features/store/presentation/dpm/DPMProductScrollHeader.h"

namespace Vexlin {
class Button;
} // namespace Vexlin

namespace Vexlin::Store {

class CardCyclerWidget;
class OddsDisplayWidget;

/// Which objects of an item view show for which kinds of reward.
class ObjectsTypeInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// Kinds by their numbers (`RedeemableItemData::Type`).
    AUTHORED(QList<int>, itemTypes, {});
    AUTHORED_LIST(SceneObject, objectsToShow);
    AUTHORED_LIST(SceneObject, objectsToHide);
};

/// A reward item of a store product: an odds bucket shows its candidate cards turning, captioned with the
/// odds; parallel buckets show a table of each tier's odds; a guaranteed card is captioned as such.
class ExtendedRedeemableItemView : public Redemption::RedeemableItemView {
    Q_OBJECT
    QML_ELEMENT

public:
    using Redemption::RedeemableItemView::RedeemableItemView;

    void Reset(bool clearData) override;
    void OnMoreOddsDetailsClicked();
    static QString GetBucketName(const Packs::OddsBucketModel* bucket, int itemCount,
                                 const Collectibles::CollectibleModelPtr& collectible);

protected:
    void Awake() override;
    void InitData(const Redemption::RedeemableItemViewDataPtr& data, int index, Action onAction,
                  Action onRemove) override;
    void InitDisplay(const Redemption::RedeemableItemViewDataPtr& data, int index,
                     const QString& collectiblesCacheTag) override;

private:
    Task<> InitCollectiblesCycleAsync(Packs::OddsBucketModel bucket, QString collectiblesCacheTag);
    void ApplyTypeObjects(Kind kind);

    AUTHORED_REF(CardCyclerWidget, cardCycler);
    AUTHORED_REF(SceneObject, oddsRoot);
    AUTHORED_REF(OddsDisplayWidget, oddsDisplayWidget);
    AUTHORED_EXPECTED(Button, moreOddsDetailsButton);
    AUTHORED_LIST(ObjectsTypeInfo, objectsTypeInfo);

    Action onOddsAction;
};

/// A reward item view that also drives the product's contents header.
class ProductRedeemableItemView : public ExtendedRedeemableItemView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ExtendedRedeemableItemView::ExtendedRedeemableItemView;

    void SetProductItemInfo(std::shared_ptr<const Redemption::Redeemable> redeemable,
                            DPMProductScrollHeader::ItemList itemData);
    void Reset(bool clearData) override;

protected:
    void InitDisplay(const Redemption::RedeemableItemViewDataPtr& data, int index,
                     const QString& collectiblesCacheTag) override;

private:
    AUTHORED_REQUIRED(DPMProductScrollHeader, productScrollHeader);

    std::shared_ptr<const Redemption::Redeemable> redeemable;
    DPMProductScrollHeader::ItemList itemData;
};

} // namespace Vexlin::Store
