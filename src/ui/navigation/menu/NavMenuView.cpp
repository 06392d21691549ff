/*
 * Turns the menu's buttons into events and shows or hides the canvas it sits on. Awake hands the
 * progression slot to DecorateProgressionEntry, pairs each button with an event of this view and
 * subscribes to the toggle, whose changes come out as OnShowNavMenu or OnHideNavMenu.
 * ToggleNavMenuOff works through the toggle, while Show and Hide only switch the canvas.
 */
#include "ui/navigation/menu/NavMenuView.h"

#include "engine/controls/Button.h"
#include "engine/geometry/Canvas.h"
#include "engine/typography/TextItem.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/layout/frame/NavMenuToggle.h"
#include "ui/widgets/badges/CustomButton.h"

namespace Vexlin {

void NavMenuView::Awake() {
    if (progressionSlot && DecorateProgressionEntry) {
        DecorateProgressionEntry(progressionSlot);
    }
    // The events are members of the view, so the pointers captured by the click handlers stay good
    // after this local table is gone. The pairing is made here alone: claimButton, for one, raises
    // ArcadeButtonClicked.
    const std::pair<Ref<ButtonPresenter>, Event<>*> entries[] = {
        {newTradeButton, &NewTradeButtonClicked},
        {newsButton, &NewsButtonClicked},
        {homeButton, &HomeButtonClicked},
        {collectionButton, &CollectionButtonClicked},
        {storeButton, &StoreButtonClicked},
        {craftingButton, &CraftingButtonClicked},
        {awardsButton, &AwardsButtonClicked},
        {claimButton, &ArcadeButtonClicked},
        {missionsButton, &MissionsButtonClicked},
        {contestsButton, &ContestsButtonClicked},
        {collectorTimelineButton, &CollectorTimelineButtonClicked},
        {campaignButton, &CampaignButtonClicked},
        {launcherButton, &LauncherButtonClicked},
        {profileButton, &ProfileButtonClicked},
        {settingsButton, &SettingsButtonClicked},
        {progressionButton, &ProgressionButtonClicked},
    };
    // Any entry may be left out of the scene.
    for (const auto& [button, event] : entries) {
        if (button) {
            button->OnClick.Add(this, [event] { event->Raise(); });
        }
    }
    navMenuToggle->OnToggled.Add(this, &NavMenuView::OnToggled);
}

void NavMenuView::OnToggled(bool visible) {
    if (visible) {
        OnShowNavMenu.Raise();
    } else {
        OnHideNavMenu.Raise();
    }
}

bool NavMenuView::ToggleNavMenuOff() {
    navMenuToggle->SetVisible(false);
    return true;
}

Ref<Canvas> NavMenuView::FindCanvas() {
    // Looked up on first use and then kept. With no canvas among the parents the result stays
    // null, Show and Hide do nothing, and the next call searches again.
    if (!canvas) {
        canvas = GetComponentInParent<Canvas>();
    }
    return canvas;
}

void NavMenuView::Show() {
    if (const Ref<Canvas> found = FindCanvas()) {
        found->SetCanvasEnabled(true);
    }
}

void NavMenuView::Hide() {
    if (const Ref<Canvas> found = FindCanvas()) {
        found->SetCanvasEnabled(false);
    }
}

void NavMenuView::SetButtonState(const Ref<CustomButton>& customButton, FeatureState state) {
    if (!customButton || !customButton->GetButton()) {
        return;
    }
    const Ref<Button> button = customButton->GetButton();
    // Activity, interactivity and text opacity are written on each call, so an entry going from
    // TempOff to On has its text brought back from 0.3 to 1.0.
    customButton->Object()->SetActive(state != FeatureState::Off);
    button->SetInteractable(state == FeatureState::On);
    if (const Ref<TextItem> text = customButton->Text()) {
        text->Item()->setOpacity(state == FeatureState::TempOff ? TEMP_OFF_ALPHA : 1.0);
    }
    if (state == FeatureState::TempOff && customButton->Rooster()) {
        customButton->Rooster()->SetActive(false);
    }
}

} // namespace Vexlin
