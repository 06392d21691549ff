/*
 * Fills one section of the list and keeps its fold state. Initialize restores the remembered fold,
 * sets the title and timer, then either fills the rows or switches to the empty content. Folding
 * by the user comes back through the panel's events and is stored under the section's title, while
 * a flag keeps restored folds from being stored as choices.
 */
#include "features/missions/presentation/lists/MissionsView.h"

#include "core/logging/VELog.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/records/Json.h"
#include "engine/typography/TextItem.h"
#include "features/missions/presentation/items/MissionItemView.h"
#include "ui/widgets/panels/EnhanceablePanel.h"

namespace Vexlin::Missions {

void MissionsView::Awake() {
    if (expandablePanel) {
        // The authored state has to be read here, before Initialize can restore a remembered one,
        // since RememberExpansion later compares against it.
        designExpanded = !expandablePanel->Minimized();
        expandablePanel->OnMinimize.Add(this, &MissionsView::OnMinimize);
        expandablePanel->OnMaximize.Add(this, &MissionsView::OnMaximize);
    }
}

void MissionsView::Initialize(const QList<MissionPtr>& missions, const QString& collectiblesCacheTag,
                              const QString& sectionTitle, DateTime expirationTime, bool hideIfEmpty,
                              ClaimCallback claimCb, OwnedCallback<> expireCb,
                              const TabBaseDataObject* tabDataObject) {
    if (tabDataObject) {
        VELog::LogWarning("Tab Info included!! Make sure this Mission view is not a tabMissionView!!");
    } else {
        // The expansion is remembered under the title as shown, so another language starts from the
        // design's.
        sectionTitleKey = sectionTitle;
        // The pointer tells a missing entry from a stored false: null leaves the panel as it is,
        // while false folds it shut.
        const bool* remembered = NorkaPlayerPrefs::MissionIdToCollapsedStateDictionary.Find(sectionTitle);
        if (expandablePanel && remembered) {
            // Restoring it is not a choice of the user's.
            restoring = true;
            if (*remembered) {
                expandablePanel->Maximize();
            } else {
                expandablePanel->Minimize();
            }
            restoring = false;
        }
        title.SetText(sectionTitle);
    }
    ShowTimer(expirationTime, expireCb);
    if (!missions.isEmpty()) {
        Object()->SetActive(true);
        listRoot->SetActive(true);
        emptyRoot->SetActive(false);
        // An emptied list stays a list.
        PopulateMissions(Listed(missions), collectiblesCacheTag, claimCb);
        return;
    }
    // The whole section disappears only if the caller asked for that; otherwise the empty content
    // stands in for the list.
    Object()->SetActive(!hideIfEmpty);
    listRoot->SetActive(false);
    emptyRoot->SetActive(true);
    Clear();
}

void MissionsView::PopulateMissions(const QList<MissionPtr>& missions, const QString& collectiblesCacheTag,
                                    const ClaimCallback& claimCb) {
    // Existing rows are initialized again with the mission now at their position, so new ones are
    // made only when the list grows.
    for (qsizetype i = 0; i < missions.size(); ++i) {
        if (i >= missionViews.size()) {
            missionViews.append(missionViewTemplate.Instantiate<MissionItemView>(itemParent));
        }
        const Ref<MissionItemView>& view = missionViews[i];
        view->Object()->SetActive(true);
        view->Initialize(missions[i], collectiblesCacheTag, claimCb, {});
    }
    // Views are kept by position; those past the list go, last first.
    while (missionViews.size() > missions.size()) {
        // With five views and three missions, the views at 4 and 3 are destroyed, and 0 to 2 keep
        // their places.
        Destroy(missionViews.takeLast()->Object());
    }
}

void MissionsView::Clear() {
    for (const Ref<MissionItemView>& view : missionViews) {
        Destroy(view->Object());
    }
    missionViews.clear();
}

void MissionsView::OnMinimize() {
    RememberExpansion(false);
}

void MissionsView::OnMaximize() {
    RememberExpansion(true);
}

void MissionsView::RememberExpansion(bool expanded) {
    if (restoring || sectionTitleKey.isEmpty()) {
        return;
    }
    // Only a change from what the section would show anyway is worth keeping.
    const bool* remembered = NorkaPlayerPrefs::MissionIdToCollapsedStateDictionary.Find(sectionTitleKey);
    // Suppose the design is open and nothing is stored: opening writes nothing and closing stores
    // false. Opening again then differs from the stored false and stores true, so the entry is
    // updated, not removed.
    if (remembered ? *remembered == expanded : expanded == designExpanded) {
        return;
    }
    NorkaPlayerPrefs::MissionIdToCollapsedStateDictionary.Set(sectionTitleKey, expanded);
    // The text has to follow the dictionary, because MissionsController reloads the dictionary
    // from it with each announced set and would otherwise bring back the old fold.
    NorkaPlayerPrefs::missionIdToCollapsedState.SetValue(
        ToJson(NorkaPlayerPrefs::MissionIdToCollapsedStateDictionary));
}

} // namespace Vexlin::Missions
