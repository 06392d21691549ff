#pragma once

#include "features/fusion/presentation/upgrades/UpgradeablesPopupData.h"
#include "ui/layout/hosting/FloatingPopupControllerBase.h"

namespace Vexlin {
class AutoScrollCell;
class AutoScrollView;
class Button;
class Graphic;
class ImageView;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class CollectiblesSelectionPreviewController;
} // namespace Vexlin::Collectibles

namespace Vexlin::Upgradeables {

class UpgradeablesModeItems;

/// One row of the confirmation's list: a level header, or a card with its tokens.
struct UpgradeCollectibleInfo {
    UpgradeCollectibleInfo() = default;
    explicit UpgradeCollectibleInfo(QString title) : Title(std::move(title)) {}
    UpgradeCollectibleInfo(QString name, int tokens, Color tokenColor)
        : Name(std::move(name)), Tokens(tokens), TokenColor(tokenColor) {}

    QString Title;
    QString Name;
    std::optional<int> Tokens;
    Color TokenColor = Color::White();
};

/// Builds the confirmation's rows: the cards grouped by level, those without one first and without a
/// header, each group's cards by their tokens for the operation, then by name and designation.
QList<UpgradeCollectibleInfo>
BuildUpgradeRows(UpgradingType type, const QList<Collectibles::CollectibleModelPtr>& cards, Color tokenColor);

/// Shows one row of the confirmation's list.
class UpgradeCollectibleView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const UpgradeCollectibleInfo* row);
    void Hide() { SetActive(false); }

private:
    AUTHORED_REQUIRED(TextItem, nameText);
    AUTHORED_REF(TextItem, tokensText);
    AUTHORED_REQUIRED(Graphic, tokenGraphic);
    AUTHORED(QString, positiveTockensTextTemplate, "<color=#008000>+{0}</color>");
    AUTHORED(QString, negativeTockensTextTemplate, "<color=\"red\">{0}</color>");
};

/// The confirmation's list of rows, which keeps the rows in view in place as it changes.
class UpgradeCollectiblesAutoScrollView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const QList<UpgradeCollectibleInfo>& rows, UpgradingType type);
    void Hide();

protected:
    void Awake() override;

private:
    void OnCellAdded(const Ref<AutoScrollCell>& cell, int index);

    AUTHORED_REQUIRED(AutoScrollView, viewContainer);
    AUTHORED(float, shiftToStopAutoScroll, 40);

    QList<UpgradeCollectibleInfo> rows;
};

/// The upgrade and burn confirmation: a preview of the chosen cards, their count against the limit, the
/// tokens that the operation costs or earns and a list by level; confirming sends the operation, announces
/// it, celebrates it and reports back.
class UpgradingPopupController : public FloatingPopupControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(UpgradingPopupDataPtr popupData);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClosed() override;

private:
    void RefreshView();
    void RefreshCounters();
    QList<Collectibles::CollectibleModelPtr> ChosenCards() const;
    void OnCollectibleClicked(const Collectibles::CollectibleModelPtr& card, int index);
    void OnRemoveCollectible(const Collectibles::CollectibleModelPtr& card, int index);
    void OnCancel();
    Task<> ExecUpgrading(UpgradingType type);
    Task<> Celebrate(UpgradingType type, QString setId, int tokens,
                     QList<Collectibles::CollectibleModelPtr> upgraded);
    void Complete(const Collection::CollectibleSelection& cards, int tokens);

    AUTHORED_REQUIRED(Collectibles::CollectiblesSelectionPreviewController, previewController);
    AUTHORED_REQUIRED(UpgradeCollectiblesAutoScrollView, upgradeCollectiblesView);
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REQUIRED(Button, upgradeButton);
    AUTHORED_REQUIRED(Button, burnButton);
    AUTHORED_REF(TextItem, selectedItemCountText);
    AUTHORED_REF(TextItem, maxItemCountText);
    AUTHORED_REF(TextItem, selectedTokenSumText);
    AUTHORED_REQUIRED(Graphic, tokenGraphic);
    AUTHORED_REQUIRED(ImageView, tokenImageView);
    AUTHORED_LIST(UpgradeablesModeItems, modeSpecificObjects);

    UpgradingPopupDataPtr data;
};

} // namespace Vexlin::Upgradeables
