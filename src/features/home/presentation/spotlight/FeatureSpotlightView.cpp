#include "features/home/presentation/spotlight/FeatureSpotlightView.h"

#include "core/config/GameConfig.h"
#include "core/logging/VELog.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Waits.h"
#include "engine/typography/TextItem.h"
#include "ui/layout/container/LayoutContainer.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/scroll/OffScreenContent.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace Vexlin::Home {
namespace {

/// How long the cells out of sight wait after a layout: long enough for the rest of the screen to settle.
constexpr Seconds WaitingCellsPause = 1s;

/// Whether any of a cell shows within its carousel, where the cell now lies.
bool InSight(const SnapScrollCell& cell, const SnapScrollView& carousel) {
    if (!cell.IsActive()) {
        return false;
    }
    const QQuickItem* item = cell.Object()->Item();
    const QQuickItem* area = carousel.Object()->Item();
    const QRectF place = item->mapRectToItem(area, QRectF(0, 0, item->width(), item->height()));
    return place.intersects(QRectF(0, 0, area->width(), area->height()));
}

} // namespace

void FeatureSpotlightView::Awake() {
    OffScreenContent::Needed.Add(this, &FeatureSpotlightView::BuildHeldBackPage);
    viewButton->Clicked.Add(this, &FeatureSpotlightView::OnViewClicked);
    BindScrollView();
}

void FeatureSpotlightView::OnDestroy() {
    onView = {};
    onTextClicked = {};
}

void FeatureSpotlightView::Init(const QString& title, int visibleCount, Callback view,
                                FeatureState featureState, Callback textClicked) {
    visibleItemCount = std::max(visibleCount, 1);
    myFeatureState = featureState;
    titleText->SetTextWithEvent(title);
    onView = std::move(view);
    onTextClicked = std::move(textClicked);
    viewButton.SetActive(featureState == FeatureState::On && onView);
    BindScrollView();
    if (featureState == FeatureState::TempOff) {
        temporarilyDisabledRoot.SetActive(true);
        hasDataRoot->SetActive(false);
        noDataRoot->SetActive(false);
    }
    Object()->SetActive(featureState != FeatureState::Off);
}

void FeatureSpotlightView::BindScrollView() {
    if (isInit) {
        return;
    }
    scrollView->CellAdded.Add(this, &FeatureSpotlightView::OnCellAdded);
    scrollView->ScrolledEvent.Add(this, &FeatureSpotlightView::OnScrolledEvent);
    scrollView->CellSelected.Add(this, &FeatureSpotlightView::OnCellSelected);
    isInit = true;
}

void FeatureSpotlightView::InitCells(int startIndex) {
    waitingCells.clear();
    waitingCellsFill.Stop();
    // A module below the fold waits like a page beside the one in view, so that the screen first shows
    // sooner, unless something may look for its items wherever they lie.
    heldBack = OffScreenContent::MayWait() && !OffScreenContent::NearScreen(scrollView->Object()->Item());
    layingOut = true;
    scrollView->Clear();
    const int pages = static_cast<int>(std::ceil(static_cast<double>(itemData.size()) / visibleItemCount));
    scrollView->Init(pages, startIndex, pages > 1, false);
    layingOut = false;
    scrollIndex = scrollView->CurrentIndex();

    // Only now do the cells lie where the carousel put them: those in sight after all are filled at once.
    for (qsizetype i = 0; !heldBack && i < waitingCells.size();) {
        const Ref<SnapScrollCell> cell = waitingCells[i];
        if (InSight(*cell, *scrollView)) {
            waitingCells.removeAt(i);
            FillCell(*cell.As<FeatureSpotlightCell>(), *cell->Index());
        } else {
            ++i;
        }
    }
    if (!waitingCells.isEmpty()) {
        waitingCellsFill = FillWaitingCellsLater().Detach();
    }
}

void FeatureSpotlightView::OnCellAdded(const Ref<SnapScrollCell>& cell, int index) {
    const auto spotlightCell = cell.As<FeatureSpotlightCell>();
    if (!spotlightCell) {
        return;
    }
    waitingCells.removeAll(cell);
    if (layingOut && (index != scrollView->CurrentIndex() || heldBack)) {
        waitingCells.append(cell);
        return;
    }
    FillCell(*spotlightCell, index);
}

void FeatureSpotlightView::FillCell(FeatureSpotlightCell& cell, int index) {
    QList<SpotlightDataPtr> page;
    const qsizetype end = std::min<qsizetype>(qsizetype(index + 1) * visibleItemCount, itemData.size());
    for (qsizetype i = qsizetype(index) * visibleItemCount; i < end; ++i) {
        page.append(itemData[i]);
    }
    cell.SetData(page);
}

