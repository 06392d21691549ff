/*
 * Runs the toasters as a queue whose first item is the active one. AddToaster either holds the
 * data back or puts a view at the end of the items, ShowNext starts the clock for the first, and
 * Update counts it down and begins its hiding. The item reports back through its callbacks, and
 * RemoveItem then returns it to the pool and moves on to the next. A currentDisplayTime of zero or
 * less tells the methods that the active item's time is up.
 */
#include "ui/toasters/ToasterController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "engine/time/Clock.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/tooltips/TooltipManager.h"
#include "ui/toasters/ToasterItemView.h"
#include "ui/toasters/ToasterManager.h"
#include "ui/toasters/ToasterView.h"

namespace Vexlin {
namespace {

AnalyticsMetadata MetadataOf(const IToasterPtr& toaster) {
    AnalyticsMetadata metadata;
    const QStringList data = toaster ? toaster->AnalyticsData() : QStringList();
    // Names and values alternate, so a name left without a value at the end is dropped: five
    // entries give two pairs.
    for (qsizetype index = 0; index + 1 < data.size(); index += 2) {
        metadata.Set(data[index], data[index + 1]);
    }
    return metadata;
}

} // namespace

void ToasterController::Awake() {
    displayTime =
        ConfigManager::Get(ConfigSection::Notifications, DISPLAY_TIME_CONFIG_KEY, DEFAULT_DISPLAY_TIME);
    pool = std::make_unique<MonoBehaviourPool<ToasterItemView>>(Object(), MaxPooledItems);
    view->OnClearAll = {this, &ToasterController::OnClearAll};
    view->HideClearAll(true);
}

// After every wake-up, so that the manager has counted what hides toasters from the start.
void ToasterController::Start() {
    if (const Ref<ToasterManager> manager = ToasterManager::Instance()) {
        SetState(manager->GetCurrentState());
    }
}

void ToasterController::SetState(ToasterStates::State state) {
    view->SetState(state);
    if (state != ToasterStates::State::Active) {
        return;
    }
    // The queue is emptied before the loop because AddToaster may append to it again, which must
    // not change the list being walked.
    for (const ToasterData& data : std::exchange(queuedData, {})) {
        AddToaster(data);
    }
}

void ToasterController::AddToaster(const ToasterData& data) {
    const Ref<ToasterManager> manager = ToasterManager::Instance();
    if (!data.toaster || !ToasterManager::EnableToasters()) {
        return;
    }
    // This comes before the tracking, so a toaster that waits in the queue is counted as received
    // once, when it is added again.
    if (!manager || manager->GetCurrentState() != ToasterStates::State::Active) {
        queuedData.append(data);
        return;
    }
    AnalyticsManager::TrackToaster("toaster.received", MetadataOf(data.toaster));

    const Ref<ToasterItemView> item = TakeItemView();
    if (!item) {
        return;
    }
    items.append(item);
    item->Object()->SetAsFirstSibling();
    item->Object()->SetActive(true);
    item->Show(data);
    // A lone toaster becomes active at once; a later one waits for RemoveItem to reach it. The
    // clear button appears as the visible count reaches two, which may be with three items if the
    // first is already hiding.
    if (items.size() == 1) {
        ShowNext();
    } else if (GetVisibleItemCount() == 2) {
        view->ShowClearAll();
    }
}

Ref<ToasterItemView> ToasterController::TakeItemView() {
    const Ref<QObject> parent = itemContainer ? Ref<QObject>(itemContainer) : Ref<QObject>(Object());
    if (const Ref<ToasterItemView> pooled = pool->TryAcquireObject(parent)) {
        return pooled;
    }
    const Ref<ToasterItemView> created = itemTemplate.Instantiate<ToasterItemView>(parent);
    if (!created) {
        return {};
    }
    // The callbacks are set only on creation, as a view from the pool still has them.
    created->OnLink = {this, &ToasterController::OnLink};
    created->OnClose = {this, &ToasterController::OnClose};
    created->OnHideComplete = {this, &ToasterController::OnHideComplete};
    pool->AddAndAcquireObject(created);
    return created;
}

void ToasterController::ShowNext() {
    if (const Ref<ToasterItemView> active = ActiveItem()) {
        currentDisplayTime = displayTime;
        active->Activate();
    }
}

Ref<ToasterItemView> ToasterController::ActiveItem() const {
    return items.isEmpty() ? Ref<ToasterItemView>() : items.first();
}

// An active item whose time has run out is still in the list until its hiding ends, so it is
// subtracted: three items with the first one hiding count as two.
int ToasterController::GetVisibleItemCount() const {
    const int count = static_cast<int>(items.size());
    return currentDisplayTime <= 0 ? count - 1 : count;
}

void ToasterController::Update() {
    const Ref<ToasterManager> manager = ToasterManager::Instance();
    if (!manager || manager->GetCurrentState() != ToasterStates::State::Active) {
        return;
    }
    const Ref<ToasterItemView> active = ActiveItem();
    // Without the check of the time, an item that is playing its hide animation would be told to
    // hide again on every frame.
    if (!active || currentDisplayTime <= 0) {
        return;
    }
    // Time passes only in the Active state, so a toaster paused after 3 of 8 seconds has 5 left
    // when it resumes.
    currentDisplayTime -= Clock::DeltaTime();
    if (currentDisplayTime > 0) {
        return;
    }
    // This must come before Hide, which can finish at once and remove the item, leaving a size of
    // one here.
    if (items.size() == 2) {
        view->HideClearAll(false);
    }
    active->Hide();
}

void ToasterController::RemoveItem(const Ref<ToasterItemView>& item, bool immediate) {
    // Compared before the removal, which puts another item first. Only the loss of the active item
    // starts the next one; closing a waiting item leaves the clock alone.
    const bool wasActive = item == ActiveItem();
    if (!items.removeOne(item)) {
        return;
    }
    item->Object()->SetActive(false);
    pool->ReleaseObject(item);
    // After a timed hide, Update has already faded the button out, so only a removal by tap does
    // it here.
    if (immediate && items.size() == 1) {
        view->HideClearAll(true);
    }
    if (wasActive) {
        ShowNext();
    }
}

void ToasterController::OnHideComplete(const Ref<ToasterItemView>& item) {
    AnalyticsManager::TrackToaster("toaster.close_automatically", MetadataOf(item->Toaster()));
    RemoveItem(item, false);
}

void ToasterController::OnClose(const Ref<ToasterItemView>& item) {
    AnalyticsManager::TrackToaster("toaster.closed", MetadataOf(item->Toaster()));
    RemoveItem(item, true);
}

void ToasterController::OnLink(const Ref<ToasterItemView>& item, const QString& deepLink) {
    AnalyticsManager::TrackToaster("toaster.deeplink", MetadataOf(item->Toaster()));
    RemoveItem(item, true);
    // Popups and tooltips go before the navigation, so that what the link opens is not closed with
    // them.
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->ClearAllPopups();
    }
    if (const Ref<TooltipManager> tooltips = TooltipManager::Instance()) {
        tooltips->HideTooltips();
    }
    DeepLinkManager::Navigate(deepLink, DeepLinkSource::TOASTER);
}

void ToasterController::OnClearAll() {
    AnalyticsManager::TrackEvent("toaster.close_all");
    // The list is emptied first, so a late hide report from one of these views finds nothing to
    // remove in RemoveItem. The queued data stays.
    for (const Ref<ToasterItemView>& item : std::exchange(items, {})) {
        if (item) {
            item->Object()->SetActive(false);
            pool->ReleaseObject(item);
        }
    }
    view->HideClearAll(true);
}

} // namespace Vexlin
