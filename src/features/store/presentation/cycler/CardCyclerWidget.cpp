/*
 * Cycles through a list of cards, showing one on top with the next one peeking out behind it. Init
 * loads the models and shows the first card, then Update counts down and calls ShowCollectible,
 * which moves one position on and wraps at the end. Views exist only for a small window of
 * positions, held in collectables by position, and are released once they fall outside it. Clear
 * cancels the load and drops all of this state, so Init and Hide both go through it.
 */
#include "features/store/presentation/cycler/CardCyclerWidget.h"

#include "cards/collectibles/CollectibleManager.h"
#include "engine/geometry/RectTransform.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin::Store {
namespace {

// The most positions that hold a view at once: the current card and the two after it.
constexpr int Window = 3;

void PlaceAt(const Ref<SceneObject>& object, float x, float y) {
    RectTransform::Of(object)->SetAnchoredPosition(Vector2(x, y));
}

// Siblings with equal z are painted in child order, so moving an item behind the last one in that
// order puts it on top. An item already last is left alone.
void BringToFront(const Ref<SceneObject>& object) {
    if (!object) {
        return;
    }
    QQuickItem* item = object->Item();
    const QList<QQuickItem*> siblings =
        item->parentItem() ? item->parentItem()->childItems() : QList<QQuickItem*>();
    if (!siblings.isEmpty() && siblings.last() != item) {
        item->stackAfter(siblings.last());
    }
}

/// The look of a cycled card when its caller gives none: its type, need, status and parallel layers.
const Collectibles::CollectibleCreationDataPtr& DefaultCollectibleCreationData() {
    // Built once and shared by every widget that gives no look of its own, so a change to it would
    // show in all of them.
    static const auto look = [] {
        auto data = std::make_shared<Collectibles::CollectibleCreationData>();
        using DisplayableItems::LayerType;
        data->LayerTypes = {LayerType::Type, LayerType::Need, LayerType::Status, LayerType::Parallel};
        return data;
    }();
    return look;
}

} // namespace

void CardCyclerWidget::Awake() {
    if (terminator) {
        terminator->SetActive(false);
    }
}

void CardCyclerWidget::ShowLoadingIndicator(LoadingScreenType type) {
    loadingScreen->Show(type, true);
    // Remembered so that Clear hides the indicator only if this widget put it up.
    showingLoading = true;
}

void CardCyclerWidget::HideLoadingIndicator() {
    loadingScreen->Hide();
    showingLoading = false;
}

// The arguments are taken by value because the coroutine uses them beyond its first wait. An empty
// id list leaves the widget cleared.
Task<> CardCyclerWidget::Init(QStringList collectibleIds, QString collectiblesCacheTag,
                              Collectibles::CollectibleCreationDataPtr creationData) {
    Clear();
    collectibleIDs = collectibleIds;
    if (collectibleIDs.isEmpty()) {
        co_return;
    }
    const CancellationToken token = cancellationTokenSource.Renew();
    collectibleCreationData = creationData ? creationData : DefaultCollectibleCreationData();
    // Hide turns the attach point off, so it has to be turned on again here.
    attachPoint->SetActive(true);
    ShowLoadingIndicator(LoadingScreenType::Default);
    const auto answer =
        co_await Collectibles::CollectibleManager::Instance()->GetGroupedCollectiblesByIdAsync(
            collectibleIDs, collectiblesCacheTag, token);
    // A newer Init or a Clear dropped this load.
    if (token.IsCancelled()) {
        co_return;
    }
    models = answer.value_or(StringMap<Collectibles::CollectibleModelPtr>());
    // Hidden before the first card is shown, because ShowCollectible puts the indicator up again
    // if that card has no view.
    HideLoadingIndicator();
    currentIndex = -1;
    if (answer) {
        // Passing -1 makes position 0 the first card. After a failed load no view is made, and
        // Update stays idle.
        currentIndex = ShowCollectible(-1);
    }
}

