#pragma once

#include "features/fusion/presentation/upgrades/UpgradeablesPopupData.h"
#include "ui/layout/hosting/FloatingPopupControllerBase.h"
#include "ui/popups/sortfilter/SortFilterPopupViewBase.h"

namespace Vexlin {
class Button;
class LinkOpener;
class LoadingScreenController;
class TextItem;
class ToggleBlock;
} // namespace Vexlin

namespace Vexlin::Upgradeables {

/// A condition of a tag block: the block `key` has the option `value` on, or, for a negative value, none.
class UpgradeablesTagValuePair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(QString, key);
    AUTHORED(int, value, -1);
};

/// A block of the popup that shows the tag block `key`; usable when any of its conditions holds.
class UpgradeablesTagBlock : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(QString, key);
    AUTHORED_REF(ToggleBlock, tags);
    AUTHORED_LIST(UpgradeablesTagValuePair, pendingTags);
};

/// Whether a block with these conditions can be used with the choices of `data`: it has none, or any holds.
bool TagBlockUsable(const QList<std::pair<QString, int>>& conditions,
                    const SortFilter::UpgradeablesSortFilterData& data);

/// The upgrades screen's sort and filter view: the shared blocks, the tag blocks of the set's upgrade
/// configuration with their conditions, the set's name or a link to choose one.
class UpgradeablesSortFilterPopupView : public SortFilterPopupViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto SelectSetLink = "command://select_set";

    Event<> ClearClicked;
    Event<> AcceptClicked;
    Event<> CancelClicked;
    Event<> SelectSetClicked;

    bool Show(const std::shared_ptr<SortFilter::UpgradeablesSortFilterData>& data);
    void InitSetFilters(const QString& setName, const Collectibles::UpgradeFiltersModelPtr& filters);
    void ShowLoading();
    void HideLoading();
    void Refresh(const SortFilter::SortFilterDataPtr& data) override;
    void Clear() override;
    void SetClearEnabled(bool enabled);
    bool TryProcessDeeplink(const QString& link);
    /// Drops every tag block but the ranks, from the working copy.
    void DropSetTags();

    std::shared_ptr<SortFilter::UpgradeablesSortFilterData> Original() const;
    std::shared_ptr<SortFilter::UpgradeablesSortFilterData> Modified() const;

protected:
    void Awake() override;
    SortFilter::SortFilterDataPtr CloneData(const SortFilter::SortFilterData& data) const override;

private:
    void UpdateTags(const Collectibles::UpgradeFiltersModelPtr& filters);
    void BuildTagBlocks();
    void ShowSetName();
    void OnTagChanged(const QString& key, int position, bool on, bool allowSwitchMultiple);
    void ApplyConditions(bool instant);

    AUTHORED_LIST(UpgradeablesTagBlock, tagBlocks);
    AUTHORED_REQUIRED(LinkOpener, linkOpener);
    AUTHORED_REQUIRED(Button, clearButton);
    AUTHORED_REQUIRED(Button, acceptButton);
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REF(TextItem, setNameText);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreenController);

    QString setName;
    int linkHandler = -1;
};

/// The upgrades screen's sort and filter popup: it loads the set's upgrade configuration and name when the
/// screen lacks them and hands the edited choices back as it closes.
class UpgradeablesSortFilterPopupController : public FloatingPopupControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(UpgradeablesSortFilterPopupDataPtr popupData) { ShowAsync(std::move(popupData)); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloseSelected() override;
    void OnClosed() override;

private:
    Task<> ShowAsync(UpgradeablesSortFilterPopupDataPtr popupData);
    void RefreshClearButton();
    void OnClear();
    void ShowLoadError(const QString& error, const QString& fallback,
                       Collectibles::UpgradeFiltersModelPtr filters);
    void Report(UpgradeablesSortFilterPopupResponseCode code, bool modified,
                Collectibles::UpgradeFiltersModelPtr filters = nullptr);
    void CancelLoads();

    AUTHORED_REQUIRED(UpgradeablesSortFilterPopupView, sortFilterPopupView);

    UpgradeablesSortFilterPopupDataPtr data;
    std::optional<CancellationSource> cancellationTokenSource;
    bool cancelled = false;
    bool setReseted = false;
};

} // namespace Vexlin::Upgradeables
