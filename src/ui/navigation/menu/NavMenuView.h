#pragma once

#include "core/config/FeatureState.h"
#include "engine/objects/Component.h"

#include <functional>

namespace Vexlin {

class ButtonPresenter;
class Canvas;
class CustomButton;
class NavMenuToggle;

/// The navigation menu's entries. It turns each entry's tap into an event of its own and the toggle's
/// changes into show and hide events; what an entry does is the controller's.
class NavMenuView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Lays the season's own look (its level and its badge) over the progression entry; filled by the
    /// progression feature.
    static inline std::function<void(const Ref<SceneObject>& slot)> DecorateProgressionEntry;

    /// The text of an entry whose feature is coming soon.
    static constexpr float TEMP_OFF_ALPHA = 0.3F;

    Event<> NewTradeButtonClicked;
    Event<> NewsButtonClicked;
    Event<> HomeButtonClicked;
    Event<> CollectionButtonClicked;
    Event<> StoreButtonClicked;
    Event<> CraftingButtonClicked;
    Event<> AwardsButtonClicked;
    Event<> ArcadeButtonClicked;
    Event<> MissionsButtonClicked;
    Event<> ContestsButtonClicked;
    Event<> CollectorTimelineButtonClicked;
    Event<> CampaignButtonClicked;
    Event<> LauncherButtonClicked;
    Event<> ProfileButtonClicked;
    Event<> SettingsButtonClicked;
    Event<> ProgressionButtonClicked;

    Event<> OnShowNavMenu;
    Event<> OnHideNavMenu;

    /// Closes the menu. As a back-key handler it always takes the press.
    bool ToggleNavMenuOff();

    void Show();
    void Hide();

    /// On: shown and usable. TempOff: shown, inert, its text faded and its badge hidden. Off: hidden.
    static void SetButtonState(const Ref<CustomButton>& customButton, FeatureState state);

protected:
    void Awake() override;

private:
    void OnToggled(bool visible);
    Ref<Canvas> FindCanvas();

    AUTHORED_REF(ButtonPresenter, newTradeButton);
    AUTHORED_REF(ButtonPresenter, newsButton);
    AUTHORED_REF(ButtonPresenter, homeButton);
    AUTHORED_REF(ButtonPresenter, collectionButton);
    AUTHORED_REF(ButtonPresenter, storeButton);
    AUTHORED_REF(ButtonPresenter, craftingButton);
    AUTHORED_REF(ButtonPresenter, awardsButton);
    AUTHORED_REF(ButtonPresenter, claimButton);
    AUTHORED_REF(ButtonPresenter, missionsButton);
    AUTHORED_REF(ButtonPresenter, contestsButton);
    AUTHORED_REF(ButtonPresenter, campaignButton);
    AUTHORED_REF(ButtonPresenter, collectorTimelineButton);
    AUTHORED_REF(ButtonPresenter, launcherButton);
    AUTHORED_REF(ButtonPresenter, settingsButton);
    AUTHORED_REF(ButtonPresenter, profileButton);
    AUTHORED_REF(ButtonPresenter, progressionButton);
    /// Where the progression feature lays its look over the entry.
    AUTHORED_REF(SceneObject, progressionSlot);
    AUTHORED_REQUIRED(NavMenuToggle, navMenuToggle);

    Ref<Canvas> canvas;
};

} // namespace Vexlin
