#pragma once

#include "cards/collectibles/CollectibleManager.h"
#include "cards/collectibles/CollectibleModel.h"
#include "cards/grids/CollectibleGridTypes.h"
#include "cards/views/CollectibleCreationData.h"
#include "engine/objects/Component.h"
#include "ui/lists/PagesController.h"

#include <QUrl>

#include <map>
#include <memory>

namespace Vexlin {
class Button;
class Image;
class PullRefreshPanel;
} // namespace Vexlin

namespace Vexlin::Collectibles {

class PagedRemovableCollectiblesView;

/// The logic of a scrolling grid of one owner's cards, by id or as given models: it pages the ids into card
/// models through the card manager, drives one bound view, removes and inserts cards in place while editing,
/// and forwards taps, refresh pulls and delivered cards to its owner. A derived class says whether the ids
/// are shown in their given order and how large a page is.
class PagedRemovableCollectiblesControllerBase : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using PagesController = Lists::AutoScrollPagesController<CollectibleModelPtr>;
    /// Cards by the index they take once all of them are in.
    using IndexedModels = std::map<int, CollectibleModelPtr>;

    Event<CollectibleModelPtr, int> CollectibleClicked;
    Event<CollectibleModelPtr, int> RemoveCollectibleSelected;
    Event<> RefreshSelected;
    Event<int, CollectibleModelPtr> CollectibleDataUpdated;

    /// True when laid out with a count. `refreshData` false reuses the pages already known.
    Task<bool> ShowAsync(QStringList collectibleIdList, std::optional<int> totalCount, QString profileId,
                         QString cacheTag, CollectibleCreationDataPtr collectibleCreationData,
                         CancellationToken cancellationToken, bool refreshData);
    /// Shows these cards without asking the server, unless another order is in force.
    bool Show(const std::optional<QList<CollectibleModelPtr>>& collectibleModels,
              std::optional<int> totalCount, const QString& profileId, const QString& cacheTag,
              const CollectibleCreationDataPtr& collectibleCreationData);
    virtual void Hide();
    void ShowLoading();
    void ShowRefreshing();
    virtual void UpdateView();
    void SetEditing(bool editing, const CollectibleCreationDataPtr& collectibleCreationData);
    bool RemoveCollectible(int index, const CollectibleModelPtr& collectibleModel);
    bool AddCollectibles(const IndexedModels& collectibleModels);
    /// Forgets where the user was and the pages; the owner shows the list again.
    void ResetLastScrollPosition();

    virtual bool ShowingOriginalItemsOrder() const = 0;
    virtual int PageCount() const = 0;