void FeatureSpotlightView::FillWaitingCell(const Ref<SnapScrollCell>& cell) {
    if (!cell || !cell->Index()) {
        return;
    }
    const auto spotlightCell = cell.As<FeatureSpotlightCell>();
    FillCell(*spotlightCell, *cell->Index());
    if (cellsRefreshing) {
        spotlightCell->SetDataRefreshing(true);
    }
    // The page in view was selected while it waited, and its items are told now.
    if (cell->Index() == scrollView->CurrentIndex()) {
        spotlightCell->SetSelected(*cell->Index(), false);
    }
}

void FeatureSpotlightView::FillWaitingCells() {
    while (!waitingCells.isEmpty()) {
        FillWaitingCell(waitingCells.takeFirst());
    }
}

bool FeatureSpotlightView::CarouselOnScreen() const {
    return OffScreenContent::NearScreen(scrollView->Object()->Item());
}

void FeatureSpotlightView::FillWaitingCellsInSight() {
    for (qsizetype i = 0; i < waitingCells.size();) {
        const Ref<SnapScrollCell> cell = waitingCells[i];
        if (cell && InSight(*cell, *scrollView)) {
            waitingCells.removeAt(i);
            FillWaitingCell(cell);
        } else {
            ++i;
        }
    }
}

void FeatureSpotlightView::FillWaitingPagesOnce() {
    const auto shown = [this](int page) {
        return std::ranges::any_of(scrollView->GetCells(), [&](const Ref<SnapScrollCell>& cell) {
            return cell && cell->Index() == page && cell.As<FeatureSpotlightCell>() &&
                   !waitingCells.contains(cell);
        });
    };
    // Looked for afresh after each: a page built may resize the carousel, and that fills cells too.
    for (;;) {
        const auto next = std::ranges::find_if(waitingCells, [&](const Ref<SnapScrollCell>& cell) {
            return cell && cell->Index() && (InSight(*cell, *scrollView) || !shown(*cell->Index()));
        });
        if (next == waitingCells.end()) {
            return;
        }
        const Ref<SnapScrollCell> cell = *next;
        waitingCells.erase(next);
        FillWaitingCell(cell);
    }
}

void FeatureSpotlightView::BuildHeldBackPage() {
    if (heldBack) {
        heldBack = false;
        FillWaitingCellsInSight();
    }
}

Routine FeatureSpotlightView::FillWaitingCellsLater() {
    // It goes on while the section is hidden, and ends with the view.
    const CancellationToken life = DestroyToken();
    // A module off screen waits for the screen to scroll it within reach: its items, and what they ask of the
    // server, come once it may show. Then its page in view comes at once, the others as a module's on screen.
    // It looks as each frame's late updates end, before the frame is drawn: a fling coasts in its late
    // update, and one fast enough carries the module from beyond reach into sight within a single frame.
    while (heldBack && !CarouselOnScreen() && OffScreenContent::MayWait()) {
        co_await EndOfFrame();
        if (life.IsCancelled()) {
            co_return;
        }
    }
    BuildHeldBackPage();
    co_await Delay(WaitingCellsPause, life);
    // One cell a frame: a module's page can take tens of milliseconds to build.
    while (!waitingCells.isEmpty()) {
        FillWaitingCell(waitingCells.takeFirst());
        co_await NextFrame(life);
    }
}

void FeatureSpotlightView::SetData(const QList<SpotlightDataPtr>& data, int startIndex) {
    initialization = true;
    if (data.isEmpty()) {
        itemData.clear();
        waitingCells.clear();
        waitingCellsFill.Stop();
        scrollView->Clear();
        SetDataState(false);
        initialization = false;
        return;
    }
    if (data.size() == itemData.size()) {
        for (int i = 0; i < data.size(); ++i) {
            SetData(data[i], i, true);
        }
    } else {
        itemData = data;
        InitCells(startIndex);
    }
    SetDataState(true);
    initialization = false;
}