// Shows the card after index and returns its position. With 5 cards, index 3 gives current 4 and
// the window 4, 0, 1; index 4 wraps to current 0 and the window 0, 1, 2.
int CardCyclerWidget::ShowCollectible(int index) {
    const int count = static_cast<int>(collectibleIDs.size());
    if (count == 0) {
        return -1;
    }
    const int current = index + 1 >= count ? 0 : index + 1;
    // Capped at the card count, so that a short list doesn't visit the same position twice.
    const int window = std::min(count, Window);
    QSet<int> kept;
    for (int offset = 0; offset < window; ++offset) {
        const int position = (current + offset) % count;
        kept.insert(position);
        // A position stored without a view is tried again each time it falls in the window.
        if (!collectables.contains(position) || !collectables[position]) {
            Ref<Collectibles::CollectibleController> view;
            const auto model = models.Get(collectibleIDs[position]);
            const auto factory = Collectibles::CollectibleFactory::Instance();
            if (model && factory) {
                view = factory->Create(model, collectibleCreationData, attachPoint);
            }
            if (view) {
                view->OnTap = {this, &CardCyclerWidget::OnCollectibleTapped};
            }
            // Stored even when null, so a missing card still counts towards the size that Update
            // checks and the cycle moves past it.
            collectables.insert(position, view);
        }
        if (const Ref<Collectibles::CollectibleController> view = collectables[position]) {
            view->Object()->SetActive(offset < PoolSize);
            // Only the next card is shifted, which lets it show behind the current one. A card
            // that becomes current is moved back to 0 here.
            const float offsetBy = offset == 1 ? float(shift) : 0;
            PlaceAt(view->Object(), offsetBy, offsetBy);
        }
    }
    // keys() returns a copy, so Release can remove entries during the loop. Going from window 0,
    // 1, 2 to 1, 2, 3 releases position 0.
    for (const int position : collectables.keys()) {
        if (!kept.contains(position)) {
            Release(position);
        }
    }
    const int next = current + 1 >= count ? 0 : current + 1;
    invalidNextCollectibleMark.SetActive(false);
    // The two are equal only for a single card, which has nothing behind it.
    if (next != current) {
        if (const Ref<Collectibles::CollectibleController> view = collectables.value(next)) {
            BringToFront(view->Object());
        } else if (invalidNextCollectibleMark) {
            PlaceAt(invalidNextCollectibleMark, float(shift), float(shift));
            invalidNextCollectibleMark->SetActive(true);
            BringToFront(invalidNextCollectibleMark);
        }
    }
    terminator.SetActive(next != current);
    // The order of these calls sets the layers: the next card or its mark first, then the
    // terminator, then the current card or its mark on top.
    BringToFront(terminator);
    const Ref<Collectibles::CollectibleController> shown = collectables.value(current);
    if (shown) {
        BringToFront(shown->Object());
        HideLoadingIndicator();
        if (showingInvalidCollectibleMark && invalidCollectibleMark) {
            invalidCollectibleMark->SetActive(false);
            showingInvalidCollectibleMark = false;
        }
    } else {
        if (invalidCollectibleMark) {
            invalidCollectibleMark->SetActive(true);
            BringToFront(invalidCollectibleMark);
            showingInvalidCollectibleMark = true;
        }
        // With an invalid mark in place the indicator uses the Texture type, otherwise Default.
        ShowLoadingIndicator(invalidCollectibleMark ? LoadingScreenType::Texture
                                                    : LoadingScreenType::Default);
    }
    timer = cycleTime;
    // Raised after the views and timer are set; shown is null when the current card has no view.
    CollectibleShown.Raise(current, shown);
    return current;
}

void CardCyclerWidget::Update() {
    // One card or none has nothing to cycle to, so the timer doesn't run.
    if (collectables.size() < 2) {
        return;
    }
    timer -= Clock::DeltaTime();
    if (timer <= 0) {
        currentIndex = ShowCollectible(currentIndex);
    }
}

// take() removes the entry even if its view is null. The view's tap and shift are reset before it
// goes back to the factory.
void CardCyclerWidget::Release(int position) {
    const Ref<Collectibles::CollectibleController> view = collectables.take(position);
    if (!view) {
        return;
    }
    view->OnTap = {};
    PlaceAt(view->Object(), 0, 0);
    if (const auto factory = Collectibles::CollectibleFactory::Instance()) {
        factory->Destroy(view);
    }
}

void CardCyclerWidget::OnCollectibleTapped(
    const Ref<DisplayableItems::DisplayableItemController>& card) const {
    const auto tapped =
        card ? std::dynamic_pointer_cast<Collectibles::CollectibleModel>(card->GetModel()) : nullptr;
    QList<Collectibles::CollectibleModelPtr> cards;
    int startIndex = 0;
    for (const auto& [id, model] : models) {
        if (!model) {
            continue;
        }
        // The start index counts only the models kept so far. With models A, null and C, a tap on
        // C gives 1, not 2. A card that isn't found opens the list at 0.
        if (tapped && id == tapped->Id()) {
            startIndex = static_cast<int>(cards.size());
        }
        cards.append(model);
    }
    CollectibleDetail::OpenLocalCollectibleDetail(std::move(cards), startIndex,
                                                  CollectibleDetail::CollectibleDetailModeData::DefaultTrade);
}

void CardCyclerWidget::Clear() {
    // Cancelled first, so a load still waiting returns without filling the widget again.
    cancellationTokenSource.Cancel();
    terminator.SetActive(false);
    for (const int position : collectables.keys()) {
        Release(position);
    }
    collectables.clear();
    collectibleIDs.clear();
    models.Clear();
    if (showingLoading) {
        HideLoadingIndicator();
    }
    invalidCollectibleMark.SetActive(false);
    invalidNextCollectibleMark.SetActive(false);
    showingInvalidCollectibleMark = false;
}

void CardCyclerWidget::Hide() {
    attachPoint->SetActive(false);
    Clear();
}

} // namespace Vexlin::Store
