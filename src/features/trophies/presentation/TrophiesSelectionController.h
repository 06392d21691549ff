#pragma once

#include "cards/selection/DisplayableItemsSelectionController.h"
#include "features/profile/business/ProfileViewModel.h"
#include "features/trophies/data/TrophyService.h"
#include "features/trophies/presentation/TrophyItems.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/lists/PagedScroll.h"
#include "ui/scroll/AutoScrollCell.h"

namespace Vexlin {
class AutoScrollCell;
class PullRefreshPanel;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Trophies {

/// What a trophy list shows: whose trophies, and whether it is used to pick some.
struct TrophiesSelectionData : DisplayableItems::DisplayableItemsSelectionData {
    /// None, or the user's own profile, lists the user's own trophies.
    std::optional<Profile::ProfileViewModel> User;
    /// Cells get a selection layer, and a trophy opened from the list cannot be shared.
    bool EnableSelection = false;
};

/// The face of a trophy list apart from its grid: what shows when there is none.
class TrophyCollectionView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetNoTrophiesText(bool active);

private:
    AUTHORED_REF(SceneObject, noTrophiesText);
};

struct TrophyPickerTraits {
    using Factory = TrophyFactory;
    using Model = TrophyModel;
    using Controller = TrophyController;
    using CreationData = DisplayableItems::DisplayableItemCreationData;
};

/// A collector's earned trophies, newest first, in a grid that pages as it scrolls and searches by name. A
/// tap opens the trophy among those loaded.
class TrophiesSelectionController
    : public DisplayableItems::DisplayableItemsSelectionController<TrophyPickerTraits> {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemsSelectionController::DisplayableItemsSelectionController;

    /// The profile whose trophies are listed.
    QString ProfileId() const;
    const std::shared_ptr<TrophyService::TrophyInstanceRequest>& InstanceRequest() const {
        return instanceRequest;
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Refresh() override { RefreshAsync(); }
    void TrackOnSearch(const QString& value) override;
    void InitGrid() override;
    std::shared_ptr<DisplayableItems::DisplayableItemSelectionController>
    CreateSelectionController(std::optional<int> maxCount, const Selection& items) override;
    void Reset() override;

private:
    using TrophyScroll =
        Lists::SimplePagedAutoScroll<TrophyService::TrophyInstanceRequest, TrophyModelPtr, AutoScrollCell>;

    Task<> RefreshAsync();
    std::shared_ptr<TrophiesSelectionData> TrophyData() const;
    void LayOut(bool keepPosition);
    void OnDataUpdated(bool success);
    void OnCellAdded(const Ref<AutoScrollCell>& cell, const TrophyModelPtr& model, int index);
    void OnCellRemoved(const Ref<AutoScrollCell>& cell, int index);
    void OnItemTapped(const Ref<DisplayableItems::DisplayableItemController>& trophy);
    void NavigateToTrophyDetail(int index);

    AUTHORED_REQUIRED(TrophyCollectionView, view);
    AUTHORED_REQUIRED(PullRefreshPanel, pullRefreshPanel);

    std::unique_ptr<TrophyScroll> pagedTrophyScroll;
    std::shared_ptr<TrophyService::TrophyInstanceRequest> instanceRequest;
};

/// The trophy case: the trophies of the collector it is opened for.
class TrophyCollectionController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override;

private:
    AUTHORED_REQUIRED(TrophiesSelectionController, selectionController);
};

} // namespace Vexlin::Trophies
