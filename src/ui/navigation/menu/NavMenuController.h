#pragma once

#include "engine/objects/Component.h"
#include "ui/layout/data/LayoutTemplateData.h"

namespace Vexlin {

class CustomButton;
class NavMenuView;

/// What the navigation menu's entries do: each checks its gates, closes the menu, asks the current screen to
/// let go and opens its screen on a cleared stack. Feature states are read again at every opening.
class NavMenuController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetButtonStates();

protected:
    void Start() override;

private:
    /// Opens a screen after the current one agrees; false when it refuses.
    static Task<bool> TryNavigateToLayout(LayoutTemplateDataPtr initializerData, QString transitionInName);
    /// Opens a screen and tracks the event once it has opened.
    Task<> Open(LayoutTemplateDataPtr screen, QString transitionIn, QString analyticsEvent);
    /// Whether the screen behind an entry's feature key has been built.
    static bool HasScreen(const QString& featureKey);
    /// Whether the running edition has the feature at all: the timeline and contests belong to a few, whose
    /// flag alone would otherwise offer an entry that leads nowhere.
    static bool EditionHas(const QString& featureKey);
    /// The key of the launcher's entry, which no flag gates: the build carries the launcher or not.
    static constexpr auto LauncherEntry = "Launcher";
    static void ShowPopup(const QString& messageTerm, const QString& titleTerm = {});

    void OnNavOpen();
    void OnNavClose();
    void CloseMenu();

    void NewTradeButtonClicked();
    void NewsButtonClicked();
    void HomeButtonClicked();
    void CollectionButtonClicked();
    void StoreButtonClicked();
    void CraftingButtonClicked();
    void AwardsButtonClicked();
    void ArcadeButtonClicked();
    void MissionsButtonClicked();
    void ContestsButtonClicked();
    void CollectorTimelineButtonClicked();
    void CampaignButtonClicked();
    Task<> LauncherButtonClicked();
    void ProfileButtonClicked();
    void SettingsButtonClicked();
    void ProgressionButtonClicked();
    Task<> OpenArticles();

    AUTHORED_REQUIRED(NavMenuView, navMenuView);
    AUTHORED_LIST(CustomButton, navMenuButtons);
};

} // namespace Vexlin
