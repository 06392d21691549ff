/*
 * Builds a tooltip's body from block templates, applies the close modes from its settings and
 * watches them every frame. Show fills and configures the panel, then starts the entry animation,
 * and LateUpdate polls taps and the timer. Taps, the timer, the close button and the forced
 * element all end in Close, which asks the manager to hide the tooltips and does not touch the
 * panel itself. Hide is the step that switches the panel off and clears its close modes.
 */
#include "ui/popups/tooltips/TooltipPanel.h"

#include "core/localization/I2Loc.h"
#include "engine/animation/AnimationEventTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/events/EngineLog.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "ui/popups/tooltips/TooltipBlock.h"
#include "ui/popups/tooltips/TooltipManager.h"

namespace Vexlin {

void TooltipPanel::Show(const TooltipData& data, TooltipDisplaySettings* displaySettings) {
    SetActive(true);
    MakeBlocks(data);
    ApplySettings(displaySettings);
    // With an animator, OnShowComplete is left to the animation trigger subscribed in Awake;
    // without one it runs here, before Show returns.
    if (animator) {
        animator->Play(ANIM_IN, ANIM_LAYER, 0);
    } else {
        OnShowComplete();
    }
}

void TooltipPanel::Hide() {
    // A forced element must not close a later, unrelated tooltip.
    ForgetForcedElement();
    SetActive(false);
    tapAnywhereToClose = false;
    timedClose = false;
    forceElementInteraction = false;
}

// Built on first use and then kept, so later changes to tooltipBlocks go unnoticed. If two pairs
// share a type, the later one wins.
const QHash<BlockType, ObjectTemplate>& TooltipPanel::BlockLookup() {
    if (!blockLookup) {
        blockLookup.emplace();
        for (const Ref<TooltipBlockPair>& pair : tooltipBlocks) {
            blockLookup->insert(pair->type, pair->block);
        }
    }
    return *blockLookup;
}

void TooltipPanel::Awake() {
    if (animationTrigger) {
        animationTrigger->trigger.Add(this, &TooltipPanel::OnShowComplete);
    }
    if (closeButton) {
        closeButton->Clicked.Add(this, &TooltipPanel::Close);
    }
}

void TooltipPanel::OnDestroy() {
    ForgetForcedElement();
}

void TooltipPanel::LateUpdate() {
    RunCloseModes();
}

bool TooltipPanel::HasBlocks() const {
    return blockAttach->IsActive();
}

void TooltipPanel::MakeBlocks(const TooltipData& data) {
    // The member list is emptied before the old blocks are destroyed, so it holds no dying blocks
    // while the new ones are added.
    for (const Ref<TooltipBlock>& block : std::exchange(blocks, {})) {
        if (block) {
            block->Object()->SetActive(false);
            Destroy(block->Object());
        }
    }
    // HasBlocks reads this active state, so it reflects whether the data had entries, not how many
    // blocks were built.
    blockAttach->SetActive(!data.GenerationData.isEmpty());
    for (const TooltipGenerationData& entry : data.GenerationData) {
        const ObjectTemplate source = BlockLookup().value(entry.Type);
        if (!source) {
            EngineLog::Warning(
                QString("A tooltip has no template for blocks of kind %1").arg(static_cast<int>(entry.Type)));
            continue;
        }
        const Ref<TooltipBlock> block = source.Instantiate<TooltipBlock>(blockAttach.GetRef());
        if (!block) {
            continue;
        }
        block->SetActive(true);
        block->Init(entry.BlockData.Get());
        blocks.append(block);
    }
}

// Null settings turn all modes off and leave the timer at 0, which does no harm because timedClose
// is then false.
void TooltipPanel::ApplySettings(TooltipDisplaySettings* settings) {
    const auto enabled = [settings](CloseMode mode) { return settings && settings->CloseModeEnabled(mode); };
    tapAnywhereToClose = enabled(CloseMode::TapAnywhere);
    closeButtonActive = closeButton && enabled(CloseMode::Button);
    closeButton.SetActive(closeButtonActive);
    timedClose = enabled(CloseMode::Timed);
    closeTimer = settings ? settings->DisplayTime() : 0;
    // The previous element must be unsubscribed before the field is overwritten, or its clicks
    // would go on closing this panel.
    ForgetForcedElement();
    forceElementInteraction = enabled(CloseMode::ForceInteraction);
    if (forceElementInteraction) {
        forcedElement = settings->ForceInteractionElement();
        if (forcedElement) {
            forcedElement->Clicked.Add(this, &TooltipPanel::ForcedClose);
        }
        // With no visible element to click, the player could be stuck, so a tap anywhere closes
        // instead. The mode is written into the caller's settings object and stays there.
        if (!forcedElement || !forcedElement->Object()->IsActive()) {
            // The guides rely on finding this entry in their own list.
            forceElementInteraction = false;
            tapAnywhereToClose = true;
            settings->AddCloseMode(CloseMode::TapAnywhere);
        }
    }
    if (settings && !settings->CloseText().isEmpty()) {
        closeText.SetText(settings->CloseText());
    } else if (!defaultCloseTerm.isEmpty()) {
        closeText.SetText(I2Loc::Get(defaultCloseTerm));
    } else {
        EngineLog::Warning("No default close term found!");
    }
}

void TooltipPanel::RunCloseModes() {
    if (tapAnywhereToClose) {
        if (Input::PointerWentDown() || Input::PointerIsHeld()) {
            wasPressingAnywhere = true;
        } else if (wasPressingAnywhere && Input::PointerWentUp()) {
            wasPressingAnywhere = false;
            // Returning here skips the timer, so one frame asks for at most one close.
            return Close();
        } else {
            wasPressingAnywhere = false;
        }
    }
    if (timedClose) {
        closeTimer -= Clock::DeltaTime();
        // Zero is not enough: a time of 3 with steps of 0.5 reaches 0 on the sixth frame and
        // closes on the seventh.
        if (closeTimer < 0) {
            Close();
        }
    }
}

void TooltipPanel::Close() {
    if (const Ref<TooltipManager> manager = TooltipManager::Instance()) {
        manager->OnHideTooltips();
    }
}

void TooltipPanel::ForcedClose() {
    ForgetForcedElement();
    Close();
}

void TooltipPanel::ForgetForcedElement() {
    if (forcedElement) {
        forcedElement->Clicked.Remove(this, &TooltipPanel::ForcedClose);
    }
    forcedElement = nullptr;
}

} // namespace Vexlin
