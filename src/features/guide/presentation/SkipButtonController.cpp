/*
 * Turns a press of the skip button into a yes-or-no popup, whose callback asks the guide manager
 * to skip. Separately, two redemption events drive the button's visibility: the start of a
 * celebration hides it and the completion shows it. All three listeners are attached in Awake, and
 * no state is kept between them.
 */
#include "features/guide/presentation/SkipButtonController.h"

#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "features/guide/business/GuideManager.h"
#include "features/redemption/business/RedemptionCelebrationData.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Guide {

void SkipButtonController::Awake() {
    skipButton->Clicked.Add(this, &SkipButtonController::HandleSkipPressed);
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    bus.AddListener<Redemption::RedemptionCelebrationStartedEvent>(
        this, [this] { ToggleGuideSkipButtonVisible(false); });
    // Completion shows the button without looking at how it stood before the celebration.
    bus.AddListener<Redemption::RedemptionCelebrationCompletedEvent>(
        this, [this] { ToggleGuideSkipButtonVisible(true); });
}

// The confirmation goes with the overlay; a guide that ended meanwhile is not skipped.
void SkipButtonController::HandleSkipPressed() {
    const Ref<PopupManager> popups = PopupManager::Instance();
    // Without a popup manager the press does nothing, so a guide is not skipped unasked.
    if (!popups) {
        return;
    }
    popups->Instantiate(I2Loc::Get("FTUE/SKIP_CONFIRM"), std::nullopt, I2Loc::Get("Common/Yes"),
                        I2Loc::Get("Common/No"), PopupCallback(this, [] {
                            // The manager is looked up when the callback runs, not when the popup
                            // opens, so one that has gone by then is simply passed over. The
                            // skip's task is not awaited here.
                            if (const SingletonRef<GuideManager> guides = GuideManager::Instance()) {
                                guides->SkipGuide();
                            }
                        }));
}

void SkipButtonController::ToggleGuideSkipButtonVisible(bool visible) {
    if (skipButtonPanel) {
        skipButtonPanel->SetActive(visible);
    } else {
        skipButton->Object()->SetActive(visible);
    }
}

} // namespace Vexlin::Guide
