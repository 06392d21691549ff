/*
 * Builds a list of toggles from a template and keeps the block's rules on top of it. A change in
 * an option runs its callback first, then may turn a fallback option on, then rewrites the summary
 * text. Callbacks know options by their position in the list, which stays fixed until the block is
 * cleared. Locking the block swaps the summary for a waiting text.
 */
#include "ui/layout/frame/ToggleBlock.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Graphic.h"
#include "engine/controls/ToggleGroup.h"
#include "engine/geometry/LayoutElement.h"
#include "engine/typography/TextItem.h"
#include "ui/widgets/buttons/ComplexToggle.h"
#include "ui/widgets/panels/EnhanceablePanel.h"

#include <algorithm>

namespace Vexlin {
namespace {

constexpr float TintSeconds = 0.1F;

} // namespace

void ToggleBlock::AddOption(const QString& name, bool active, ToggleCallback toggleCallback, bool isDefault,
                            bool registerToggle) {
    AddOption({}, std::nullopt, name, active, std::move(toggleCallback), isDefault, registerToggle);
}

void ToggleBlock::AddOption(const QString& icon, std::optional<Color> color, const QString& name, bool active,
                            ToggleCallback toggleCallback, bool isDefault, bool registerToggle) {
    // Read before the append, so it equals the option's position in the list: the third option
    // gets index 2 and the name ToggleTemplate2. The handler below captures it.
    const int index = ToggleCount();
    const Ref<ComplexToggle> toggle =
        toggleTemplate.Instantiate<ComplexToggle>(toggleParent ? toggleParent.GetRef() : Object());
    if (!toggle) {
        return;
    }
    toggles.append(toggle);
    toggle->Object()->SetName("ToggleTemplate" + QString::number(index));
    toggle->SetActive(true);
    toggle->SetTitle(name);
    toggle->SetColor(color);
    if (!icon.isEmpty()) {
        toggle->SetIcon(icon);
    }
    // Set before the handler is attached, so that the initial state reports nothing.
    toggle->SetIsOn(active);
    if (toggleCallback) {
        // A default counts only together with a callback, and a later default replaces an earlier
        // one.
        if (isDefault) {
            defaultOnIndex = index;
        }
        toggle->ValueChanged.Add(
            this, [this, index, toggleCallback](bool isOn) { OnOptionToggled(index, isOn, toggleCallback); });
    }
    if (toggleGroup && registerToggle) {
        toggle->SetGroup(toggleGroup);
    }
    RefreshDescription();
    if (keepLastObject) {
        keepLastObject->SetAsLastSibling();
    }
    ReleaseMinimumHeight();
}

// The callback runs before the states are read, so a change that it makes to other options is
// taken into account.
void ToggleBlock::OnOptionToggled(int index, bool isOn, const ToggleCallback& callback) {
    callback(index, isOn);
    const bool allOff = std::ranges::none_of(
        toggles, [](const Ref<ComplexToggle>& toggle) { return toggle && toggle->IsOn(); });
    // A block with a single option may still be switched off, as there is no other to fall back
    // on.
    if (!allowSwitchOff && toggles.size() > 1 && allOff) {
        // The default, or else the next option round the block.
        const bool hasDefault = defaultOnIndex >= 0 && defaultOnIndex < toggles.size();
        // With three options and no default, turning off the last one at index 2 gives 2 + 1 = 3,
        // which is past the end, so the choice wraps to 0.
        const int next = index + 1 < toggles.size() ? index + 1 : 0;
        if (const Ref<ComplexToggle> fallback = toggles.value(hasDefault ? defaultOnIndex : next)) {
            // If the fallback has a handler, its change comes back through this method and is
            // reported like a tap.
            fallback->SetIsOn(true);
        }
    }
    // Still needed after a fallback, since an option without a callback has no handler to refresh
    // the summary.
    RefreshDescription();
}

// Runs at start and after each added option; a minimised panel keeps its minimum height.
void ToggleBlock::ReleaseMinimumHeight() {
    if (enhanceablePanel && !enhanceablePanel->Minimized() && enhanceableLayoutElement) {
        enhanceableLayoutElement->SetMinHeight(-1);
    }
}

void ToggleBlock::Clear() {
    for (auto toggle = toggles.rbegin(); toggle != toggles.rend(); ++toggle) {
        if (*toggle) {
            Destroy((*toggle)->Object());
        }
    }
    toggles.clear();
    // The list is already empty here, so this only reaches the blockers, the tints and the
    // description.
    SetInteractable(true, false);
}

void ToggleBlock::SetInteractable(bool interactable, bool instant, const QString& meta) {
    for (const Ref<SceneObject>& blocker : uiBlockers) {
        if (blocker) {
            blocker->SetActive(!interactable);
        }
    }
    const Color tint = interactable ? Color(1, 1, 1) : Color(disabledColor);
    for (const Ref<Graphic>& target : colorTintGraphicTargets) {
        if (target) {
            target->CrossFadeColor(tint, instant ? 0 : TintSeconds);
        }
    }
    for (const Ref<ComplexToggle>& toggle : toggles) {
        if (toggle) {
            toggle->SetInteractable(interactable, instant);
        }
    }
    if (!descriptionText) {
        return;
    }
    if (interactable) {
        RefreshDescription();
    } else {
        // A locked block shows this text in place of the summary, with the caller's value filled
        // into the template.
        descriptionText->SetText(I2Loc::Get("Upgrades/SELECT_RANK_TEMPLATE", {meta}));
    }
}

void ToggleBlock::SetAllTogglesOff() {
    if (toggleGroup) {
        toggleGroup->SetAllTogglesOff(true);
    }
}

// Options without a title are left out, so they add no stray comma; with none on, the text becomes
// empty.
void ToggleBlock::RefreshDescription() {
    if (!descriptionText || !describes) {
        return;
    }
    QStringList selected;
    for (const Ref<ComplexToggle>& toggle : toggles) {
        if (toggle && toggle->IsOn() && !toggle->Title().isEmpty()) {
            selected.append(toggle->Title());
        }
    }
    descriptionText->SetText(selected.join(", "));
}

void ToggleBlock::HideDescription() {
    // Cleared first, so that later option changes return early from RefreshDescription and leave
    // the text alone.
    describes = false;
    descriptionText.SetText({});
}

int ToggleBlock::GetActiveToggleIndex() const {
    for (int index = 0; index < toggles.size(); ++index) {
        if (toggles[index] && toggles[index]->IsOn()) {
            return index;
        }
    }
    return -1;
}

void ToggleBlock::SetBlockTitle(const QString& title) {
    toggleBlockTitle.SetText(title);
}

} // namespace Vexlin
