/*
 * Lets a user pick an upgradeable set and then, where the set has several waves, one wave or all
 * of them. Each page pairs a scroll view, which declares the click and choice events, with a
 * controller that holds the chosen id and declares events of its own for the popup above it.
 * UpgradeableSetSelectionPopupController holds both page controllers and both page objects, so
 * that set and wave, chosen on different pages, can be brought together there. The set page loads
 * its rows through asynchronous, cancellable requests, while the wave page takes its rows from the
 * set it is given.
 */
#pragma once

#include "core/prefs/PlayerPrefRecord.h"
#include "features/fusion/presentation/upgrades/UpgradeablesPopupData.h"
#include "ui/layout/hosting/FloatingPopupControllerBase.h"
#include "ui/lists/CellsHandler.h"
#include "ui/lists/PagesController.h"
#include "ui/sortfilter/SortFilterPreferences.h"

namespace Vexlin {
class Button;
class Canvas;
class Graphic;
class ImageView;
class LoadingScreenController;
class MenuPopup;
class PullRefreshPanel;
class RectTransform;
class SortFilterView;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collectibles {
struct RedemptionAcquiredEvent;
} // namespace Vexlin::Collectibles

namespace Vexlin::Upgradeables {

/// One set of the picker: its name, waves, picture and token balance.
class UpgradeableSetView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // Carries the row as well as its set, so one listener can serve many rows and still mark the
    // one that was clicked.
    Event<Ref<UpgradeableSetView>, UpgradeableSetInfoPtr> Selected;

    void Show(const UpgradeableSetInfoPtr& info);
    void SetSelected(bool selected);
    void ShowLoading();
    void Hide();

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(TextItem, nameText);
    AUTHORED_REF(TextItem, waveCountText);
    AUTHORED_REF(TextItem, tokenCountText);
    AUTHORED_REQUIRED(ImageView, imageView);
    AUTHORED_LIST(SceneObject, selectedObjects);
    AUTHORED_REQUIRED(Button, button);
    AUTHORED_REF(Graphic, tokenGraphic);
    AUTHORED_REQUIRED(ImageView, tokenImageView);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreenController);

    UpgradeableSetInfoPtr data;
};

/// The picker's list of sets with its search and sort bar and its accept and cancel buttons.
class UpgradeableSetSelectionView : public Lists::ScrollViewBase<UpgradeableSetView, UpgradeableSetInfoPtr> {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> AcceptClicked;
    Event<> CancelClicked;
    Event<UpgradeableSetInfoPtr, int> SetSelected;
    Event<> SortFilterEvent;
    Event<QString> SearchEvent;

    // The total comes as an argument of its own because the sets arrive page by page: with 25 rows
    // loaded of 60, the rows alone cannot give it.
    void Show(const QString& selectedSetId, int totalCount);
    void SetSelectedSet(const QString& setId);
    void SetAcceptEnabled(bool enabled);
    void SetCancelEnabled(bool enabled);
    void ShowLoading();
    // The two flags stand side by side and are both bool, so a call with them swapped compiles
    // just as well.
    void SetIsFiltered(bool search, bool filtered, int totalCount);
    void SetFilterName(const QString& name);
    void ClearSearch();
    // Empty when there is no range to give, so test the result before using its bounds.
    std::optional<Lists::IndexRange> VisibleItemIndices() const;
    Ref<RectTransform> ShowMenuButtonRectTransform() const { return showMenuButtonRectTransform.GetRef(); }

protected:
    Ref<QObject> LoadingScreenTarget() const override;
    void Awake() override;
    void OnViewAdded(const Ref<UpgradeableSetView>& view, int index) override;
    void OnViewRemoved(const Ref<UpgradeableSetView>& view, int index) override;
    void OnViewDataUpdated(const Ref<UpgradeableSetView>& view, int index,
                           const UpgradeableSetInfoPtr& info) override;

private:
    AUTHORED_REF(SortFilterView, sortFilterView);
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REQUIRED(Button, acceptButton);
    AUTHORED_REF(RectTransform, showMenuButtonRectTransform);
    AUTHORED_REF(SceneObject, loadingScreenTarget);

    // An empty optional keeps "no earlier value" apart from a stored 0, which is a possible height
    // or position.
    std::optional<float> previousViewContainerHeight;
    std::optional<float> previousViewContainerAnchoredPosY;
    QString selectedSetId;
    QString originalSetId;
};

