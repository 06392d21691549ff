/*
 * Shows the contents of a reward bundle, or a ready list of items, as a row of cells with a limit
 * on how many appear. Each Init cancels the run before it, picks the items to display, reuses
 * models from the last view where it can, fetches the missing ones kind by kind and then fills the
 * cells. The panel remembers either the bundle or the list, so that a tap on a cell can later load
 * the items beyond the limit for the detail screen. Cancellation tokens tie every fetch and tap to
 * the run that started it, and a cancelled run stops before it changes the view.
 */
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/logging/VELog.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Tasks.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/packs/business/PacksManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/presentation/panel/RedeemableItemView.h"
#include "features/sets/business/SetCollectionManager.h"
#include "features/trophies/business/TrophyManager.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/widgets/attach/ConfigurableAttachPanel.h"

namespace Vexlin::Redemption {
namespace {

using Kind = RedeemableItemData::Type;
using ItemPtr = RedeemableItemViewDataPtr;
using Waiting = StringMap<QList<ItemPtr>>;

/// Kinds whose cells are tapped, removed, and counted per kind.
bool IsPerKind(Kind kind) {
    // For these kinds GenerateView numbers cells within their kind and InitView gives them tap and
    // remove actions; any other kind gets index 0 and no actions.
    return kind == Kind::Collectible || kind == Kind::Avatar || kind == Kind::Trophy ||
           kind == Kind::UserTitle1 || kind == Kind::UserTitle2;
}

template <class T>
QList<T> FirstOf(const QList<T>& list, int count) {
    // QList::mid reads a length of -1 as "to the end", so a negative count is raised to 0 to give
    // an empty list instead of the whole one.
    return list.mid(0, std::max(count, 0));
}

void Wait(Waiting& waiting, const ItemPtr& item) {
    // Items with the same id share one entry, so the id is asked for once and its answer goes to
    // each of them. Two cells for card A make one key with two items.
    QList<ItemPtr>* list = waiting.Find(item->Id());
    if (list) {
        list->append(item);
    } else {
        waiting.Set(item->Id(), {item});
    }
}

/// Whether the item has no model of its kind yet.
bool LacksModel(const RedeemableItemData& item) {
    switch (item.ItemType()) {
    case Kind::Pack:
        return !item.Pack();
    case Kind::Collectible:
        return !item.Collectible();
    case Kind::Avatar:
        return !item.AvatarDefinition();
    case Kind::Trophy:
        return !item.Trophy();
    case Kind::UserTitle1:
        return !item.UserTitle1Definition();
    case Kind::UserTitle2:
        return !item.UserTitle2Definition();
    case Kind::SetTokens:
        return !item.SetTokensInfo();
    // Currencies have no model, and the bucket kinds are not looked up by id in this code, so
    // neither is reported as lacking one.
    default:
        return false;
    }
}

/// Takes over the model of an equal item shown before.
void CarryOver(RedeemableItemData& item, const RedeemableItemData& earlier) {
    // The caller has already matched the two items with Compare, so the new item's kind alone
    // decides which field is copied.
    switch (item.ItemType()) {
    case Kind::Pack:
        item.SetPack(earlier.Pack());
        break;
    case Kind::Collectible:
        item.SetCollectible(earlier.Collectible());
        break;
    case Kind::Avatar:
        item.SetAvatarDefinition(earlier.AvatarDefinition());
        break;
    case Kind::Trophy:
        item.SetTrophy(earlier.Trophy());
        break;
    case Kind::UserTitle1:
        item.SetUserTitle1Definition(earlier.UserTitle1Definition());
        break;
    case Kind::UserTitle2:
        item.SetUserTitle2Definition(earlier.UserTitle2Definition());
        break;
    case Kind::ParallelBucket:
        item.SetParallelBucket(earlier.ParallelBucket());
        break;
    case Kind::OddsBucket:
        item.SetOddsBucket(earlier.OddsBucket());
        break;
    case Kind::SetTokens:
        item.SetSetTokensInfo(earlier.SetTokensInfo());
        break;
    default:
        break;
    }
}

/// The items still without a model, by id, in one list for each kind that is fetched in one go.
struct ModelWaits {
    Waiting cards;
    Waiting avatars;
    Waiting setTokens;
    Waiting titles1;
    Waiting titles2;
    Waiting trophies;
    Waiting packs;

