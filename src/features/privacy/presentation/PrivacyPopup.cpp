/*
 * Builds the consent popup from a provider's texts, flags and groups, and reports clicks and
 * switches back to that provider. Initialize fills the texts and buttons, then makes a block of
 * switches for each group, and each block keeps its group and sub-groups in step. A switch that
 * follows another is set silently, so the block reports that change itself. The accept, reject,
 * confirm, exit and back paths all end in Close, which completes the task handed out by
 * WaitForSelection.
 */
#include "features/privacy/presentation/PrivacyPopup.h"

#include "core/logging/VELog.h"
#include "engine/typography/TextItem.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/widgets/buttons/ComplexButton.h"
#include "ui/widgets/buttons/ComplexToggle.h"

namespace Vexlin::Privacy {
namespace {

/// Shows a text field with its text, or hides it when there is none.
void ShowText(const Ref<TextItem>& field, const QString& text) {
    if (!field) {
        return;
    }
    field->Object()->SetActive(!text.isEmpty());
    if (!text.isEmpty()) {
        field->SetText(text);
    }
}

void ShowButton(const Ref<ComplexButton>& button, bool shown, const QString& label) {
    if (!button) {
        return;
    }
    button->Object()->SetActive(shown);
    button->SetText(label);
}

} // namespace

// Without a provider or a group the block stays empty, and its handlers, which use both unchecked,
// are never subscribed.
void PrivacyGroupToggle::Initialize(IPrivacyProvider* privacyProvider,
                                    const IPrivacyProvider::PrivacyGroupPtr& group) {
    if (!privacyProvider || !group) {
        return;
    }
    provider = privacyProvider;
    mainToggle = {group, GenerateToggle(mainToggleAttach, *group)};
    if (mainToggle.second) {
        mainToggle.second->ValueChanged.Add(this, &PrivacyGroupToggle::OnMainToggle);
    }
    // A parent whose list is missing or empty counts as having no sub-groups, and its container is
    // hidden.
    const bool hasSubGroups = group->IsParent() && group->SubGroups && !group->SubGroups->isEmpty();
    subToggleAttach.SetActive(hasSubGroups);
    if (!hasSubGroups) {
        return;
    }
    for (const IPrivacyProvider::PrivacyGroupPtr& subGroup : *group->SubGroups) {
        const Ref<ComplexToggle> toggle = GenerateToggle(subToggleAttach, *subGroup);
        if (!toggle) {
            continue;
        }
        // The lambda copies the shared pointer, so the sub-group lives as long as the
        // subscription. Toggles that could not be made were skipped above, which lets the loops
        // over subToggles use each one unchecked.
        toggle->ValueChanged.Add(this, [this, subGroup](bool isOn) { OnSubToggle(subGroup, isOn); });
        subToggles.append({subGroup, toggle});
    }
}

QList<Ref<ComplexToggle>> PrivacyGroupToggle::SubToggles() const {
    QList<Ref<ComplexToggle>> toggles;
    for (const auto& [group, toggle] : subToggles) {
        toggles.append(toggle);
    }
    return toggles;
}

Ref<ComplexToggle> PrivacyGroupToggle::GenerateToggle(const Ref<SceneObject>& container,
                                                      const IPrivacyProvider::PrivacyGroup& group) {
    if (!container) {
        return nullptr;
    }
    const Ref<ComplexToggle> toggle = toggleTemplate.Instantiate<ComplexToggle>(container);
    if (!toggle) {
        return nullptr;
    }
    toggle->Object()->SetActive(true);
    // Consent that is always active shows as on but locked, even if IsConsentActive is false.
    toggle->SetInteractable(!group.IsAlwaysActive);
    // Set before anything listens, so that building the popup reports nothing.
    toggle->SetIsOnWithoutNotify(group.IsConsentActive || group.IsAlwaysActive);
    toggle->UpdateState();
    toggle->SetTitle(group.Name);
    toggle->SetBody(group.Description);
    toggle->SetCheckboxVisibility(group.ShouldShowToggle);
    return toggle;
}

// Reports the group first, then each sub-group that really changes. With A on, B off and C always
// active, switching the group off reports the group and A; B already matches and C stays on.
void PrivacyGroupToggle::OnMainToggle(bool isOn) {
    provider->OnTogglePreference(isOn, *mainToggle.first);
    for (const auto& [subGroup, toggle] : subToggles) {
        // Consent that cannot be withdrawn stays given, whatever its group does.
        if (subGroup->IsAlwaysActive || toggle->IsOn() == isOn) {
            continue;
        }
        // A notifying change would run OnSubToggle, which would report this sub-group a second
        // time.
        toggle->SetIsOnWithoutNotify(isOn);
        toggle->UpdateState();
        provider->OnTogglePreference(isOn, *subGroup);
    }
}

// One sub-group switched off is enough to switch the group off, but switching the group on takes
// all of them. With the group, A and B off, switching B on leaves the group off; switching A on
// after that finds none off and turns the group on too. The other sub-groups are not touched
// either way.
void PrivacyGroupToggle::OnSubToggle(const IPrivacyProvider::PrivacyGroupPtr& subGroup, bool isOn) {
    provider->OnTogglePreference(isOn, *subGroup);
    const Ref<ComplexToggle>& main = mainToggle.second;
    if (!main) {
        return;
    }
    if (isOn) {
        const bool anyOff = std::any_of(subToggles.cbegin(), subToggles.cend(),
                                        [](const auto& entry) { return !entry.second->IsOn(); });
        if (!main->IsOn() && anyOff) {
            return;
        }
        main->SetIsOnWithoutNotify(true);
        main->UpdateState();
        provider->OnTogglePreference(true, *mainToggle.first);
    } else if (main->IsOn()) {
        main->SetIsOnWithoutNotify(false);
        main->UpdateState();
        provider->OnTogglePreference(false, *mainToggle.first);
    }
}

void PrivacyPopup::Awake() {
    // A template may leave out any of the buttons but the templates of the groups.
    const std::pair<Ref<Button>, void (PrivacyPopup::*)()> buttons[] = {
        {exitButton, &PrivacyPopup::Close},
        {acceptAllButton.As<Button>(), &PrivacyPopup::OnAcceptAll},
        {rejectAllButton.As<Button>(), &PrivacyPopup::OnRejectAll},
        {confirmChoicesButton.As<Button>(), &PrivacyPopup::OnConfirmChoices}};
    for (const auto& [button, handler] : buttons) {
        if (button) {
            button->Clicked.Add(this, handler);
        }
    }
}

void PrivacyPopup::Initialize(IPrivacyProvider* privacyProvider, bool backButtonEnabled) {
    if (!privacyProvider) {
        VELog::LogError("PrivacyPopup.Initialize() Invalid IPrivacyProvider");
        return;
    }
    provider = privacyProvider;
    if (backButtonEnabled) {
        BackButtonManager::AddHandler(this, &PrivacyPopup::BackButtonTriggered);
    }
    // The root around the exit button is preferred; without one the button's own object serves,
    // and without either there is nothing to show or hide.
    const Ref<SceneObject> root = exitButtonRoot ? exitButtonRoot.GetRef()
                                  : exitButton   ? exitButton->Object()
                                                 : Ref<SceneObject>();
    if (root) {
        root->SetActive(provider->ShowCloseButton());
    }
    ShowButton(acceptAllButton, provider->ShowAllowAllButton(), provider->GetAllowAllText());
    ShowButton(rejectAllButton, provider->ShowRejectAllButton(), provider->GetRejectAllText());
    ShowButton(confirmChoicesButton, true, provider->GetConfirmChoicesText());
    ShowText(headerText, provider->GetHeaderText());
    ShowText(bodyText, provider->GetBodyText());
    ShowText(groupText, provider->GetGroupTitleText());
    for (const IPrivacyProvider::PrivacyGroupPtr& group : provider->CreatePrivacyGroups()) {
        const Ref<PrivacyGroupToggle> block = groupTemplate.Instantiate<PrivacyGroupToggle>(groupRoot);
        if (block) {
            // The switches are built before the block is shown, and a block that could not be made
            // never enters groups.
            block->Initialize(provider.Get(), group);
            block->Object()->SetActive(true);
            groups.append(block);
        }
    }
}

bool PrivacyPopup::BackButtonTriggered() {
    Close();
    return true;
}

void PrivacyPopup::Close() {
    // Can be reached twice, for instance by the back button after a click, so it only tries to set
    // the result.
    waitForSelectionTask.TrySetResult(true);
}

void PrivacyPopup::OnAcceptAll() {
    if (provider) {
        provider->OnAllowAllButtonClick();
    }
    Close();
}

void PrivacyPopup::OnRejectAll() {
    if (provider) {
        provider->OnRejectAllButtonClick();
    }
    Close();
}

void PrivacyPopup::OnConfirmChoices() {
    if (provider) {
        provider->OnConfirmChoicesButtonClick();
    }
    Close();
}

} // namespace Vexlin::Privacy