    const std::optional<QStringList>& CollectibleIds() const { return collectibleIdList; }
    Ref<PagedRemovableCollectiblesView> View() const { return view; }
    bool IsEditing() const { return isEditing; }
    const PagesController* Pages() const { return pagesController.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    /// Run when created and at the start of every show.
    virtual void Init() {}
    virtual void InitView(const Ref<PagedRemovableCollectiblesView>& newView,
                          const Ref<PullRefreshPanel>& panel);
    virtual void ResetView();
    virtual void OnCollectibleClicked(const CollectibleModelPtr& model, int index);
    virtual void OnRemoveCollectibleSelected(const CollectibleModelPtr& model, int index);
    using CardsAnswer = std::pair<std::optional<QList<CollectibleModelPtr>>, int>;
    using CardMapAnswer = std::pair<std::optional<CollectibleManager::CollectibleMap>, int>;

    /// One page of cards and the total.
    virtual Task<CardsAnswer> GetCollectiblesAsync(QStringList collectiblesIds, int page, int pageCount,
                                                   CancellationToken cancellationToken);
    /// The cards of a page request in their order; none, logged, when it failed or was cancelled.
    static Task<CardsAnswer> ReadCards(Task<CardMapAnswer> request, CancellationToken cancellationToken);

    Task<bool> UpdateCollectiblesDataAsync(CancellationToken cancellationToken);
    Task<bool> RefreshCollectiblesDataAsync(CancellationToken cancellationToken);
    void RefreshAndScrollToTop();
    void InitializeCollectibleModelsData();
    void ResetPagesControllerCache();
    /// Takes out the cards at these indices (before the removal); the caller has removed their ids.
    bool RemoveCollectiblesFromPagesControllerCache(const IndexedModels& models);
    void CacheModel(const CollectibleModelPtr& model);
    CancellationToken Token() const;

    std::optional<QStringList> collectibleIdList;
    std::optional<int> totalCount;
    QString profileId;
    QString cacheTag;
    CollectibleCreationDataPtr collectibleCreationData;
    std::optional<QList<ViewMode>> viewModes;
    bool shown = false;
    bool initialized = false;
    Ref<PagedRemovableCollectiblesView> view;
    Ref<PullRefreshPanel> refreshPanel;
    std::unique_ptr<PagesController> pagesController;
    std::optional<Lists::IndexRange> cachedVisibleItemIndices;

private:
    void Remember(const QStringList& ids, std::optional<int> slotCount, const QString& owner,
                  const QString& tag, const CollectibleCreationDataPtr& creationData);
    Task<std::optional<QList<CollectibleModelPtr>>>
    UpdatePageCollectibleModelsAsync(std::shared_ptr<IPagedRequest> request);
    void RemoveCollectibleFromPagesControllerCache(int index);
    void AddCollectiblesToPagesControllerCache(const IndexedModels& models);
    void OnRefreshSelected() { RefreshSelected.Raise(); }

    std::optional<CancellationSource> cancellationTokenSource;
    bool isEditing = false;
};

/// The view of one view mode, with its refresh panel, the icon that the mode button shows while this mode is
/// the next one, and the page size while it is current.
class ModeView : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(Vexlin::Collectibles::ViewMode, viewMode, ViewMode::LIST);
    AUTHORED_REF(PagedRemovableCollectiblesView, view);
    AUTHORED_REF(PullRefreshPanel, refreshPanel);
    AUTHORED(QUrl, icon);
    AUTHORED(int, pageCount, 25);
};

/// The card grid with view modes: the same cards drawn by one of several views of a screen, one bound at a
/// time. The mode button asks for the next allowed mode; the owner switches and shows the list again.
class PagedRemovableCollectiblesController : public PagedRemovableCollectiblesControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The mode button was tapped; carries the mode to switch to.
    Event<ViewMode> SwitchViewModeSelected;

    /// Binds the view of `mode`; `allowed` are the modes the button cycles through (none: no button).
    void SetViewMode(ViewMode mode, const std::optional<QList<ViewMode>>& allowed);
    ViewMode CurrentViewMode() const { return viewMode; }
    ViewMode GetNextViewMode() const;
    int PageCount() const override;
    bool ShowingOriginalItemsOrder() const override { return true; }
    void Hide() override;

protected:
    void Awake() override;
    void Init() override;
    void InitView(const Ref<PagedRemovableCollectiblesView>& newView,
                  const Ref<PullRefreshPanel>& panel) override;
    /// Run at the end of every switch with the new mode and its view.
    virtual void OnViewModeSwitched(ViewMode /*mode*/, const Ref<PagedRemovableCollectiblesView>& /*view*/) {}

private:
    bool InitViews();
    void UpdateModeButtonIcon();
    const ModeView* EntryFor(ViewMode mode) const;

    AUTHORED_EXPECTED(Button, viewModeButton);
    AUTHORED_REF(Image, viewModeButtonIcon);
    AUTHORED_EXPECTED_LIST(ModeView, collectiblesViews);

    /// The usable modes, in the order first listed.
    QList<std::pair<ViewMode, const ModeView*>> viewMap;
    ViewMode viewMode = ViewMode::LIST;
    bool viewsInitialized = false;
};

} // namespace Vexlin::Collectibles
