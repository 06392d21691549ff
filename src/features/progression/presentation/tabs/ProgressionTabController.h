#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"
#include "features/progression/business/ProgressionModel.h"
#include "ui/navigation/tabs/TabDefinitions.h"

namespace Vexlin {
class LoadingScreenController;
class TooltipBlueprint;
class TooltipDisplaySettings;
class TrackerTooltipData;
} // namespace Vexlin

namespace Vexlin::Progression {

class TabProgressionsView;

/// One season's tab of the seasons screen: it claims the season's levels, opens them in full, sells the
/// season's pass and fetches the seasons again after a claim. Every tab follows every fetch, so a claim in
/// one tab updates all. The tab of an ended season with rewards waiting, when it is the first, is pointed
/// out.
class ProgressionTabController : public Component, public ITabViewController {
    Q_OBJECT
    QML_ELEMENT

public:
    /// How long an ended season stays on screen before the seasons are shown afresh.
    static constexpr double ExpiryReopenSeconds = 3.0;

    using Component::Component;

    void OnSceneFocus() override;
    /// Not supported: a season's tab is always made from its season.
    void TabSetUp(const Ref<TabBaseScriptableObject>& unTypedFilter, int index,
                  TabCallbacks callbacks) override;
    void MultiTabSetUp(const Value& dataBlob, int index, const Ref<BaseTabItem>& tabItem,
                       TabCallbacks callbacks) override;
    void HideView() override;
    void ShowView() override;

    Task<> OnClaimLevel(ProgressionModelPtr season, ProgressionLevelModelPtr level);
    /// Fetches the seasons again under the tab's loading overlay; the tabs hear of them from the manager.
    Task<> Refresh();
    Task<> PurchaseBonusPass();

    const ProgressionModelPtr& Model() const { return progressionModel; }
    int TabIndex() const { return tabIndex; }
    bool ShouldRefresh() const { return shouldRefresh; }
    Ref<TabProgressionsView> View() const { return view.GetRef(); }

protected:
    void OnDestroy() override;

private:
    Task<> FinishSetUp();
    void HandleDataRefresh(const QList<ProgressionModelPtr>& models);
    void ProgressionLevelClaimed() { shouldRefresh = true; }
    void PointAtTab(const Ref<BaseTabItem>& tabItem);
    std::optional<int> Counter() const;
    /// The tab shows, on a screen that shows.
    bool IsShown() const;
    void OnProgressionExpired();
    Routine ReopenAfterExpiry();
    void OnSeasonInfoPopupClicked();
    void ShowPurchasePopup();
    void OnViewLevelDetails(int levelIndex);

    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED_REQUIRED(TabProgressionsView, view);
    /// What the tooltip on an ended season's tab says, how it closes and where it stands.
    AUTHORED_REQUIRED(TooltipBlueprint, tooltipBlueprint);
    AUTHORED_REQUIRED(TooltipDisplaySettings, tooltipDisplaySettings);
    AUTHORED_REQUIRED(TrackerTooltipData, trackerTooltipData);

    OwnedCallback<int, bool, std::optional<int>> changeState;
    int tabIndex = -1;
    ProgressionModelPtr progressionModel;
    /// A level was claimed elsewhere: the tab fetches again when the screen shows again.
    bool shouldRefresh = false;
    Routine expiring;
};

} // namespace Vexlin::Progression