void FeatureSpotlightView::SetData(const SpotlightDataPtr& data, int index, bool refresh) {
    if (index < 0) {
        VELog::LogWarning("Trying to set data on an invalid index!");
        return;
    }
    if (index >= itemData.size()) {
        while (itemData.size() <= index) {
            itemData.append(std::make_shared<const FeatureSpotlightData>());
        }
        itemData[index] = data;
        InitCells(0);
        return;
    }
    itemData[index] = data;
    if (!refresh) {
        return;
    }
    const int page = index / visibleItemCount;
    for (const Ref<SnapScrollCell>& cell : scrollView->GetCells()) {
        const auto spotlightCell = cell.As<FeatureSpotlightCell>();
        // A cell still waiting reads the stored record when it is filled.
        if (spotlightCell && cell->Index() == page && !waitingCells.contains(cell)) {
            spotlightCell->SetData(data, index % visibleItemCount);
        }
    }
}

void FeatureSpotlightView::SetDataState(bool hasData) {
    hasDataRoot->SetActive(hasData);
    noDataRoot->SetActive(!hasData);
    if (optionalTextActionButton) {
        optionalTextActionButton->Object()->SetActive(!hasData);
        // Bound afresh each time, so that a click runs the action once however often there was no data.
        optionalTextActionButton->Clicked.RemoveAll(this);
        if (!hasData) {
            optionalTextActionButton->Clicked.Add(this, &FeatureSpotlightView::OnTextClicked);
        }
    }
}

void FeatureSpotlightView::OnCellSelected(const Ref<SnapScrollCell>& cell, int index, int displayIndex) {
    // While the pages are laid out, the page in view waits too when its module is off screen.
    if (!layingOut && waitingCells.contains(cell)) {
        FillWaitingCells();
    }
    if (const auto spotlightCell = cell.As<FeatureSpotlightCell>()) {
        spotlightCell->SetSelected(index, !initialization);
    }
    ItemSelected.Raise(index);
}

void FeatureSpotlightView::OnScrolledEvent(float position, int index, TransitionType transitionType) {
    // The carousel moves toward the cells beside the page in sight: they are filled before they show. A new
    // size fills each page too: a strip of stacked cards is as tall as its tallest page built so far, and one
    // whose page in view makes it grow so settles its height before it is drawn, not a second later under the
    // eye. A second cell of the same page adds nothing to that, and waits.
    if (transitionType == TransitionType::DimensionsChange) {
        FillWaitingPagesOnce();
    } else if (transitionType != TransitionType::Initialization) {
        FillWaitingCells();
    }
    if (!scrollIndex || transitionType == TransitionType::Move || index == *scrollIndex) {
        return;
    }
    if (transitionType == TransitionType::Snapping && GameConfig::App() == GameConfig::AppName::Zezezuve) {
        if (const auto navigation = NavigationManager::Instance()) {
            if (const Ref<LayoutContainer> middle = navigation->GetCurrentMiddleLayoutContainer()) {
                middle->PlayTransition(position < 0 ? "Forward" : "Back");
            }
        }
    }
    scrollIndex = index;
}

void FeatureSpotlightView::ForEachCell(const std::function<void(FeatureSpotlightCell&)>& call) const {
    for (const Ref<SnapScrollCell>& cell : scrollView->GetCells()) {
        if (const auto spotlightCell = cell.As<FeatureSpotlightCell>()) {
            call(*spotlightCell);
        }
    }
}

void FeatureSpotlightView::Refresh() {
    ForEachCell([](FeatureSpotlightCell& cell) { cell.Refresh(); });
}

void FeatureSpotlightView::Cleanup() {
    if (isInit) {
        ForEachCell([](FeatureSpotlightCell& cell) { cell.Cleanup(); });
    }
}

void FeatureSpotlightView::ShowLoadingScreen() {
    loadingScreen->ShowDefault(true);
    SetCellsDataRefreshing(true);
}

void FeatureSpotlightView::HideLoadingScreen() {
    loadingScreen->Hide();
    SetCellsDataRefreshing(false);
}

void FeatureSpotlightView::SetCellsDataRefreshing(bool loading) {
    cellsRefreshing = loading;
    ForEachCell([&](FeatureSpotlightCell& cell) { cell.SetDataRefreshing(loading); });
}

void FeatureSpotlightView::ToggleScrollViewContent(bool shouldShow) {
    scrollView->SetEnabled(shouldShow);
}

void FeatureSpotlightView::OnViewClicked() {
    onView();
}

void FeatureSpotlightView::OnTextClicked() {
    onTextClicked();
}

void FeatureSpotlightView::TEST_IncreaseVisibleCount() {
    if (visibleItemCount < itemData.size()) {
        ++visibleItemCount;
        InitCells(0);
    }
}

void FeatureSpotlightView::TEST_DecreaseVisibleCount() {
    if (visibleItemCount > 1) {
        --visibleItemCount;
        InitCells(0);
    }
}

} // namespace Vexlin::Home
