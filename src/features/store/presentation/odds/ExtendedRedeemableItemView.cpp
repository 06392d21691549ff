/*
 * Fills a reward item view according to the kind of its item, and clears it again for reuse.
 * InitData keeps the action for the details button, and InitDisplay lets the base view draw first,
 * then adds a card cycle, an odds table or a guaranteed-card caption, and last switches the
 * authored objects for that kind. The card cycle runs as a task of its own and rewrites the
 * caption through an event as cards turn. Reset undoes all of this, so that nothing from the
 * previous item shows or fires on the next one. The product variant also remembers the contents
 * list and drives a header with it.
 */
#include "features/store/presentation/odds/ExtendedRedeemableItemView.h"

#include "cards/collectibles/CollectibleModel.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Tasks.h"
#include "features/redemption/presentation/panel/RedeemableItemViewData.h"
#include "features/store/presentation/cycler/CardCyclerWidget.h"
#include "features/store/presentation/odds/OddsDisplayWidget.h"

namespace Vexlin::Store {

void ExtendedRedeemableItemView::Awake() {
    RedeemableItemView::Awake();
    if (moreOddsDetailsButton) {
        moreOddsDetailsButton->Clicked.Add(this, &ExtendedRedeemableItemView::OnMoreOddsDetailsClicked);
    }
}

void ExtendedRedeemableItemView::OnMoreOddsDetailsClicked() {
    // The action is set for parallel buckets alone, so for other kinds a press does nothing.
    if (onOddsAction) {
        onOddsAction();
    }
}

void ExtendedRedeemableItemView::InitData(const Redemption::RedeemableItemViewDataPtr& data, int index,
                                          Action onAction, Action onRemove) {
    RedeemableItemView::InitData(data, index, onAction, onRemove);
    // The details button reuses the item's own action, so pressing it does the same as acting on
    // the item.
    if (data && data->ItemType() == Kind::ParallelBucket && onAction) {
        onOddsAction = onAction;
    }
}

void ExtendedRedeemableItemView::Reset(bool clearData) {
    if (cardCycler) {
        cardCycler->Hide();
        // Dropping the handler keeps a late card event from captioning a view that has moved on to
        // another item.
        cardCycler->CollectibleShown.RemoveAll(this);
    }
    oddsRoot.SetActive(false);
    // InitData sets this action but does not clear it, so without this line a reused view could
    // open the previous item's odds.
    onOddsAction = {};
    moreOddsDetailsButton.SetActive(false);
    if (oddsDisplayWidget) {
        oddsDisplayWidget->Reset();
    }
    RedeemableItemView::Reset(clearData);
}

void ExtendedRedeemableItemView::InitDisplay(const Redemption::RedeemableItemViewDataPtr& data, int index,
                                             const QString& collectiblesCacheTag) {
    RedeemableItemView::InitDisplay(data, index, collectiblesCacheTag);
    // The base view has already handled missing data; without a kind there is nothing more to
    // choose, and the authored objects stay as they are.
    if (!data) {
        return;
    }
    const Kind kind = data->ItemType();
    // A kind whose payload is missing matches no branch and keeps the base caption, but still
    // reaches ApplyTypeObjects.
    if (kind == Kind::OddsBucket && data->OddsBucket()) {
        // The task is not awaited, so the objects below are switched without waiting for the cards
        // to load.
        InitCollectiblesCycleAsync(*data->OddsBucket(), collectiblesCacheTag);
    } else if (kind == Kind::ParallelBucket && oddsRoot) {
        oddsRoot->SetActive(true);
        DisplaySecondaryText({});
        const QList<Packs::ParallelBucketModel> buckets =
            data->ParallelBucket().value_or(QList<Packs::ParallelBucketModel>());
        if (oddsDisplayWidget) {
            oddsDisplayWidget->Init(buckets);
        }
        QString term = "DPM/BASE_TIER_ODDS";
        // The button appears only when the table cannot hold every bucket: with room for 5, 7
        // buckets show it and change the heading, while 5 buckets keep the base heading.
        if (moreOddsDetailsButton && !buckets.isEmpty() && oddsDisplayWidget &&
            oddsDisplayWidget->MaxOddsSections() < buckets.size()) {
            SceneObject::Of(moreOddsDetailsButton)->SetActive(true);
            term = "DPM/MORE_ODDS";
        }
        DisplayText(I2Loc::Get(term), kind);
    } else if (kind == Kind::Collectible && data->Collectible()) {
        DisplayText(QString(OddsBucketCaption::Format)
                        .replace("{0}", I2Loc::GetPlural("DPM/ALL_GUARANTEED_PLURAL", data->Count()))
                        .replace("{1}", data->Collectible()->FullName()),
                    kind);
    }
    ApplyTypeObjects(kind);
}

// Works in two passes, because one object may be in the hide lists of several entries. In a single
// pass, an entry that does not match could show again what an earlier matching entry had just
// hidden.
void ExtendedRedeemableItemView::ApplyTypeObjects(Kind kind) {
    for (const Ref<ObjectsTypeInfo>& info : objectsTypeInfo) {
        for (const Ref<SceneObject>& object : info->objectsToHide) {
            if (object) {
                object->SetActive(true);
            }
        }
    }
    for (const Ref<ObjectsTypeInfo>& info : objectsTypeInfo) {
        // Kinds are authored as plain numbers, so the enum is cast before the lookup.
        const bool matches = info->itemTypes.contains(static_cast<int>(kind));
        for (const Ref<SceneObject>& object : info->objectsToShow) {
            if (object) {
                object->SetActive(matches);
            }
        }
        if (matches) {
            for (const Ref<SceneObject>& object : info->objectsToHide) {
                if (object) {
                    object->SetActive(false);
                }
            }
        }
    }
}

// Both parameters are taken by value, so that the coroutine owns its copies after the caller has
// returned at the first suspension.
Task<> ExtendedRedeemableItemView::InitCollectiblesCycleAsync(Packs::OddsBucketModel bucket,
                                                              QString collectiblesCacheTag) {
    if (!cardCycler) {
        co_return;
    }
    // Sold-out cards are left out of the cycle and of the count. With two cards and one sold out,
    // the count is 1, so the caption gives that card's name and not its tier.
    QStringList ids;
    for (const Packs::OddsCard& card : bucket.cards) {
        if (!card.soldOut) {
            ids.append(card.id);
        }
    }
    // A bucket whose cards are all sold out still shows them.
    if (ids.isEmpty()) {
        for (const Packs::OddsCard& card : bucket.cards) {
            ids.append(card.id);
        }
    }
    ShowLoadingIndicator(LoadingScreenType::Default);
    // One caption handler, however often the view is shown again.
    cardCycler->CollectibleShown.RemoveAll(this);
    const int count = static_cast<int>(ids.size());
    // Added before Init starts, so a card shown while it is still running is captioned too. The
    // handler holds its own copy of the bucket, since it outlives this coroutine.
    cardCycler->CollectibleShown.Add(
        this, [this, bucket, count](int, const Ref<Collectibles::CollectibleController>& view) {
            const Collectibles::CollectibleModelPtr card = view ? view->GetModel() : nullptr;
            DisplayText(GetBucketName(&bucket, count, card), Kind::OddsBucket);
        });
    co_await cardCycler->Init(ids, collectiblesCacheTag);
    HideLoadingIndicator();
}

QString ExtendedRedeemableItemView::GetBucketName(const Packs::OddsBucketModel* bucket, int itemCount,
                                                  const Collectibles::CollectibleModelPtr& collectible) {
    // Without a card the tier, name and limited count stay empty, and the caption falls back to a
    // single space.
    const auto parallel = collectible ? collectible->Parallel() : nullptr;
    return OddsBucketCaption::GetBucketName(bucket, itemCount, parallel ? parallel->Name() : QString(),
                                            collectible ? collectible->FullName() : QString(),
                                            collectible && collectible->IsLimitedEdition()
                                                ? std::optional<int>(collectible->LimitedCount())
                                                : std::nullopt,
                                            collectible != nullptr);
}

void ProductRedeemableItemView::InitDisplay(const Redemption::RedeemableItemViewDataPtr& data, int index,
                                            const QString& collectiblesCacheTag) {
    ExtendedRedeemableItemView::InitDisplay(data, index, collectiblesCacheTag);
    // The base display knows nothing of the header, so the remembered contents are applied again
    // after it. The setter takes its parameters by value, so it works on copies of these two
    // members and moves them back in.
    SetProductItemInfo(redeemable, itemData);
}

void ProductRedeemableItemView::SetProductItemInfo(
    std::shared_ptr<const Redemption::Redeemable> shownRedeemable,
    DPMProductScrollHeader::ItemList shownItems) {
    // The header is handed a raw pointer, so this member keeps the redeemable alive while the
    // header shows it.
    redeemable = std::move(shownRedeemable);
    itemData = std::move(shownItems);
    if (redeemable && !itemData.isEmpty()) {
        productScrollHeader->Show(redeemable.get(), itemData);
    } else {
        productScrollHeader->Hide();
    }
}

void ProductRedeemableItemView::Reset(bool clearData) {
    // The header is hidden before the redeemable it was given is released.
    productScrollHeader->Hide();
    redeemable.reset();
    itemData.clear();
    ExtendedRedeemableItemView::Reset(clearData);
}

} // namespace Vexlin::Store
