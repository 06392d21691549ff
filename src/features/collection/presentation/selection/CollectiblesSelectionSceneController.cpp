/*
 * Runs one card picking as a whole screen. The opener's data selects one of two pickers, the
 * screen is switched to match, and the picking is awaited. Its end goes to the opener's callback
 * before the screen is left.
 */
#include "features/collection/presentation/selection/CollectiblesSelectionSceneController.h"

#include "engine/tasks/Tasks.h"
#include "features/collection/presentation/selection/CollectiblesSelectionController.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Collection {

void CollectiblesSelectionSceneController::Awake() {
    ScreenControllerBase::Awake();
    Init(PopupManager::Instance());
}

void CollectiblesSelectionSceneController::Initialize(const Value& initializerData) {
    const CollectiblesSelectionSceneDataPtr* data =
        initializerData.Unbox<CollectiblesSelectionSceneDataPtr>();
    if (!data || !*data) {
        return;
    }
    Pick(*data);
}

// Taking the pointer by value lets the coroutine keep the options alive across the await, after
// `Initialize` has returned.
Task<> CollectiblesSelectionSceneController::Pick(CollectiblesSelectionSceneDataPtr data) {
    // A request for the second layout counts only if its picker is assigned; otherwise `improved`
    // is false and the regular one runs.
    const bool improved = data->UseImprovedView && improvedCollectiblesSelectionController;
    SetViewIsImproved(improved);
    const Ref<CollectiblesSelectionController> picker = improved
                                                            ? improvedCollectiblesSelectionController.GetRef()
                                                            : collectiblesSelectionController.GetRef();
    if (!picker) {
        co_return;
    }
    const CollectiblesSelectionResult result = co_await picker->SelectCollectiblesAsync(data, true);
    if (data->OnComplete) {
        data->OnComplete(result.selection, result.code, result.message);
    }
    if (data->NavigateBack) {
        NavigateBack();
    }
}

// The two lists are opposites: with `improved` true, the first is shown, the second hidden, and
// the regular picker deactivated. Empty entries are skipped.
void CollectiblesSelectionSceneController::SetViewIsImproved(bool improved) {
    for (const Ref<SceneObject>& shown : objectsToShowOnImprovedView) {
        if (shown) {
            shown->SetActive(improved);
        }
    }
    for (const Ref<SceneObject>& hidden : objectsToHideOnImprovedView) {
        if (hidden) {
            hidden->SetActive(!improved);
        }
    }
    improvedCollectiblesSelectionController.SetActive(improved);
    collectiblesSelectionController.SetActive(!improved);
}

} // namespace Vexlin::Collection
