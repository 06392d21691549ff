/*
 * Keeps what a preview of selected cards was last shown with, so that the grid can be shown again
 * after a change of view mode or a reload without the caller passing it all anew. Additions and
 * removals go to the grid first and then into the kept list, which keeps the two in step. Taps in
 * the grid are passed on as this controller's own events, and a chosen view mode is saved in the
 * settings.
 */
#include "cards/selection/CollectiblesSelectionPreviewController.h"

#include "cards/collectibles/CardPorts.h"
#include "cards/grids/PagedRemovableCollectiblesController.h"
#include "core/prefs/AppSettings.h"
#include "platform/storage/PlayerPrefs.h"

namespace Vexlin::Collectibles {

namespace {

// The range check relies on LIST having the lowest value and ICONS the highest.
bool IsViewMode(int value) {
    return value >= int(ViewMode::LIST) && value <= int(ViewMode::ICONS);
}

} // namespace

void CollectiblesSelectionPreviewController::Awake() {
    previewCollectiblesController->CollectibleClicked.Add(
        this, &CollectiblesSelectionPreviewController::OnCollectibleClicked);
    previewCollectiblesController->RemoveCollectibleSelected.Add(
        this, &CollectiblesSelectionPreviewController::OnRemoveCollectibleSelected);
    previewCollectiblesController->RefreshSelected.Add(
        this, &CollectiblesSelectionPreviewController::OnRefreshSelected);
    previewCollectiblesController->SwitchViewModeSelected.Add(
        this, &CollectiblesSelectionPreviewController::OnSwitchViewModeSelected);
}

void CollectiblesSelectionPreviewController::Show(const std::optional<QList<CollectibleModelPtr>>& models,
                                                  const QString& tag, const QList<ViewMode>& modes,
                                                  const CollectibleCreationDataPtr& creationData) {
    collectibleModels = models;
    cacheTag = tag;
    previewModes = modes;
    collectibleCreationData = creationData;
    LoadViewMode();
    ShowKept();
}

// Dereferences viewMode, so it must be set by then: Show and ReloadAndScrollToTop call
// LoadViewMode first, and OnSwitchViewModeSelected assigns it.
void CollectiblesSelectionPreviewController::ShowKept() {
    previewCollectiblesController->SetViewMode(*viewMode, previewModes);
    previewCollectiblesController->Show(collectibleModels, std::nullopt, CardPorts::ProfileId(), cacheTag,
                                        collectibleCreationData);
    // The preview always offers to take a card out again.
    previewCollectiblesController->SetEditing(true, collectibleCreationData);
}

void CollectiblesSelectionPreviewController::LoadViewMode() {
    // A mode already held is kept; the setting is read only while there is none.
    if (viewMode) {
        return;
    }
    const int stored = AppSettings::CollectiblesSelectionPreviewMode.Value();
    const ViewMode first = previewModes.isEmpty() ? ViewMode::LIST : previewModes.first();
    viewMode = IsViewMode(stored) ? static_cast<ViewMode>(stored) : first;
    // A stored mode can be valid and still not be offered: with LIST stored and only ICONS
    // offered, ICONS is used. The setting itself is left unchanged.
    if (!previewModes.isEmpty() && !previewModes.contains(*viewMode)) {
        viewMode = first;
    }
}

void CollectiblesSelectionPreviewController::ReloadAndScrollToTop() {
    previewCollectiblesController->ShowLoading();
    previewCollectiblesController->ResetLastScrollPosition();
    LoadViewMode();
    ShowKept();
}

// The view mode, the tag and the list of modes are not reset, so the next Show opens in the mode
// used last.
void CollectiblesSelectionPreviewController::Hide() {
    previewCollectiblesController->Hide();
    collectibleModels.reset();
    collectibleCreationData.reset();
}

bool CollectiblesSelectionPreviewController::RemoveCollectible(int index,
                                                               const CollectibleModelPtr& collectibleModel) {
    // The grid decides: if it refuses, the kept list stays as it is too. If only the grid dropped
    // the card, the next ShowKept would bring it back.
    if (!previewCollectiblesController->RemoveCollectible(index, collectibleModel)) {
        return false;
    }
    if (collectibleModels && index >= 0 && index < collectibleModels->size()) {
        collectibleModels->removeAt(index);
    }
    return true;
}

bool CollectiblesSelectionPreviewController::AddCollectibles(
    const std::map<int, CollectibleModelPtr>& added) {
    if (!previewCollectiblesController->AddCollectibles(added)) {
        return false;
    }
    if (!collectibleModels) {
        collectibleModels.emplace();
    }
    // Lowest index first, so that each card lands where the list put it.
    for (const auto& [index, model] : added) {
        // An index past the end appends. Adding X at 0 and Y at 2 to A, B gives X, A, B and then
        // X, A, Y, B.
        collectibleModels->insert(std::clamp(index, 0, static_cast<int>(collectibleModels->size())), model);
    }
    return true;
}

void CollectiblesSelectionPreviewController::OnCollectibleClicked(CollectibleModelPtr model, int index) {
    if (model) {
        CollectibleClicked.RaiseGuarded(model, index);
    }
}

void CollectiblesSelectionPreviewController::OnRemoveCollectibleSelected(CollectibleModelPtr model,
                                                                         int index) {
    if (model) {
        RemoveCollectibleSelected.RaiseGuarded(model, index);
    }
}

void CollectiblesSelectionPreviewController::OnSwitchViewModeSelected(ViewMode mode) {
    viewMode = mode;
    AppSettings::CollectiblesSelectionPreviewMode.SetValue(int(mode));
    PlayerPrefs::Save();
    ShowKept();
}

} // namespace Vexlin::Collectibles