/// The set page of the picker: the user's upgradeable sets page by page, searched by name and in one of
/// five sorts, the set chosen before marked.
class UpgradeableSetSelectionController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using PagesController = Lists::AutoScrollPagesController<UpgradeableSetInfoPtr>;

    static constexpr int DefaultSortKey = 0;
    static constexpr int SortFilterDataVersion = 1;

    Event<UpgradeableSetInfoPtr> SetWithWavesSelected;
    Event<> AcceptButtonClicked;
    Event<> CancelButtonClicked;

    /// The sort sent for each key, in menu order.
    static ValueList SortsFor(int sortKey);

    void Show(const UpgradeableSetSelectionPopupDataPtr& popupData);
    void OnCloseSelected();
    void ClearSelectedSet();
    void Refresh();
    void RefreshAndScrollToTop();

    // These getters return references to members, so the value seen through one changes with the
    // next selection; copy it when it has to outlast that.
    const QString& SelectedSetId() const { return selectedSetId; }
    const QString& DisappearedSetId() const { return disappearedSetId; }
    const UpgradeableSetInfoPtr& SetInfo() const { return setInfo; }
    bool SelectedIdInCache() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The optional can tell an absent page from a page without sets: an empty optional is the
    // first, an empty list the second.
    Task<std::optional<QList<UpgradeableSetInfoPtr>>>
    UpdatePageDataAsync(std::shared_ptr<IPagedRequest> request);
    Task<bool> UpdateDataAsync(CancellationToken token);
    void StartUpdateData();
    void ShowLoadingState();
    void OnSearch(const QString& text);
    void OnSortMenu();
    void OnSortChosen(int index, int activeBefore);
    void LoadSortChoice();
    void SaveSortChoice(int sortKey, const QList<int>& filterKeys);
    void OnSetSelected(const UpgradeableSetInfoPtr& info, int index);
    void UpdateButtons();
    void CloseMenu();
    bool HasRow(const QString& setId) const;
    // Raises a flag and loads nothing, so ten redemptions in a row cost no more than one, and the
    // reload is left to the code that reads the flag.
    void OnRedemptionAcquired(const Collectibles::RedemptionAcquiredEvent&) {
        redemptionAcquiredSinceLastRefresh = true;
    }

    AUTHORED_REQUIRED(UpgradeableSetSelectionView, view);
    AUTHORED_REQUIRED(PullRefreshPanel, refreshPanel);
    AUTHORED_REF(Canvas, canvas);
    AUTHORED(int, pageCount, 25);

    // Optional, so that no search at all differs from a search for an empty text.
    std::optional<QString> search;
    ValueList sorts;
    std::shared_ptr<SortFilter::SortFilterData> sortFilterData;
    // Kept apart from setInfo because the popup is opened with an id alone; the set that belongs
    // to it may not be loaded yet.
    QString selectedSetId;
    UpgradeableSetInfoPtr setInfo;
    QString disappearedSetId;
    std::unique_ptr<PagesController> pagesController;
    std::optional<Lists::IndexRange> cachedVisibleItemIndices;
    Ref<MenuPopup> menuPopup;
    bool shown = false;
    bool redemptionAcquiredSinceLastRefresh = false;
    bool canvasVisible = false;
    std::optional<CancellationSource> cancellationTokenSource;
    UpgradeableSetSelectionPopupDataPtr data;
    std::optional<SortFilter::SimpleSortFilterDataPreference<int>> settings;

    // Static, so the controllers of this class share it: once set, it stays set for those opened
    // later in the same process until some code clears it.
    static inline bool sortFilterDataVersionSaved = false;
};

/// One wave of the wave page.
class UpgradableWaveView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<Ref<UpgradableWaveView>, IUpgradeableSetInfo::Wave> Selected;

    void Show(const IUpgradeableSetInfo::Wave& wave);
    void SetSelected(bool selected);
    void Hide();

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(TextItem, nameText);
    AUTHORED_REQUIRED(Button, button);
    AUTHORED_LIST(SceneObject, selectedObjects);

    // Holds the wave itself rather than a pointer to it, so the row keeps its own copy; empty
    // while it has none.
    std::optional<IUpgradeableSetInfo::Wave> data;
};

