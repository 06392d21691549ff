/*
 * Feeds a recycling scroll list from a kept copy of the tab's missions. Initialize sets the title
 * and timer, then either populates the list or switches to the empty content. The scroll view asks
 * by index whether a cell may be added and reports each one added; InitCell then binds it to the
 * mission at that index, with the kept claim callback and cache tag. The holdsList flag tells
 * whether there is a list to answer from, and Clear resets it.
 */
#include "features/missions/presentation/tabs/TabMissionsView.h"

#include "engine/typography/TextItem.h"
#include "features/missions/presentation/tabs/TabMissionItemDefinitionSO.h"
#include "features/missions/presentation/tabs/TabMissionItemView.h"
#include "ui/navigation/tabs/TabDefinitions.h"
#include "ui/scroll/RecycleScrollCell.h"
#include "ui/scroll/RecycleScrollView.h"

namespace Vexlin::Missions {

void TabMissionsView::Awake() {
    myRecycleScrollView->Clear(true);
    myRecycleScrollView->Init(false, false, true);
    myRecycleScrollView->CellAdded.Add(this, &TabMissionsView::OnCellAdded);
    myRecycleScrollView->CanAddCell.Add(this, &TabMissionsView::OnCanAddCell);
}

void TabMissionsView::Initialize(const QList<MissionPtr>& missions, const QString& collectiblesCacheTag,
                                 const QString& sectionTitle, DateTime expirationTime, bool hideIfEmpty,
                                 ClaimCallback claimCb, OwnedCallback<> expireCb,
                                 const TabBaseDataObject* tabDataObject) {
    // Without a data object, the former one and its title key stay in use.
    if (tabDataObject) {
        myDataObject = tabDataObject;
        sectionTitleKey = tabDataObject->GetTitle();
    }
    title.SetActive(!sectionTitle.isEmpty());
    title.SetText(sectionTitle);
    ShowTimer(expirationTime, expireCb);
    if (!missions.isEmpty()) {
        listRoot->SetActive(true);
        emptyRoot->SetActive(false);
        PopulateMissions(Listed(missions), collectiblesCacheTag, claimCb);
        return;
    }
    // The controller passes its interactiveIfEmpty here: true keeps the view active with its empty
    // content, false deactivates it altogether.
    Object()->SetActive(hideIfEmpty);
    listRoot->SetActive(false);
    emptyRoot->SetActive(true);
    Clear();
}

void TabMissionsView::PopulateMissions(const QList<MissionPtr>& missions, const QString& collectiblesCacheTag,
                                       const ClaimCallback& claimCb) {
    // This must be worked out before myMissions is overwritten. Five missions replaced by five
    // others refill the visible cells in place; five replaced by four, or a first list after
    // Clear, lead to a Refresh.
    const bool sameLength = holdsList && missions.size() == myMissions.size();
    myMissions = missions;
    holdsList = true;
    // Both are stored before any cell is filled, because InitCell reads them from here.
    passedClaimCB = claimCb;
    passedCollectiblesCacheTag = collectiblesCacheTag;
    const QList<Ref<RecycleScrollCell>>& cells = myRecycleScrollView->GetVisibleCells();
    // Cells that would show another number of missions are asked for again around where the user was.
    if (cells.isEmpty() || !sameLength) {
        myRecycleScrollView->Refresh();
        return;
    }
    // Visible cells are matched to missions by counting on from the top index. With a top index of
    // 3, four cells and six missions, the first three cells take missions 3, 4 and 5, and the
    // fourth, at 6, is switched off.
    const int start = myRecycleScrollView->TopIndex();
    for (qsizetype k = 0; k < cells.size(); ++k) {
        const int index = start + int(k);
        if (index < myMissions.size()) {
            InitCell(cells[k], index);
        } else {
            cells[k]->Object()->SetActive(false);
        }
    }
}

void TabMissionsView::Clear() {
    myMissions.clear();
    holdsList = false;
    myRecycleScrollView->Clear(true);
}

void TabMissionsView::OnCellAdded(const Ref<RecycleScrollCell>& cell, int index) {
    if (holdsList) {
        InitCell(cell, index);
    }
}

void TabMissionsView::OnCanAddCell(int index) {
    // The answer is given by adding the cell; for an index outside the list nothing is added,
    // which bounds the scrolling.
    if (holdsList && index >= 0 && index < myMissions.size()) {
        myRecycleScrollView->AddCell(index);
    }
}

void TabMissionsView::InitCell(const Ref<RecycleScrollCell>& cell, int index) {
    const Ref<TabMissionItemView> item = cell ? cell->GetComponentInChildren<TabMissionItemView>() : nullptr;
    if (!item || index < 0 || index >= myMissions.size()) {
        return;
    }
    const MissionPtr& mission = myMissions[index];
    item->Initialize(mission, passedCollectiblesCacheTag, passedClaimCB, DefinitionFilter(*mission));
}

Ref<TabMissionItemDefinitionSO> TabMissionsView::DefinitionFilter(const Mission& mission) const {
    // The authored order decides when several looks fit, so a narrow look has to stand before a
    // broader one.
    for (const Ref<TabMissionItemDefinitionSO>& look : missionItemDefinitions) {
        // A look always asks for an exact first-time match.
        if (look && look->GetFilter().Passes(mission, false)) {
            return look;
        }
    }
    return defaultMissionItemDefinition.GetRef();
}

void TabMissionsView::RefreshList() {
    // A list that already has visible cells is left as it is.
    if (myRecycleScrollView->GetVisibleCells().isEmpty()) {
        myRecycleScrollView->Refresh();
    }
}

void TabMissionsView::ShowEmpty() {
    // The kept missions are not dropped here, unlike in Clear, so HasMissions still answers for
    // the last list.
    listRoot->SetActive(false);
    emptyRoot->SetActive(true);
}

void TabMissionsView::Hide() {
    listRoot->SetActive(false);
    emptyRoot->SetActive(false);
    Object()->SetActive(false);
}

bool TabMissionsView::HasMissions() const {
    return holdsList && !myMissions.isEmpty();
}

Ref<ScrollRect> TabMissionsView::GetScrollRect() const {
    return myRecycleScrollView.GetRef();
}

} // namespace Vexlin::Missions
