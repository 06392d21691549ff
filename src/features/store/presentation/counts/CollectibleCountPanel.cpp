/*
 * Loads what a list of requirement entries names and turns each entry into a row. InitAsync resets
 * the panel, sorts the entries by type into one fetch per kind, waits for them all, and only then
 * instantiates the rows and lets each entry fill its own through InitPanelItem. The fetches hand
 * over their results by writing into the entries or into the panel's lists and maps, which the tap
 * methods later use to open detail screens. A load shares one cancellation token, which has to be
 * tested after a wait and before anything is written; product images are the exception.
 */
#include "features/store/presentation/counts/CollectibleCountPanel.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/config/URLs.h"
#include "engine/tasks/Tasks.h"
#include "features/articles/business/ArticleManager.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "features/crafting/business/CraftingManager.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/store/business/StoreManager.h"
#include "features/trophies/business/TrophyManager.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"
#include "ui/widgets/attach/ConfigurableAttachPanel.h"

namespace Vexlin::Store {

namespace {

/// The entries' item ids, those that are empty left out.
template <class Entry>
QStringList ItemIdsOf(const QList<std::shared_ptr<Entry>>& data) {
    // Repeated ids stay in: two entries for the same item put its id in the list twice.
    QStringList ids;
    for (const auto& entry : data) {
        if (!entry->ItemId.isEmpty()) {
            ids.append(entry->ItemId);
        }
    }
    return ids;
}

} // namespace

void AvatarCountPanelData::InitPanelItem(CollectibleCountItem& item, int, ICollectibleCountPanel& panel) {
    // The title is left empty here because SetAvatar writes the avatar's name into the label once
    // the definition is known.
    InitRow(item, panel, QString());
    item.SetAvatar(AvatarDefinition, OnClick);
    // Activated last, when the row is already filled.
    item.Object()->SetActive(true);
}

void SetTokensCountPanelData::InitPanelItem(CollectibleCountItem& item, int, ICollectibleCountPanel& panel) {
    InitRow(item, panel, QString());
    // Null when the panel is of another class; the tap is then answered with false and the row
    // opens the set itself.
    const Ref<CollectibleCountPanel> owner(dynamic_cast<CollectibleCountPanel*>(&panel));
    // Copied so that the tap handler holds the value and does not reach back into this entry.
    const std::optional<UpgradingType> upgrading = Upgrading;
    // While SetInfo is empty, because the set was not found, the row gets an empty id, name and
    // picture; the tokens shown are TotalCount, not the current count.
    item.SetSetTokens(SetInfo ? SetInfo->Id : QString(), TotalCount, SetInfo ? SetInfo->Name : QString(),
                      SetInfo ? SetInfo->Image : QString(),
                      {panel.TapOwner(), [owner, upgrading](QString setId) {
                           return owner ? owner->SetTokenClickedHandler(std::move(setId), upgrading)
                                        : Task<bool>::Completed(false);
                       }});
    item.Object()->SetActive(true);
}

template <class T>
QList<std::shared_ptr<T>> CollectibleCountPanel::GetPanelDataList() const {
    QList<std::shared_ptr<T>> found;
    for (const CountPanelDataPtr& entry : countPanelData) {
        // Entries of exactly this kind.
        const CountPanelData* kind = entry.get();
        // The null test must come first, since typeid on a null pointer's target throws. An entry
        // of a class derived from T does not match, and the exact match is what makes the static
        // cast below valid.
        if (kind && typeid(*kind) == typeid(T)) {
            found.append(std::static_pointer_cast<T>(entry));
        }
    }
    return found;
}

void CollectibleCountPanel::Reset(const QList<CountPanelDataPtr>& panelData) {
    // Cancelled before anything is torn down, so a load still waiting finds its token cancelled
    // and adds no rows to the emptied panel.
    cancellationTokenSource.Cancel();
    for (const CountPanelDataPtr& entry : countPanelData) {
        // Entries that carry over stay usable: going from A, B to B, C disposes of A only.
        if (entry && !panelData.contains(entry)) {
            entry->Dispose();
        }
    }
    for (const Ref<CollectibleCountItem>& row : collectibleCountItems) {
        if (row) {
            row->Clear();
        }
    }
    for (const Ref<SceneObject>& made : rowObjects) {
        if (made) {
            Destroy(made);
        }
    }
    rowObjects.clear();
    collectibleCountItems.clear();
    countPanelData = panelData;
    // Only the lists behind the detail screens are emptied; productImages and articleModels keep
    // what earlier loads brought.
    collectibleModels.clear();
    trophyModels.clear();
    avatarDefinitions.clear();
}

// Unlike Reset, this also forgets the registered set token handlers. InitAsync goes through Reset,
// so handlers added before a load still answer for its rows.
void CollectibleCountPanel::Clear(const QList<CountPanelDataPtr>& panelData) {
    Reset(panelData);
    setTokenClickedHandlers.clear();
}

Task<> CollectibleCountPanel::InitAsync(QList<CountPanelDataPtr> panelData, bool groupCollectibles,
                                        QString cacheTag) {
    Reset(panelData);
    // Reset has just cancelled the previous token; the fetches below all share this new one, so
    // the next Reset stops them together.
    const CancellationToken token = cancellationTokenSource.Renew();
    loadingScreen->ShowDefault(true);
    countPanelData = panelData;
    // The fetches can overlap because each writes only to entries of its own kind and to its own
    // list or map. Rows wait for all of them, since InitPanelItem reads the results.
    co_await WhenAll(QList<Task<>>{FetchCollectibleData(GetPanelDataList<CollectibleCountPanelData>(),
                                                        groupCollectibles, cacheTag, token),
                                   FetchProductImages(GetPanelDataList<ProductCountPanelData>(), token),
                                   FetchTrophyData(GetPanelDataList<TrophyCountPanelData>(), token),
                                   FetchAvatarData(GetPanelDataList<AvatarCountPanelData>(), token),
                                   FetchSetInfoData(GetPanelDataList<SetTokensCountPanelData>(), token),
                                   FetchCraftingHubData(GetPanelDataList<CraftCountPanelData>(), token),
                                   FetchNewsData(GetPanelDataList<CommentCountPanelData>(), token)});
    // A newer load may have reset the panel during the wait; going on would add this load's rows
    // beside the newer ones.
    if (token.IsCancelled()) {
        co_return;
    }
    if (attachPanel) {
        // The layout is chosen by the number of entries, as text: three entries ask for "3". This
        // comes before the loop, which takes its attach points from that layout.
        attachPanel->Configure(QString::number(panelData.size()));
    }
    for (int index = 0; index < panelData.size(); ++index) {
        // A row's logic may sit below the template's root; the root is what goes with the row.
        const Ref<SceneObject> made =
            collectibleCountTemplate.Instantiate<SceneObject>(GetAttachPoint(index));
        const Ref<CollectibleCountItem> row =
            made->GetComponentInChildren<CollectibleCountItem>(Inactive::Include);
        // Both lists grow by one per entry, even when the template yields no row component, so an
        // index means the same entry in each.
        rowObjects.append(made);
        collectibleCountItems.append(row);
        if (row && panelData[index]) {
            panelData[index]->InitPanelItem(*row, index, *this);
        }
    }
    loadingScreen->Hide();
}

// An attach panel has the last word: if it has no point for the index the result is empty, not the
// shared parent. Without an attach panel, rows go under collectibleCountAttach or, failing that,
// under the panel's own object.
Ref<SceneObject> CollectibleCountPanel::GetAttachPoint(int index) const {
    if (attachPanel) {
        if (const Ref<RectTransform> point = attachPanel->GetAttachPoint(index)) {
            return SceneObject::Of(point);
        }
        return {};
    }
    return collectibleCountAttach ? Ref<SceneObject>(collectibleCountAttach) : Object();
}

Task<> CollectibleCountPanel::FetchCollectibleData(QList<std::shared_ptr<CollectibleCountPanelData>> data,
                                                   bool group, QString cacheTag, CancellationToken token) {
    // Each id is requested once, but the answer is matched against all entries: for a, b, a the
    // request holds a and b, and all three entries get their card.
    QStringList ids;
    for (const auto& entry : data) {
        if (!entry->ItemId.isEmpty() && !ids.contains(entry->ItemId)) {
            ids.append(entry->ItemId);
        }
    }
    if (ids.isEmpty()) {
        co_return;
    }
    const auto manager = Collectibles::CollectibleManager::Instance();
    const auto profile = Profile::ProfileManager::CurrentProfile();
    std::optional<Collectibles::CollectibleManager::CollectibleMap> cards;
    if (group) {
        cards = co_await manager->GetGroupedCollectiblesByIdAsync(ids, cacheTag, token);
    } else {
        // With no current profile the cards are requested with an empty profile id.
        cards = co_await manager->GetCollectiblesByIdAsync(ids, profile ? profile->Id() : QString(), cacheTag,
                                                           token, false);
    }
    if (token.IsCancelled() || !cards) {
        co_return;
    }
    for (const auto& entry : data) {
        if (const auto card = cards->Get(entry->ItemId)) {
            entry->CollectibleModel = card;
            // Follows the order of the entries, so card detail pages through the cards as the rows
            // show them; a card named by two entries is listed twice.
            collectibleModels.append(card);
        }
    }
}

Task<> CollectibleCountPanel::FetchProductImages(QList<std::shared_ptr<ProductCountPanelData>> data,
                                                 CancellationToken token) {
    // Asks only for images the panel does not hold yet, so loading the same products again sends
    // no request.
    QStringList ids;
    for (const auto& entry : data) {
        if (!productImages.Find(entry->ItemId)) {
            ids.append(entry->ItemId);
        }
    }
    if (ids.isEmpty()) {
        co_return;
    }
    // Kept even when the load was replaced: the images are a cache.
    const auto [images, error] = co_await StoreManager::Instance()->GetGroupedProductImagesAsync(ids, token);
    if (images) {
        for (const auto& [id, image] : *images) {
            productImages.Set(id, image);
        }
    }
}

Task<> CollectibleCountPanel::FetchTrophyData(QList<std::shared_ptr<TrophyCountPanelData>> data,
                                              CancellationToken token) {
    const QStringList ids = ItemIdsOf(data);
    if (ids.isEmpty()) {
        co_return;
    }
    const auto [trophies, error] =
        co_await Trophies::TrophyManager::Instance()->GetGroupedTrophyDefinitionsAsync(ids, token);
    if (token.IsCancelled() || !trophies) {
        co_return;
    }
    // Takes the whole answer, so trophy detail pages through what was found, without gaps for
    // entries whose trophy is missing.
    trophyModels = trophies->Values();
    for (const auto& entry : data) {
        entry->trophyModel = trophies->Get(entry->ItemId);
    }
}

Task<> CollectibleCountPanel::FetchAvatarData(QList<std::shared_ptr<AvatarCountPanelData>> data,
                                              CancellationToken token) {
    const QStringList ids = ItemIdsOf(data);
    if (ids.isEmpty()) {
        co_return;
    }
    const auto options =
        co_await Customization::CustomizationManager::Instance()->FetchOptionsAsync(ids, token);
    if (token.IsCancelled() || !options) {
        co_return;
    }
    for (const auto& entry : data) {
        const Customization::AvatarDefinitionPtr avatar =
            options->Get<Customization::AvatarCustomizationDefinition>(entry->ItemId);
        entry->AvatarDefinition = avatar;
        if (avatar) {
            // Has to be set before the rows are built, because InitPanelItem passes OnClick on to
            // the row. The callback belongs to the panel and keeps its own pointer to the avatar.
            entry->OnClick = OwnedCallback<>(this, [this, avatar] { OnAvatarClicked(avatar); });
            avatarDefinitions.append(avatar);
        }
    }
}

Task<> CollectibleCountPanel::FetchSetInfoData(QList<std::shared_ptr<SetTokensCountPanelData>> data,
                                               CancellationToken token) {
    QStringList ids;
    for (const auto& entry : data) {
        if (!entry->ItemId.isEmpty() && !ids.contains(entry->ItemId)) {
            ids.append(entry->ItemId);
        }
    }
    if (ids.isEmpty()) {
        co_return;
    }
    const auto [sets, error] = co_await Sets::SetCollectionManager::GetGroupedSetImagesAsync(ids, token);
    if (token.IsCancelled() || !sets) {
        co_return;
    }
    for (const auto& entry : data) {
        // An entry whose set is not in the answer keeps the SetInfo it had.
        if (const auto* set = sets->Find(entry->ItemId)) {
            entry->SetInfo = *set;
        }
    }
}

Task<> CollectibleCountPanel::FetchCraftingHubData(QList<std::shared_ptr<CraftCountPanelData>> data,
                                                   CancellationToken token) {
    StringMap<std::shared_ptr<CraftCountPanelData>> byId;
    for (const auto& entry : data) {
        if (!entry->ItemId.isEmpty()) {
            byId.Set(entry->ItemId, entry);
        }
    }
    const auto crafting = Crafting::CraftingManager::Instance();
    // The request below brings the whole hub, whatever the ids, so it is skipped when no entry
    // names one.
    if (byId.IsEmpty() || !crafting) {
        co_return;
    }
    const Crafting::Models::CraftingHubInstanceModelPtr hub = co_await crafting->GetHubFromServer(token);
    if (token.IsCancelled() || !hub) {
        co_return;
    }
    // A set's id names the whole set; otherwise each of its crafts answers for itself.
    for (const Crafting::Models::CraftingSetDefinitionModelPtr& set : hub->CraftingSets()) {
        if (const auto* entry = byId.Find(set->SetId())) {
            (*entry)->Title = set->Title();
            continue;
        }
        for (const Crafting::Models::CraftingDefinitionModelPtr& craft : set->AllCraftingDefinitionModels()) {
            if (const auto* entry = byId.Find(craft->Id())) {
                (*entry)->Title = craft->Name();
            }
        }
    }
}

Task<> CollectibleCountPanel::FetchNewsData(QList<std::shared_ptr<CommentCountPanelData>> data,
                                            CancellationToken token) {
    const QStringList ids = ItemIdsOf(data);
    const auto articles = Articles::ArticleManager::Instance();
    if (ids.isEmpty() || !articles) {
        co_return;
    }
    const std::optional<Articles::ArticleList> found = co_await articles->FetchArticlesByIdAsync(ids, token);
    if (token.IsCancelled() || !found) {
        co_return;
    }
    // Emptied only once a new answer is here; a failed or cancelled fetch leaves the earlier
    // articles in place.
    articleModels.Clear();
    for (const Articles::ArticleModelPtr& article : *found) {
        if (article) {
            articleModels.Set(article->ArticleId(), article);
        }
    }
}

void CollectibleCountPanel::AddSetTokenClickedHandler(const SetTokenHandlerPtr& handler) {
    if (!handler) {
        return;
    }
    // Handlers are compared by pointer, not by what they do: two pointers wrapping the same
    // function count as two handlers.
    setTokenClickedHandlers.removeAll(handler);
    setTokenClickedHandlers.append(handler);
}

void CollectibleCountPanel::RemoveSetTokenClickedHandler(const SetTokenHandlerPtr& handler) {
    // Needs the very pointer that was registered; a new one around the same function removes
    // nothing.
    setTokenClickedHandlers.removeAll(handler);
}

Task<bool> CollectibleCountPanel::SetTokenClickedHandler(QString setId,
                                                         std::optional<UpgradingType> upgradingType) {
    if (setId.isEmpty()) {
        co_return false;
    }
    // Runs from the end so that the newest handler is asked first and removing one does not shift
    // those still to come: with A, B, C and an emptied B, index 1 is removed and A is still at 0.
    for (qsizetype index = setTokenClickedHandlers.size() - 1; index >= 0; --index) {
        // This copy keeps the handler alive while its answer is awaited, even if it is
        // unregistered meanwhile.
        const SetTokenHandlerPtr handler = setTokenClickedHandlers.value(index);
        if (!handler || !*handler) {
            setTokenClickedHandlers.removeAt(index);
            continue;
        }
        const std::optional<Task<bool>> answer = (*handler)(setId, upgradingType);
        // A missing answer and an answer of false both pass the tap on to the next older handler.
        if (answer && co_await *answer) {
            co_return true;
        }
    }
    // The row opens the set itself when no handler took the tap.
    co_return false;
}

void CollectibleCountPanel::OnCollectibleTapped(
    const Ref<DisplayableItems::DisplayableItemController>& card) {
    const auto tapped =
        card ? std::dynamic_pointer_cast<Collectibles::CollectibleModel>(card->GetModel()) : nullptr;
    // A copy, as the list may gain the tapped card and is then moved into the detail screen, while
    // the panel's own list must stay.
    QList<Collectibles::CollectibleModelPtr> cards = collectibleModels;
    if (cards.isEmpty() && tapped) {
        cards.append(tapped);
    }
    if (cards.isEmpty()) {
        return;
    }
    int startIndex = 0;
    if (tapped) {
        // Matched by id, since the tapped view may hold another model object than the loaded one.
        // With cards x, y, z a tap on y starts at 1; a tap with no card model starts at 0.
        const auto found = std::find_if(cards.cbegin(), cards.cend(),
                                        [&](const auto& model) { return model->Id() == tapped->Id(); });
        startIndex = found == cards.cend() ? 0 : static_cast<int>(found - cards.cbegin());
    }
    CollectibleDetail::OpenLocalCollectibleDetail(std::move(cards), startIndex,
                                                  CollectibleDetail::CollectibleDetailModeData::Default);
}

void CollectibleCountPanel::OnTrophyTapped(const Trophies::TrophyModelPtr& trophy) {
    // OpenTrophyDetail is empty until a feature installs it; until then the tap does nothing.
    if (!trophy || !OpenTrophyDetail) {
        return;
    }
    const qsizetype index = std::ranges::find_if(trophyModels,
                                                 [&](const Trophies::TrophyModelPtr& model) {
                                                     return model && model->Id() == trophy->Id();
                                                 }) -
                            trophyModels.begin();
    // A trophy that is not found gives an index equal to the size, 3 for three trophies, and is
    // then shown alone.
    if (index >= trophyModels.size()) {
        OpenTrophyDetail({trophy}, 0, allowTrophyDetailsControls);
        return;
    }
    OpenTrophyDetail(trophyModels, static_cast<int>(index), allowTrophyDetailsControls);
}

void CollectibleCountPanel::OnAvatarClicked(const Customization::AvatarDefinitionPtr& avatar) {
    // The list is read at the time of the tap, so it holds all avatars of the finished load,
    // including those added after this row's callback was made.
    if (avatar && OpenAvatarDetail) {
        OpenAvatarDetail(avatar, avatarDefinitions, allowAvatarDetailsControls);
    }
}

// The link's task is not awaited, so nothing here depends on whether the product opened.
void CollectibleCountPanel::OnProductTapped(const QString& productId) {
    DeepLinkRoutes::ProcessDeepLink(DeepLinkConstants::PRODUCT, {productId}, false);
}

} // namespace Vexlin::Store