/// What the wave page opens with: the set whose waves it lists and what was chosen before.
struct UpgradeableWaveSelectionPopupData {
    // The earlier set id travels with the set so that the page can tell whether SelectedVariantId
    // belongs to the set it now lists or to another one.
    UpgradeableSetInfoPtr SetInfo;
    QString PreviouslySelectedSetId;
    QString SelectedVariantId;
};

/// The wave page's list with the set's header and the accept, cancel and back buttons.
class UpgradableWaveSelectionView : public Lists::PooledScrollViewBase<UpgradableWaveView> {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> AcceptClicked;
    Event<> CancelClicked;
    Event<> BackClicked;
    // Optional, unlike the wave in the row's own event, so that the absence of a choice can be
    // reported too.
    Event<std::optional<IUpgradeableSetInfo::Wave>, int> VariantSelected;

    void Show(const UpgradeableSetInfoPtr& setInfo, const QList<IUpgradeableSetInfo::Wave>& waves,
              const QString& choice);
    void SetSelectedVariant(const QString& variantId);
    void SetAcceptEnabled(bool enabled);
    void SetCancelEnabled(bool enabled);

protected:
    void Awake() override;
    void OnViewAdded(const Ref<UpgradableWaveView>& view, int index) override;
    void OnViewRemoved(const Ref<UpgradableWaveView>& view, int index) override;
    void OnViewUpdated(const Ref<UpgradableWaveView>& view, int index) override;

private:
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REQUIRED(Button, acceptButton);
    AUTHORED_REQUIRED(Button, backButton);
    AUTHORED_REF(TextItem, nameText);
    AUTHORED_REF(TextItem, tokenCountText);
    AUTHORED_REQUIRED(ImageView, tokenImageView);

    // OnViewUpdated gets an index and no wave, so this list is what turns that index into data;
    // its order has to match the order of the rows on screen.
    QList<IUpgradeableSetInfo::Wave> rows;
    QString selectedVariantId;
};

/// The wave page of the set picker: the set's waves and one entry for all of them, the last.
class UpgradableWaveSelectionPopupController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // UpgradeableSetSelectionPopupController declares the same text again, so change both
    // together. It is a plain C string: compare it with a QString, since == between two such
    // pointers compares addresses.
    static constexpr auto ALL_WAVES = "ALL_WAVES";

    Event<> AcceptButtonClicked;
    Event<> CancelButtonClicked;
    Event<> BackButtonClicked;

    /// The set's waves, then the all-waves entry.
    static QList<IUpgradeableSetInfo::Wave> Rows(const UpgradeableSetInfoPtr& setInfo);

    void Show(const UpgradeableWaveSelectionPopupData& popupData);
    const QString& SelectedVariantId() const { return selectedVariantId; }
    // Stores the id and nothing more: the list view is not told, the buttons stay as they are and
    // the id is not checked against the set's waves.
    void SetSelectedVariant(const QString& variantId) { selectedVariantId = variantId; }

protected:
    void Awake() override;

private:
    void OnVariantSelected(const std::optional<IUpgradeableSetInfo::Wave>& wave);

    AUTHORED_REQUIRED(UpgradableWaveSelectionView, view);

    UpgradeableWaveSelectionPopupData data;
    QString selectedVariantId;
};

/// The set picker: a tray with the set page and, for a set of several waves, the wave page; it reports
/// the chosen set with its wave as it closes.
class UpgradeableSetSelectionPopupController : public FloatingPopupControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ALL_WAVES = "ALL_WAVES";

    void Show(UpgradeableSetSelectionPopupDataPtr popupData);

protected:
    void Awake() override;
    void OnCloseSelected() override;
    void OnClosed() override;

private:
    void ShowPage(bool waves);
    void OnSetWithWavesSelected(const UpgradeableSetInfoPtr& info);
    void OnAccept();
    void OnCancel();
    void OnBack();

    AUTHORED_REQUIRED(UpgradeableSetSelectionController, setSelectionController);
    AUTHORED_REQUIRED(UpgradableWaveSelectionPopupController, waveSelectionController);
    AUTHORED_REF(SceneObject, setPage);
    AUTHORED_REF(SceneObject, wavePage);

    UpgradeableSetSelectionPopupDataPtr data;
    // OnClosed takes no argument, so the way the popup came to be closed has to be remembered in a
    // member until then.
    bool cancelled = false;
};

} // namespace Vexlin::Upgradeables
