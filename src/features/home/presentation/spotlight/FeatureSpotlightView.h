#pragma once

#include "core/config/FeatureState.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Routine.h"
#include "features/home/presentation/spotlight/FeatureSpotlightCell.h"
#include "ui/scroll/SnapScrollView.h"

#include <functional>
#include <optional>
#include <ranges>

namespace Vexlin {
class Button;
class LoadingScreenController;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Home {

/// The frame of every home module that shows a strip of a feature's data: a titled section with a view-all
/// button, a no-data, a has-data and a temporarily-off display, a loading overlay, and a snapping carousel
/// whose pages each hold up to `visibleItemCount` items. It knows nothing of the feature: the module's
/// controller hands it records, and it lays them out.
///
/// Laying the pages out fills at once only the cells in sight: the page in view of a module on screen. The
/// cells beside it are filled a second later, one a frame, or as soon as the carousel moves, so that a
/// module's first appearance costs one page. A module off screen fills nothing until the screen scrolls it
/// within reach, or something looks for its items wherever they lie (`OffScreenContent`); then it fills as
/// one on screen does. A screen's first appearance costs only the modules that it shows.
class FeatureSpotlightView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Callback = OwnedCallback<>;
    using TransitionType = SnapScrollView::TransitionType;

    using Component::Component;

    /// Raised with the page index whenever a page becomes selected.
    Event<int> ItemSelected;

    /// Called once by the module's controller. `onView` and `onTextClicked` may be empty.
    void Init(const QString& title, int visibleItemCount, Callback onView, FeatureState featureState,
              Callback onTextClicked = {});

    /// Replaces the whole list; one of the same length updates the items on screen in place.
    void SetData(const QList<SpotlightDataPtr>& data) { SetData(data, 0); }
    /// The same, laying a list of another length out from page `startIndex`.
    void SetData(const QList<SpotlightDataPtr>& data, int startIndex);
    template <std::ranges::range Records>
    void SetData(const Records& data, int startIndex = 0) {
        QList<SpotlightDataPtr> records;
        for (const auto& record : data) {
            records.append(record);
        }
        SetData(records, startIndex);
    }
    /// Replaces or adds one record; `refresh` also shows it now when its page is on screen.
    void SetData(const SpotlightDataPtr& data, int index, bool refresh);

    void Refresh();
    void Cleanup();
    void ShowLoadingScreen();
    void HideLoadingScreen();
    void SetCellsDataRefreshing(bool loading);
    /// Switches the carousel on or off; its cells stay as they are.
    void ToggleScrollViewContent(bool shouldShow);
    std::optional<int> ScrollIndex() const { return scrollIndex; }

    void SetOnView(Callback callback) { onView = std::move(callback); }
    void SetOnTextClicked(Callback callback) { onTextClicked = std::move(callback); }
    void OnViewClicked();
    void OnTextClicked();

    /// Debugging aids: one more or one fewer item a page, laid out again from page 0.
    void TEST_IncreaseVisibleCount();
    void TEST_DecreaseVisibleCount();

    int VisibleItemCount() const { return visibleItemCount; }
    const QList<SpotlightDataPtr>& ItemData() const { return itemData; }

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnCellAdded(const Ref<SnapScrollCell>& cell, int index);

private:
    void BindScrollView();
    void InitCells(int startIndex);
    void SetDataState(bool hasData);
    void OnCellSelected(const Ref<SnapScrollCell>& cell, int index, int displayIndex);
    void OnScrolledEvent(float position, int index, TransitionType transitionType);
    void ForEachCell(const std::function<void(FeatureSpotlightCell&)>& call) const;
    void FillCell(FeatureSpotlightCell& cell, int index);
    void FillWaitingCell(const Ref<SnapScrollCell>& cell);
    /// Fills the cells that a layout left out of sight, at once.
    void FillWaitingCells();
    /// Fills those of them that have come into the carousel's sight since.
    void FillWaitingCellsInSight();
    /// Fills those in sight, and one cell of each page that no cell shows yet: a ring of few pages holds a
    /// page in more than one cell, and its second copy waits its turn.
    void FillWaitingPagesOnce();
    /// Whether the carousel lies on screen, or near enough to, once the layout that is due has run.
    bool CarouselOnScreen() const;
    /// Fills the page in view that the module held back while off screen; the pages beside it follow as a
    /// module's on screen do.
    void BuildHeldBackPage();
    Routine FillWaitingCellsLater();

    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED_REQUIRED(TextItem, titleText);
    AUTHORED_REQUIRED(Button, viewButton);
    AUTHORED_REQUIRED(SceneObject, noDataRoot);
    AUTHORED_REQUIRED(SceneObject, hasDataRoot);
    AUTHORED_REF(SceneObject, temporarilyDisabledRoot);
    AUTHORED_REQUIRED(SnapScrollView, scrollView);
    AUTHORED_REF(Button, optionalTextActionButton);

    bool isInit = false;
    int visibleItemCount = 1;
    QList<SpotlightDataPtr> itemData;
    Callback onView;
    Callback onTextClicked;
    std::optional<int> scrollIndex;
    bool initialization = false;
    /// True while `InitCells` lays the pages out.
    bool layingOut = false;
    /// Whether the last layout left the page in view unfilled, the module lying off screen.
    bool heldBack = false;
    /// Cells that a layout gave a page out of sight and has not filled yet.
    QList<Ref<SnapScrollCell>> waitingCells;
    Routine waitingCellsFill;
    /// What the items were last told by `SetCellsDataRefreshing`, for those filled later.
    bool cellsRefreshing = false;
    FeatureState myFeatureState = FeatureState::On;
};

} // namespace Vexlin::Home