    // Points into this struct, so the result is valid as long as the struct is. Null means the
    // kind is not fetched at all. A newly fetched kind needs a list and a case here, cases in
    // LacksModel and CarryOver, and a fetch in FetchDataAsync.
    Waiting* For(Kind kind) {
        switch (kind) {
        case Kind::Pack:
            return &packs;
        case Kind::Collectible:
            return &cards;
        case Kind::Avatar:
            return &avatars;
        case Kind::Trophy:
            return &trophies;
        case Kind::UserTitle1:
            return &titles1;
        case Kind::UserTitle2:
            return &titles2;
        case Kind::SetTokens:
            return &setTokens;
        default:
            return nullptr;
        }
    }
};

/// Gives each item the model of an equal one shown before at its place, and lists the others that lack a
/// model under `waits`. A card of a cached list is always fetched again. Returns the places of the items that
/// have a model to load.
QList<int> SortOutModels(const QList<ItemPtr>& displayData, const QList<ItemPtr>& shown,
                         const QString& cacheTag, ModelWaits& waits) {
    QList<int> toLoad;
    for (int index = 0; index < displayData.size(); ++index) {
        const ItemPtr& item = displayData.at(index);
        // Items are compared place by place, so an equal item that has moved to another place does
        // not hand over its model. With a cache tag, cards are excluded from reuse whether they
        // are equal or not.
        const bool carriesOver = index < shown.size() &&
                                 !(item->ItemType() == Kind::Collectible && !cacheTag.isEmpty()) &&
                                 item->Compare(*shown.at(index));
        if (carriesOver) {
            CarryOver(*item, *shown.at(index));
            // A carried-over item stays out of both results, so its cell shows no loading state
            // unless alwaysShowLoading is set.
            continue;
        }
        Waiting* const waiting = waits.For(item->ItemType());
        if (!waiting) {
            continue;
        }
        // An item that came with its model, or has no id to ask by, is not put in a request. Its
        // place is still listed below, so its cell is reset and shows the loading indicator like
        // the others.
        if (LacksModel(*item) && !item->Id().isEmpty()) {
            Wait(*waiting, item);
        }
        toLoad.append(index);
    }
    return toLoad;
}

/// Avatars and both kinds of title come from the customization options, in one request.
Task<> FetchCustomizations(ModelWaits waits, CancellationToken token) {
    // The waits are taken by value, as in the fetches below, because a coroutine can outlive the
    // caller's variables while it is suspended.
    if (waits.avatars.IsEmpty() && waits.titles1.IsEmpty() && waits.titles2.IsEmpty()) {
        co_return;
    }
    const QStringList ids = waits.avatars.Keys() + waits.titles1.Keys() + waits.titles2.Keys();
    const auto customizations = Customization::CustomizationManager::Instance();
    // With no manager the options are null, and the waiting items below are then given a null
    // definition.
    const Customization::CustomizationOptionsPtr options =
        customizations ? co_await customizations->FetchOptionsAsync(ids, token) : nullptr;
    // The token is looked at again after the wait, so an answer that arrives late does not change
    // items of a run that has been replaced.
    if (token.IsCancelled()) {
        co_return;
    }
    for (const QString& id : ids) {
        // The answer mixes the kinds, so each id is traced back to the list it came from, and that
        // list decides the type to read and the field to set.
        if (const QList<ItemPtr>* waiting = waits.avatars.Find(id)) {
            const auto avatar =
                options ? options->Get<Customization::AvatarCustomizationDefinition>(id) : nullptr;
            for (const ItemPtr& item : *waiting) {
                item->SetAvatarDefinition(avatar);
            }
        } else if (const QList<ItemPtr>* first = waits.titles1.Find(id)) {
            const auto title =
                options ? options->Get<Customization::UserTitleCustomizationDefinition>(id) : nullptr;
            for (const ItemPtr& item : *first) {
                item->SetUserTitle1Definition(title);
            }
        } else if (const QList<ItemPtr>* second = waits.titles2.Find(id)) {
            const auto title =
                options ? options->Get<Customization::UserTitleCustomizationDefinition>(id) : nullptr;
            for (const ItemPtr& item : *second) {
                item->SetUserTitle2Definition(title);
            }
        }
    }
}

/// Gives what an answer holds for each id to the items waiting for it.
template <class Map, class Give>
void HandOut(const std::optional<Map>& found, const Waiting& waiting, Give give) {
    // No answer counts as an empty map. Ids that nobody waits for are passed over, and items whose
    // id is missing from the answer stay as they were.
    for (const auto& [id, model] : found.value_or(Map())) {
        for (const ItemPtr& item : waiting.Find(id) ? *waiting.Find(id) : QList<ItemPtr>()) {
            give(*item, model);
        }
    }
}

/// Cards, grouped by definition or as the signed-in user holds them.
Task<> FetchCollectibles(Waiting cards, bool group, QString cacheTag, CancellationToken token) {
    const auto manager = Collectibles::CollectibleManager::Instance();
    if (cards.IsEmpty() || !manager) {
        co_return;
    }
    const auto profiles = Profile::ProfileManager::Instance();
    // Grouped cards are asked for by id alone; otherwise the profile id goes along, or an empty
    // string when there is no profile manager.
    const std::optional<Collectibles::CollectibleManager::CollectibleMap> found =
        group ? co_await manager->GetGroupedCollectiblesByIdAsync(cards.Keys(), cacheTag, token)
              : co_await manager->GetCollectiblesByIdAsync(
                    cards.Keys(), profiles ? profiles->ProfileId() : QString(), cacheTag, token, false);
    if (!token.IsCancelled()) {
        HandOut(found, cards, [](RedeemableItemData& item, const auto& card) {
            // An empty entry in the answer is skipped, so it does not overwrite what the item
            // holds.
            if (card) {
                item.SetCollectible(card);
            }
        });
    }
}

Task<> FetchTrophies(Waiting trophies, CancellationToken token) {
    const auto manager = Trophies::TrophyManager::Instance();
    if (trophies.IsEmpty() || !manager) {
        co_return;
    }
    const auto found = co_await manager->GetGroupedTrophyDefinitionsAsync(trophies.Keys(), token);
    if (!token.IsCancelled()) {
        HandOut(found.first, trophies,
                [](RedeemableItemData& item, const auto& trophy) { item.SetTrophy(trophy); });
    }
}

Task<> FetchSetTokens(Waiting setTokens, CancellationToken token) {
    if (setTokens.IsEmpty()) {
        co_return;
    }
    const auto found = co_await Sets::SetCollectionManager::GetGroupedSetImagesAsync(setTokens.Keys(), token);
    if (!token.IsCancelled()) {
        HandOut(found.first, setTokens,
                [](RedeemableItemData& item, const auto& info) { item.SetSetTokensInfo(info); });
    }
}

/// Packs carry their definitions already unless the settings ask for them.
Task<> FetchPacks(Waiting packs, CancellationToken token) {
    const auto manager = Packs::PacksManager::Instance();
    // The setting falls back to false, so a configuration without it leaves the packs unfetched.
    if (packs.IsEmpty() || !manager ||
        !ConfigManager::Get(ConfigSection::UI, "FetchPackDefinitions", false)) {
        co_return;
    }
    const auto found = co_await manager->GetGroupedPackDefinitionsAsync(packs.Keys(), token);
    if (!token.IsCancelled()) {
        HandOut(found.first, packs,
                [](RedeemableItemData& item, const auto& definition) { item.SetPack(definition); });
    }
}

bool Admits(const QList<Kind>& order, const std::optional<QList<Kind>>& filter, Kind kind) {
    // The display order is also a filter: a kind that is not in it does not appear, whatever the
    // bundle holds. A missing filter puts no further limit on the kinds.
    return order.contains(kind) && (!filter || filter->contains(kind));
}

} // namespace

void RedeemableItemPanel::Awake() {
    // The button stays hidden until Show receives a callback for it.
    overlayButton.SetActive(false);
}

void RedeemableItemPanel::OnDestroy() {
    // Cancelling comes first, so a fetch that is still waiting stops at its next token check and
    // does not go on to fill cells that are destroyed below.
    cancellationTokenSource.Cancel();
    onCollectibleTapped = {};
    Reset();
    for (const Ref<RedeemableItemView>& item : items) {
        if (item) {
            Destroy(item->Object());
        }
    }
    items.clear();
}

QList<DisplayableItems::LayerType> RedeemableItemPanel::GetLayerTypes() {
    using DisplayableItems::LayerType;
    // The list is built on first use and kept, so a flag changed after that has no effect on it.
    // Type is always in it; the other layers follow in a fixed order, and Parallel also depends on
    // the game configuration of the current bundle.
    if (!layerTypes) {
        layerTypes = QList<LayerType>{LayerType::Type};
        if (allowNeedItTag) {
            layerTypes->append(LayerType::Need);
        }
        if (allowRestrictedTag) {
            layerTypes->append(LayerType::Restricted);
        }
        if (allowParallelTag && GameConfig::HasCollectionImprovementsFor(GameConfig::Bundle())) {
            layerTypes->append(LayerType::Parallel);
        }
        if (allowStatusTag) {
            layerTypes->append(LayerType::Status);
        }
        if (allowUpgradeTag) {
            layerTypes->append(LayerType::Upgrade);
        }
    }
    return *layerTypes;
}

RedeemableItemPanel::TypeCounts
RedeemableItemPanel::GetAvailableTypes(const Redeemable& bundle, const std::optional<QList<Kind>>& filter) {
    TypeCounts counts;
    // A kind gets an entry when the bundle holds it and the order and filter admit it; the number
    // is how many cells it could fill.
    const auto offer = [&](Kind kind, bool holds, int count) {
        if (holds && Admits(displayOrder, filter, kind)) {
            counts.insert(kind, count);
        }
    };
    // A currency fills one cell whatever its amount: 500 coins are one cell that carries 500, not
    // 500 cells.
    offer(Kind::Coin, bundle.Coins() > 0, 1);
    offer(Kind::Gem, bundle.Gems() > 0, 1);
    offer(Kind::XP, bundle.XP() > 0, 1);
    offer(Kind::Collectible, bundle.HasCollectibles(), bundle.Collectibles().Count());
    // The token map may be absent, so it is read only after HasSetTokens() has confirmed it.
    offer(Kind::SetTokens, bundle.HasSetTokens(), bundle.HasSetTokens() ? bundle.SetTokens()->Count() : 0);
    offer(Kind::Avatar, bundle.HasCustomizationOfType(Redeemable::AVATAR_TYPE),
          bundle.UnlockedCustomizationIdsOfType(Redeemable::AVATAR_TYPE).size());
    offer(Kind::UserTitle1, bundle.HasCustomizationOfType(Redeemable::USER_TITLE1_TYPE),
          bundle.UnlockedCustomizationIdsOfType(Redeemable::USER_TITLE1_TYPE).size());
    offer(Kind::UserTitle2, bundle.HasCustomizationOfType(Redeemable::USER_TITLE2_TYPE),
          bundle.UnlockedCustomizationIdsOfType(Redeemable::USER_TITLE2_TYPE).size());
    offer(Kind::Trophy, bundle.HasTrophies(), bundle.Trophies().size());

    // True for exactly one pack id with a quantity of one. Two of the same pack, or one each of
    // two packs, do not count. The count is tested first because begin() must not be read on an
    // empty map.
    const bool singlePack = bundle.Packs().Count() == 1 && bundle.Packs().begin()->second == 1;
    int parallelDefinitions = 0;
    int oddsBuckets = 0;
    for (const auto& [id, definition] : bundle.PackDefinitions().value_or(PackDefinitionMap())) {
        // Parallel buckets share one cell per definition, while each odds bucket has a cell of its
        // own. A definition with 3 parallel and 4 odds buckets adds 1 and 4. GetDisplayData builds
        // its cells by the same rule.
        parallelDefinitions += definition.ParallelBuckets && !definition.ParallelBuckets->isEmpty() ? 1 : 0;
        oddsBuckets += definition.OddsBuckets ? static_cast<int>(definition.OddsBuckets->size()) : 0;
    }
    offer(Kind::ParallelBucket, bundle.HasParallelBucket() && singlePack, parallelDefinitions);
    offer(Kind::OddsBucket, bundle.HasOddsBuckets() && singlePack, oddsBuckets);
    // A single pack is replaced by its buckets when at least one bucket kind may be displayed.
    // Several packs, or a pack without displayable buckets, are shown as packs, so the two forms
    // do not appear together.
    const bool breaksDown =
        (Admits(displayOrder, filter, Kind::ParallelBucket) && bundle.HasParallelBucket()) ||
        (Admits(displayOrder, filter, Kind::OddsBucket) && bundle.HasOddsBuckets());
    offer(Kind::Pack, bundle.HasPacks() && (!singlePack || !breaksDown), bundle.Packs().Count());
    return counts;
}

std::pair<RedeemableItemPanel::TypeCounts, int>
RedeemableItemPanel::GenerateTypeCounts(const Redeemable& bundle, int max,
                                        const std::optional<QList<Kind>>& filter) {
    TypeCounts available = GetAvailableTypes(bundle, filter);
    int total = 0;
    for (const int count : available) {
        total += count;
    }
    // A max of 0 or less means no limit, and a max at or above the total changes nothing. The
    // total is returned uncut, so the caller can tell whether items were left out.
    const int cap = max > 0 && max < total ? max : total;
    TypeCounts slotCount;
    int given = 0;
    // Slots are dealt in turns along the display order, so a kind with many items cannot crowd out
    // the rest. With the order Coin, Pack, Collectible, with 1, 3 and 5 available and a max of 4,
    // the first round gives one each and the next gives Pack a second: 1, 2, 1. The available
    // kinds all come from the display order, so each round finds one until the cap is reached.
    for (qsizetype turn = 0; given < cap && !available.isEmpty() && !displayOrder.isEmpty(); ++turn) {
        const Kind kind = displayOrder.at(turn % displayOrder.size());
        const auto left = available.find(kind);
        if (left == available.end()) {
            continue;
        }
        slotCount[kind] += 1;
        ++given;
        // A used-up kind is removed, and later rounds pass over it without spending a slot.
        if (--left.value() == 0) {
            available.erase(left);
        }
    }
    return {slotCount, total};
}

RedeemableItemPanel::ItemList RedeemableItemPanel::GetDisplayData(const Redeemable& bundle,
                                                                  const TypeCounts& typeCounts) {
    const QList<DisplayableItems::LayerType> layers = GetLayerTypes();
    const PackDefinitionMap definitions = bundle.PackDefinitions().value_or(PackDefinitionMap());
    // Copies the definition into its own shared pointer, so the items do not depend on the local
    // map after this method returns. An unknown id gives null.
    const auto definitionOf = [&](const QString& id) -> Packs::PackDefinitionPtr {
        const Packs::PackDefinitionModel* found = definitions.Find(id);
        return found ? std::make_shared<const Packs::PackDefinitionModel>(*found) : nullptr;
    };
    ItemList display;
    for (const Kind kind : displayOrder) {
        // A kind without an entry reads as 0 and is skipped. Kinds come out in display order, each
        // in one block, and not in the order the slots were dealt.
        const int slotCount = typeCounts.value(kind);
        if (slotCount <= 0) {
            continue;
        }
        const auto ids = [&](const QString& type) {
            return FirstOf(bundle.UnlockedCustomizationIdsOfType(type), slotCount);
        };
        switch (kind) {
        case Kind::Coin:
            display.append(std::make_shared<RedeemableItemViewData>(kind, bundle.Coins()));
            break;
        case Kind::Gem:
            display.append(std::make_shared<RedeemableItemViewData>(kind, bundle.Gems()));
            break;
        case Kind::XP:
            display.append(std::make_shared<RedeemableItemViewData>(kind, bundle.XP()));
            break;
        case Kind::Pack: {
            int taken = 0;
            for (const auto& [id, quantity] : bundle.Packs()) {
                // Stops before the item after the last slot: with 2 slots and 3 packs, the first
                // two are added and the loop ends at the third.
                if (taken++ == slotCount) {
                    break;
                }
                display.append(
                    std::make_shared<RedeemableItemViewData>(kind, id, definitionOf(id), quantity, layers));
            }
            break;
        }
        case Kind::Collectible: {
            int taken = 0;
            for (const auto& [id, quantity] : bundle.Collectibles()) {
                if (taken++ == slotCount) {
                    break;
                }
                display.append(std::make_shared<RedeemableItemViewData>(kind, id, quantity, layers));
            }
            break;
        }
        case Kind::OddsBucket: {
            // The counter runs on across packs, so the slots cover the buckets of all packs
            // together and not of each one.
            int taken = 0;
            for (const auto& [packId, quantity] : bundle.Packs()) {
                const Packs::PackDefinitionPtr definition = definitionOf(packId);
                for (const Packs::OddsBucketModel& bucket : definition && definition->OddsBuckets
                                                                ? *definition->OddsBuckets
                                                                : QList<Packs::OddsBucketModel>()) {
                    if (taken++ < slotCount) {
                        display.append(std::make_shared<RedeemableItemViewData>(
                            kind, definition->id, bucket, definition, quantity, layers));
                    }
                }
            }
            break;
        }
        case Kind::ParallelBucket: {
            int taken = 0;
            for (const auto& [id, definition] : definitions) {
                // The slot counter comes last in the condition, so definitions without parallel
                // buckets do not use up a slot.
                if (definition.ParallelBuckets && !definition.ParallelBuckets->isEmpty() &&
                    taken++ < slotCount) {
                    display.append(std::make_shared<RedeemableItemViewData>(kind, definition.id,
                                                                            *definition.ParallelBuckets));
                }
            }
            break;
        }
        case Kind::SetTokens: {
            int taken = 0;
            for (const auto& [setId, amount] : bundle.SetTokens() ? *bundle.SetTokens() : StringMap<int>()) {
                if (taken++ < slotCount) {
                    display.append(std::make_shared<RedeemableItemViewData>(kind, setId, amount));
                }
            }
            break;
        }
        case Kind::Avatar:
            for (const QString& id : ids(Redeemable::AVATAR_TYPE)) {
                display.append(std::make_shared<RedeemableItemViewData>(kind, id, 1));
            }
            break;
        case Kind::UserTitle1:
            for (const QString& id : ids(Redeemable::USER_TITLE1_TYPE)) {
                display.append(std::make_shared<RedeemableItemViewData>(kind, id, 1));
            }
            break;
        case Kind::UserTitle2:
            // With an overflow marker, the second slot's titles give way to the first slot's.
            if (typeCounts.value(Kind::UserTitle1) > 0 && maxItemOverlay) {
                break;
            }
            for (const QString& id : ids(Redeemable::USER_TITLE2_TYPE)) {
                display.append(std::make_shared<RedeemableItemViewData>(kind, id, 1));
            }
            break;
        case Kind::Trophy:
            for (const QString& id : FirstOf(bundle.Trophies(), slotCount)) {
                display.append(std::make_shared<RedeemableItemViewData>(kind, id, 1));
            }
            break;
        default:
            display.append(std::make_shared<RedeemableItemViewData>(kind, 1));
            break;
        }
    }
    return display;
}

RedeemableItemPanel::ItemList RedeemableItemPanel::GetDisplayData(const ItemList& list, int max,
                                                                  const std::optional<QList<Kind>>& filter) {
    const bool capped = max > 0;
    ItemList display;
    // With a display order, the list is walked once per kind, which groups the items by kind and
    // keeps their order within it. Cards A, B and coin C under the order Coin, Collectible become
    // C, A, B.
    if (!displayOrder.isEmpty()) {
        for (const Kind kind : displayOrder) {
            if (filter && !filter->contains(kind)) {
                continue;
            }
            for (const ItemPtr& item : list) {
                // The limit applies to the grouped result, so earlier kinds fill it first; slots
                // are not dealt in turns here as they are for a bundle.
                if (capped && display.size() >= max) {
                    return display;
                }
                if (item && item->ItemType() == kind) {
                    display.append(item);
                }
            }
        }
        return display;
    }
    for (const ItemPtr& item : list) {
        // Without a display order the items keep the order of the list. An empty filter admits
        // everything here, whereas with a display order it admits nothing.
        if (item && (!filter || filter->isEmpty() || filter->contains(item->ItemType()))) {
            display.append(item);
        }
    }
    return capped ? FirstOf(display, max) : display;
}

void RedeemableItemPanel::Init(RedeemablePtr bundle, bool group, QString tag, Action overlayButtonCallback) {
    InitAsync(std::move(bundle), group, std::move(tag), std::move(overlayButtonCallback));
}

Task<std::optional<RedeemableItemPanel::ItemList>>
RedeemableItemPanel::InitAsync(RedeemablePtr bundle, bool group, QString tag, Action overlayButtonCallback) {
    // The order is checked before anything is cancelled, so this failure leaves the running load
    // and the current view alone. A missing bundle is found after the cancel and does end the
    // earlier run.
    if (displayOrder.isEmpty()) {
        VELog::LogError("Invalid display order!");
        co_return std::nullopt;
    }
    cancellationTokenSource.Cancel();
    // The cancelled source is replaced, since tokens of the earlier run must stay cancelled while
    // this run needs a live one. The token is copied here because the member may be replaced again
    // during the awaits.
    cancellationTokenSource = CancellationSource();
    const CancellationToken token = cancellationTokenSource.Token();
    if (!bundle) {
        VELog::LogError("Invalid redeemable!");
        co_return std::nullopt;
    }
    // Either the list or the bundle is kept, not both: FetchAllDataFor looks at the bundle first
    // and then at the list.
    data.reset();
    redeemable = bundle;
    groupCollectibles = group;
    collectiblesCacheTag = tag;
    // Counting and choosing finish before the first wait, so they work on the bundle as it was
    // passed in.
    const auto [counts, total] = GenerateTypeCounts(*bundle, maxItems, std::nullopt);
    co_return co_await Show(GetDisplayData(*bundle, counts), total, token, true,
                            std::move(overlayButtonCallback));
}

void RedeemableItemPanel::Init(ItemList list, bool group, QString tag, OwnedCallback<int> onTapped,
                               Action overlayButtonCallback) {
    InitAsync(std::move(list), group, std::move(tag), std::move(onTapped), std::move(overlayButtonCallback));
}

Task<std::optional<RedeemableItemPanel::ItemList>>
RedeemableItemPanel::InitAsync(ItemList list, bool group, QString tag, OwnedCallback<int> onTapped,
                               Action overlayButtonCallback) {
    cancellationTokenSource.Cancel();
    cancellationTokenSource = CancellationSource();
    const CancellationToken token = cancellationTokenSource.Token();
    // The whole list is kept although only part of it may be displayed, so that a later tap can
    // load the items beyond the limit.
    data = list;
    redeemable = nullptr;
    groupCollectibles = group;
    collectiblesCacheTag = tag;
    onCollectibleTapped = std::move(onTapped);
    // The total is the size of the list as given, before the limit and the display order have cut
    // it down.
    co_return co_await Show(GetDisplayData(list, maxItems, std::nullopt), static_cast<int>(list.size()),
                            token, false, std::move(overlayButtonCallback));
}

Task<std::optional<RedeemableItemPanel::ItemList>> RedeemableItemPanel::Show(ItemList display, int total,
                                                                             CancellationToken token,
                                                                             bool keepFetchTask,
                                                                             Action overlayButtonCallback) {
    if (attachPanel) {
        // The panel is set up for the number of cells before InitItems asks it for attach points.
        attachPanel->Configure(QString::number(display.size()));
    }
    // The marker is on when something was left out, for example 4 of 9 items.
    maxItemOverlay.SetActive(display.size() < total);
    if (overlayButton) {
        // The earlier handler is removed first, so repeated calls to Init do not leave one click
        // running several callbacks.
        overlayButton->Clicked.RemoveAll(this);
        if (overlayButtonCallback) {
            overlayButton->Clicked.Add(this, [overlayButtonCallback] { overlayButtonCallback(); });
        }
        overlayButton->SetActive(bool(overlayButtonCallback));
    }
    PreGenerateView(display, collectiblesCacheTag);
    // Without any template no cells can be made, so the fetch is skipped and the items go on with
    // the models they have.
    if (itemTemplate || !itemTemplateOverride.Items().isEmpty()) {
        Task<> fetching = FetchDataAsync(display, groupCollectibles, collectiblesCacheTag, true, token);
        if (keepFetchTask) {
            fetchTask = fetching;
        }
        co_await fetching;
        // A newer Init or a Clear came in during the fetch. Returning here keeps this run from
        // filling cells over the newer state, and the empty result tells the caller that nothing
        // was shown.
        if (token.IsCancelled()) {
            co_return std::nullopt;
        }
    }
    GenerateView(display, collectiblesCacheTag);
    co_return display;
}

Task<> RedeemableItemPanel::FetchDataAsync(ItemList displayData, bool group, QString cacheTag, bool initData,
                                           CancellationToken token) {
    ShowPanelLoading(false);
    ModelWaits waits;
    // itemData still holds the items of the last finished view, because GenerateView replaces it
    // at the very end.
    const QList<int> toLoad = SortOutModels(displayData, itemData, cacheTag, waits);
    // A load for a detail screen passes false, so the visible cells are neither rebuilt nor put
    // back into their loading state.
    if (initData) {
        InitItems(static_cast<int>(displayData.size()), toLoad);
    }
    ShowPanelLoading(true);
    // Each kind is asked for in one go; a cancelled fetch leaves the rest unasked.
    co_await FetchCustomizations(waits, token);
    if (token.IsCancelled()) {
        co_return;
    }
    co_await FetchCollectibles(waits.cards, group, cacheTag, token);
    if (token.IsCancelled()) {
        co_return;
    }
    co_await FetchTrophies(waits.trophies, token);
    if (token.IsCancelled()) {
        co_return;
    }
    co_await FetchSetTokens(waits.setTokens, token);
    if (token.IsCancelled()) {
        co_return;
    }
    co_await FetchPacks(waits.packs, token);
    if (token.IsCancelled()) {
        co_return;
    }
    ShowPanelLoading(false);
    KeepModels(displayData, initData);
}

void RedeemableItemPanel::KeepModels(const ItemList& displayData, bool initData) {
    const auto holds = [&](Kind kind) {
        return std::ranges::any_of(displayData,
                                   [kind](const ItemPtr& item) { return item->ItemType() == kind; });
    };
    // A new view starts all lists afresh. A load for one kind clears just that kind, so opening a
    // trophy does not empty the cards kept for their own detail screen.
    if (initData) {
        Reset();
    } else {
        if (holds(Kind::Collectible)) {
            collectibleModels.clear();
        }
        if (holds(Kind::Trophy)) {
            trophyModels.clear();
        }
        if (holds(Kind::Avatar)) {
            avatarDefinitions.clear();
        }
    }
    // Models go in by display order, and a null one is added too, so that a position in a list
    // equals the per-kind index that GenerateView gives the cell. Skipping nulls would make later
    // cells open the wrong entry.
    for (const ItemPtr& item : displayData) {
        switch (item->ItemType()) {
        case Kind::Collectible:
            collectibleModels.append(item->Collectible());
            break;
        case Kind::Avatar:
            avatarDefinitions.append(item->AvatarDefinition());
            break;
        case Kind::Trophy:
            trophyModels.append(item->Trophy());
            break;
        default:
            break;
        }
    }
}

Task<> RedeemableItemPanel::FetchAllDataFor(QList<Kind> itemTypes, CancellationToken token) {
    // With no limit the first load already covered the whole selection, so there is nothing more
    // to get.
    if (maxItems <= 0) {
        co_return;
    }
    if (redeemable) {
        // A max of 0 lifts the limit and the filter narrows the count to the requested kinds. With
        // a limit of 4 and 10 cards, a tap on a card loads all 10.
        const auto [counts, total] = GenerateTypeCounts(*redeemable, 0, itemTypes);
        if (maxItems < total) {
            co_await FetchDataAsync(GetDisplayData(*redeemable, counts), groupCollectibles,
                                    collectiblesCacheTag, false, token);
        }
    } else if (data && maxItems < data->size()) {
        // Here too a max of 0 means the full selection of these kinds. Cells take the first items
        // of each kind, so a tapped cell's index still points to the same item in the longer list.
        co_await FetchDataAsync(GetDisplayData(*data, 0, itemTypes), groupCollectibles, collectiblesCacheTag,
                                false, token);
    }
}

void RedeemableItemPanel::InitItems(int count, const QList<int>& itemsToLoad) {
    // Covers old and new cells alike, so surplus ones are found. Going from 5 cells to 3, places 3
    // and 4 are destroyed in the loop and then dropped from the list after it.
    const int cells = std::max(count, static_cast<int>(items.size()));
    for (int index = 0; index < cells; ++index) {
        if (index >= count) {
            if (index < items.size() && items.at(index)) {
                Destroy(items.at(index)->Object());
            }
            continue;
        }
        const Ref<RedeemableItemView> cell = GetItem(index);
        // A place for which no template exists has no cell.
        if (!cell) {
            continue;
        }
        cell->SetActive(true);
        // The parent is set again on reused cells as well, because the attach panel may have been
        // changed or configured anew since they were made.
        cell->Object()->SetParent(GetAttachPoint(index));
        // Cells whose item is already complete keep their content, which avoids a flash of loading
        // when the same items are shown again.
        if (alwaysShowLoading || itemsToLoad.contains(index)) {
            cell->ShowLoadingIndicator(LoadingScreenType::Default);
            cell->Reset(false);
        }
    }
    while (items.size() > count) {
        items.removeLast();
    }
    // New cells are added behind existing siblings, so the marker is moved to the end afterwards.
    // The objects below follow it and end up behind the marker, in their listed order.
    if (keepOverlayLast && maxItemOverlay) {
        maxItemOverlay->SetAsLastSibling();
    }
    for (const Ref<SceneObject>& last : keepLastObjects) {
        if (last) {
            last->SetAsLastSibling();
        }
    }
}

Ref<RedeemableItemView> RedeemableItemPanel::GetItem(int index) {
    // Fills the list up to the requested place, so a place in the list always equals the index its
    // cell was generated for. The entry may be null when there was no template.
    while (items.size() <= index) {
        items.append(GenerateItem(static_cast<int>(items.size())));
    }
    return items.at(index);
}

Ref<RedeemableItemView> RedeemableItemPanel::GenerateItem(int index) {
    // The first override for this place that has a template wins; other places use the common
    // template. Without either the result is null, which callers check for.
    for (const Ref<RedeemableItemTemplateOverride>& entry : itemTemplateOverride) {
        if (entry && entry->Position() == index && entry->Template()) {
            return entry->Template().Instantiate<RedeemableItemView>(GetAttachPoint(index));
        }
    }
    return itemTemplate ? itemTemplate.Instantiate<RedeemableItemView>(GetAttachPoint(index)) : nullptr;
}

Ref<QObject> RedeemableItemPanel::GetAttachPoint(int index) const {
    // The configurable panel comes before the fixed attach object, and the panel's own object is
    // the last resort.
    if (attachPanel) {
        return attachPanel->GetAttachPoint(index).Get();
    }
    if (itemAttach) {
        return itemAttach.Get();
    }
    return Object();
}

void RedeemableItemPanel::GenerateView(const ItemList& displayData, const QString& /*tag*/) {
    QHash<Kind, int> running;
    for (int index = 0; index < displayData.size(); ++index) {
        const ItemPtr& item = displayData.at(index);
        // Counts cells within their kind: Coin, card, card, trophy get 0, 0, 1, 0. The taps use
        // this number as the position in the list of that kind's models.
        const int perKind = IsPerKind(item->ItemType()) ? running[item->ItemType()]++ : 0;
        SetupView(GetItem(index), item, perKind, index);
    }
    // Stored after the cells are filled, as the basis from which the next fetch carries models
    // over.
    itemData = displayData;
}

void RedeemableItemPanel::SetupView(const Ref<RedeemableItemView>& view,
                                    const RedeemableItemViewDataPtr& item, int index, int /*displayIndex*/) {
    if (!view) {
        return;
    }
    // InitView refuses kinds without actions; those cells are filled here with empty tap and
    // remove actions.
    if (!InitView(view, item, index, collectiblesCacheTag)) {
        view->Init(item, index, collectiblesCacheTag, {}, {});
    }
    // Set on each cell after filling, so cells made after SetRemoveButtonVisible was called follow
    // the current setting too.
    view->SetRemoveButtonVisible(isRemoveButtonVisible);
}

bool RedeemableItemPanel::InitView(const Ref<RedeemableItemView>& view, const RedeemableItemViewDataPtr& item,
                                   int index, const QString& tag) {
    const Kind kind = item->ItemType();
    if (!IsPerKind(kind)) {
        return false;
    }
    RedeemableItemView::Action tap;
    if (kind == Kind::Collectible) {
        tap = {this, [this, index] { OnCollectibleTapped(index); }};
    } else if (kind == Kind::Trophy) {
        tap = {this, [this, index] { OnTrophyTapped(index); }};
    } else if (kind == Kind::Avatar) {
        // Avatars are passed on by definition instead of by index. The item is captured and its
        // definition read at the moment of the tap.
        tap = {this, [this, item] { OnAvatarClicked(item->AvatarDefinition()); }};
    } else {
        // A title leads nowhere.
        tap = {this, [] {}};
    }
    const RedeemableItemView::Action remove(this,
                                            [this, kind, index] { RemoveItemSelected.Raise(kind, index); });
    view->Init(item, index, tag, tap, remove);
    return true;
}

Task<> RedeemableItemPanel::OnCollectibleTapped(int index) {
    // A handler given to Init takes the place of the built-in detail screen, and nothing more is
    // loaded for it. It gets the index among the cards, not among all cells.
    if (onCollectibleTapped) {
        onCollectibleTapped(index);
        co_return;
    }
    // The token is taken before the wait. If the panel is filled anew or cleared during the load,
    // this tap is cancelled and does not open details with the models of another view.
    const CancellationToken token = cancellationTokenSource.Token();
    co_await FetchAllDataFor({Kind::Collectible}, token);
    if (!token.IsCancelled() && OpenCollectibleDetail) {
        OpenCollectibleDetail(collectibleModels, index);
    }
}

Task<> RedeemableItemPanel::OnTrophyTapped(int index) {
    const CancellationToken token = cancellationTokenSource.Token();
    // Loads the trophies beyond the limit first, so the detail screen can step through the full
    // list and not just the visible ones.
    co_await FetchAllDataFor({Kind::Trophy}, token);
    if (!token.IsCancelled() && OpenTrophyDetail) {
        OpenTrophyDetail(trophyModels, index, allowTrophyDetailsControls);
    }
}

Task<> RedeemableItemPanel::OnAvatarClicked(Customization::AvatarDefinitionPtr avatar) {
    const CancellationToken token = cancellationTokenSource.Token();
    co_await FetchAllDataFor({Kind::Avatar}, token);
    if (!token.IsCancelled() && OpenAvatarDetail) {
        // The tapped avatar goes along with the full list, since no index is passed here.
        OpenAvatarDetail(avatar, avatarDefinitions, allowAvatarDetailsControls);
    }
}

void RedeemableItemPanel::Clear(bool resetData) {
    // The source stays cancelled until the next Init replaces it, so a load or tap still in
    // progress ends at its next check.
    cancellationTokenSource.Cancel();
    onCollectibleTapped = {};
    Reset();
    // Without resetData the last items are kept, so showing equal ones again can reuse their
    // models even though the cells are gone.
    if (resetData) {
        data.reset();
        redeemable = nullptr;
        itemData.clear();
    }
    // A count of 0 makes every existing cell surplus, which destroys them and empties the list.
    InitItems(0, {});
}

void RedeemableItemPanel::Reset() {
    // Empties the models kept for the detail screens and hides the loading screen; the cells and
    // the remembered bundle or list are left alone.
    ShowPanelLoading(false);
    collectibleModels.clear();
    trophyModels.clear();
    avatarDefinitions.clear();
}

void RedeemableItemPanel::SetRemoveButtonVisible(bool visible) {
    // Remembered as well as applied, because cells filled later read it in SetupView.
    isRemoveButtonVisible = visible;
    for (const Ref<RedeemableItemView>& item : items) {
        if (item) {
            item->SetRemoveButtonVisible(visible);
        }
    }
}

void RedeemableItemPanel::SetAttachPanel(const Ref<ConfigurableAttachPanel>& panel) {
    // Cells already shown stay where they are; the new panel takes effect when the next Init
    // configures it and attaches the cells.
    attachPanel = panel;
}

void RedeemableItemPanel::ShowPanelLoading(bool shown) {
    // The loading screen is optional, so callers can switch it without checking for one.
    if (!loadingScreen) {
        return;
    }
    if (shown) {
        loadingScreen->ShowDefault(true);
    } else {
        loadingScreen->Hide();
    }
}

} // namespace Vexlin::Redemption
