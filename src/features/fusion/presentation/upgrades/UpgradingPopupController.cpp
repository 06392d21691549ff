#include "features/fusion/presentation/upgrades/UpgradingPopupController.h"

#include "cards/collectibles/CollectibleEvents.h"
#include "cards/collectibles/CollectibleManager.h"
#include "cards/selection/CollectiblesSelectionPreviewController.h"
#include "core/config/URLs.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/controls/Button.h"
#include "engine/controls/Graphic.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "engine/geometry/RectTransform.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/collection/presentation/selection/CollectiblesSelectionController.h"
#include "features/fusion/business/FusionManager.h"
#include "features/fusion/presentation/upgrades/UpgradeablesCollectionView.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/business/RedemptionPorts.h"
#include "features/redemption/business/RedemptionThemes.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/trays/FloatingPopupController.h"
#include "ui/scroll/AutoScrollCell.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/images/ImageView.h"

#include <map>

namespace Vexlin::Upgradeables {

using namespace Collectibles;
using Fusion::FusionManager;

namespace {

int TokensOf(UpgradingType type, const CollectibleModelPtr& card) {
    const auto association = card ? card->GetUpgradeAssociation() : nullptr;
    if (!association) {
        return 0;
    }
    return type == UpgradingType::UPGRADE ? association->TokenUpgradeCost : association->TokenBurnValue;
}

} // namespace

QList<UpgradeCollectibleInfo> BuildUpgradeRows(UpgradingType type, const QList<CollectibleModelPtr>& cards,
                                               Color tokenColor) {
    // The cards without a level sort first, under no header.
    std::map<std::optional<int>, QList<CollectibleModelPtr>> groups;
    for (const CollectibleModelPtr& card : cards) {
        if (!card) {
            continue;
        }
        const auto association = card->GetUpgradeAssociation();
        groups[association ? std::optional(association->Level) : std::nullopt].append(card);
    }
    QList<UpgradeCollectibleInfo> rows;
    for (auto& [level, members] : groups) {
        if (level) {
            const QString title =
                I2Loc::Get(type == UpgradingType::UPGRADE ? "Upgrades/UPGRADES_TIRE_TEMPLATE"
                                                          : "Upgrades/BURNS_TIRE_TEMPLATE",
                           {*level})
                    .toUpper();
            rows.append(UpgradeCollectibleInfo("<b><u>" + title + "</u></b>"));
        }
        std::sort(members.begin(), members.end(), [type](const auto& a, const auto& b) {
            const int left = TokensOf(type, a);
            const int right = TokensOf(type, b);
            if (left != right) {
                return left > right;
            }
            if (a->FullName() != b->FullName()) {
                return a->FullName() < b->FullName();
            }
            return a->DesignationId() < b->DesignationId();
        });
        for (const CollectibleModelPtr& card : members) {
            const int tokens =
                card->GetUpgradeAssociation()
                    ? (type == UpgradingType::BURN ? TokensOf(type, card) : -TokensOf(type, card))
                    : 0;
            rows.append(UpgradeCollectibleInfo(card->FullName(), tokens, tokenColor));
        }
    }
    return rows;
}

// A row

void UpgradeCollectibleView::Show(const UpgradeCollectibleInfo* row) {
    SetActive(true);
    if (row && !row->Title.isEmpty()) {
        nameText->SetText(row->Title);
        tokensText.SetActive(false);
        tokenGraphic->SetActive(false);
        return;
    }
    if (row && !row->Name.isEmpty()) {
        nameText->SetText(row->Name);
        QString tokens = QStringLiteral("---");
        if (row->Tokens) {
            const QString number = UIUtility::FormatNumber(*row->Tokens, 0);
            tokens =
                Format(*row->Tokens > 0 ? positiveTockensTextTemplate : negativeTockensTextTemplate, number);
        }
        tokensText.SetText(tokens);
        tokensText.SetActive(true);
        tokenGraphic->SetColor(row->TokenColor);
        tokenGraphic->SetActive(true);
        return;
    }
    nameText->SetText(QStringLiteral("---"));
    tokensText.SetActive(false);
    tokenGraphic->SetActive(false);
}

// The list

void UpgradeCollectiblesAutoScrollView::Awake() {
    Component::Awake();
    viewContainer->CellAdded.Add(this, &UpgradeCollectiblesAutoScrollView::OnCellAdded);
}

void UpgradeCollectiblesAutoScrollView::Show(const QList<UpgradeCollectibleInfo>& next,
                                             UpgradingType /*type*/) {
    SetActive(true);
    const Ref<RectTransform> content = viewContainer->Content();
    const float before = content ? content->Height() : 0;
    const float offset = content ? content->AnchoredPosition().y : 0;
    const bool opening = rows.isEmpty();
    rows = next;
    viewContainer->Clear();
    viewContainer->Init(static_cast<int>(rows.size()), AutoScrollView::NoStartPosition, !opening);
    if (opening || !content || before <= 0) {
        return;
    }
    // A list at the top stays at the top; one read further down keeps the rows in view where they were.
    if (std::abs(offset) < 0.01F) {
        if (content->AnchoredPosition().y > 0.01F) {
            viewContainer->ScrollToTop();
        }
        return;
    }
    if (offset > shiftToStopAutoScroll) {
        LayoutRebuilder::ForceRebuild(content);
        const float grown = content->Height() - before;
        if (grown > 0) {
            content->SetAnchoredPosition(Axis::Vertical, offset + grown);
        }
    }
}

void UpgradeCollectiblesAutoScrollView::Hide() {
    rows.clear();
    viewContainer->Clear();
    SetActive(false);
}

void UpgradeCollectiblesAutoScrollView::OnCellAdded(const Ref<AutoScrollCell>& cell, int index) {
    const Ref<UpgradeCollectibleView> row = cell ? cell->GetComponent<UpgradeCollectibleView>() : nullptr;
    if (row) {
        row->Show(index >= 0 && index < rows.size() ? &rows[index] : nullptr);
    }
}

// The popup

void UpgradingPopupController::Awake() {
    FloatingPopupControllerBase::Awake();
    previewController->CollectibleClicked.Add(this, &UpgradingPopupController::OnCollectibleClicked);
    previewController->RemoveCollectibleSelected.Add(this, &UpgradingPopupController::OnRemoveCollectible);
    previewController->RefreshSelected.Add(this, [this] { previewController->ReloadAndScrollToTop(); });
    cancelButton->Clicked.Add(this, &UpgradingPopupController::OnCancel);
    upgradeButton->Clicked.Add(this, [this] { ExecUpgrading(UpgradingType::UPGRADE); });
    burnButton->Clicked.Add(this, [this] { ExecUpgrading(UpgradingType::BURN); });
}

void UpgradingPopupController::OnDestroy() {
    tokenImageView->Hide();
    data.reset();
    FloatingPopupControllerBase::OnDestroy();
}

void UpgradingPopupController::OnClosed() {
    FloatingPopupControllerBase::OnClosed();
    previewController->Hide();
    upgradeCollectiblesView->Hide();
    tokenImageView->Hide();
    data.reset();
    if (const Ref<FloatingPopupController> tray = Controller()) {
        tray->SetActive(false);
    }
}

void UpgradingPopupController::Show(UpgradingPopupDataPtr popupData) {
    data = std::move(popupData);
    if (!data) {
        return;
    }
    if (const Ref<FloatingPopupController> tray = Controller()) {
        tray->SetActive(true);
    }
    ShowInternal(*data, 0);
    RefreshView();
}

QList<CollectibleModelPtr> UpgradingPopupController::ChosenCards() const {
    if (!data) {
        return {};
    }
    if (const auto selection = data->CollectibleDataController.selectionController) {
        QList<CollectibleModelPtr> cards;
        for (const auto& item : selection->GetFlattenedSelectedModels()) {
            if (auto card = std::dynamic_pointer_cast<CollectibleModel>(item)) {
                cards.append(std::move(card));
            }
        }
        return cards;
    }
    return data->CollectibleModels;
}

void UpgradingPopupController::RefreshView() {
    previewController->Show(data ? std::optional(data->CollectibleModels) : std::nullopt,
                            data ? data->CacheTag : QString(), data ? data->PreviewModes : QList<ViewMode>(),
                            data && data->CollectibleCreationData ? data->CollectibleCreationData
                                                                  : CollectibleCreationData::Default());
    tokenGraphic->SetColor(data ? data->TokenColor : Color::White());
    if (data) {
        tokenImageView->Show(URLs::GetSetCollectionImageUrl(data->TokenIconUrl));
    }
    for (const Ref<UpgradeablesModeItems>& items : modeSpecificObjects) {
        if (items) {
            items->ObjectsToShow().SetActive(data && items->Type() == data->UpgradingType);
        }
    }
    RefreshCounters();
}

void UpgradingPopupController::RefreshCounters() {
    const QList<CollectibleModelPtr> cards = ChosenCards();
    const UpgradingType type = data ? data->UpgradingType : UpgradingType::UPGRADE;
    selectedItemCountText.SetText(QString::number(cards.size()));
    const bool limited = data && data->SelectCount && *data->SelectCount >= 1;
    maxItemCountText.SetText(limited ? Format("/{0}", *data->SelectCount) : QString());
    maxItemCountText.SetActive(limited);
    int sum = 0;
    for (const CollectibleModelPtr& card : cards) {
        sum += TokensOf(type, card);
    }
    selectedTokenSumText.SetText(UIUtility::FormatNumber(sum, 0));
    upgradeButton->SetActive(type == UpgradingType::UPGRADE);
    burnButton->SetActive(type == UpgradingType::BURN);
    upgradeButton->SetInteractable(!cards.isEmpty());
    burnButton->SetInteractable(!cards.isEmpty());
    if (!data) {
        upgradeCollectiblesView->Hide();
        return;
    }
    upgradeCollectiblesView->Show(BuildUpgradeRows(type, cards, data->TokenColor), type);
}

void UpgradingPopupController::OnCollectibleClicked(const CollectibleModelPtr& card, int index) {
    const QList<CollectibleModelPtr> cards = ChosenCards();
    if (!card || !data || !data->CollectibleDataController.selectionController || cards.isEmpty() ||
        !Collection::CollectiblesSelectionPorts::OpenCollectibleDetail) {
        return;
    }
    const auto profiles = Profile::ProfileManager::Instance();
    Collection::CollectiblesSelectionPorts::OpenCollectibleDetail(
        Collection::RotatedFrom(cards, index),
        data->CollectibleDetailMode ? data->CollectibleDetailMode
                                    : CollectibleDetail::CollectibleDetailModeData::Fusion,
        profiles ? profiles->ProfileId() : QString());
}

void UpgradingPopupController::OnRemoveCollectible(const CollectibleModelPtr& card, int index) {
    const auto selection = data ? data->CollectibleDataController.selectionController : nullptr;
    if (!card || card->Id().isEmpty() || !selection) {
        return;
    }
    if (selection->ApplySelectionChange(card->Id(), -1)) {
        previewController->RemoveCollectible(index, card);
        RefreshCounters();
    }
}

void UpgradingPopupController::OnCancel() {
    if (data && data->OnComplete) {
        data->OnComplete({}, GeneralResponseCode::SUCCESS, QString());
    }
    Close();
}

void UpgradingPopupController::Complete(const Collection::CollectibleSelection& cards, int tokens) {
    if (data && data->OnComplete) {
        data->OnComplete(UpgradingPopupResult{cards, tokens}, GeneralResponseCode::SUCCESS, QString());
    }
    Close();
}

Task<> UpgradingPopupController::ExecUpgrading(UpgradingType type) {
    const auto selection = data ? data->CollectibleDataController.selectionController : nullptr;
    if (!selection) {
        co_return;
    }
    Collection::CollectibleSelection chosen;
    StringMap<int> counts;
    for (const auto& [item, count] : selection->GetSelectedModels()) {
        if (auto card = std::dynamic_pointer_cast<CollectibleModel>(item); card && count >= 1) {
            counts.Set(card->Id(), count);
            chosen.append({std::move(card), count});
        }
    }
    if (chosen.isEmpty()) {
        co_return;
    }
    std::optional<LoadingGuard> loading = LoadingManager::ShowFullScreenLoadingScreen();
    const auto association = chosen.first().first->GetUpgradeAssociation();
    const QString setId = association ? association->SetId : QString();
    const auto manager = FusionManager::Instance();
    if (!manager) {
        co_return;
    }
    const auto answer = type == UpgradingType::BURN ? co_await manager->BurnAsync(setId, counts)
                                                    : co_await manager->UpgradeAsync(setId, counts);
    const QString description = Format("{0} failed to {1}", metaObject()->className(),
                                       type == UpgradingType::BURN ? "burn" : "upgrade");
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (answer.Code != GeneralResponseCode::SUCCESS || !answer.Data) {
        loading.reset();
        if (popups) {
            const Error* error = answer.Data && answer.Data->Error ? &*answer.Data->Error : nullptr;
            popups->DisplayServerErrorPopup(error, description + ": " + answer.Error);
        }
        co_return;
    }
    CollectiblesUpgradingEvent upgrading;
    upgrading.UpgradingType = static_cast<int>(type);
    upgrading.SetId = setId;
    upgrading.CollectibleIdList = counts;
    GlobalEventDispatcher::Dispatcher().Dispatch(upgrading);
    const int tokens = answer.Data->Tokens();
    if (type == UpgradingType::BURN) {
        loading.reset();
        co_await Celebrate(type, setId, tokens, {});
        Complete(chosen, tokens);
        co_return;
    }
    const std::optional<QStringList> ids = answer.Data->CollectibleIdList();
    QList<CollectibleModelPtr> upgraded;
    QString why = "the upgraded cards are not known";
    const auto cards = CollectibleManager::Instance();
    if (chosen.first().first->UpgradeVariantConfig() && ids && !ids->isEmpty() && cards) {
        const std::optional<CollectibleManager::CollectibleMap> fetched =
            co_await cards->GetGroupedCollectiblesByIdAsync(*ids, QString());
        why = "the upgraded cards could not be loaded";
        if (fetched && !fetched->IsEmpty()) {
            QStringList layers;
            for (const auto& [id, card] : *fetched) {
                const auto upgrade = card ? card->GetUpgradeAssociation() : nullptr;
                if (upgrade && upgrade->LayerCombination) {
                    layers.append(*upgrade->LayerCombination);
                }
            }
            layers.removeDuplicates();
            const auto [definitions, error] = co_await cards->GetGroupedLayerDefinitionsAsync(layers);
            why = "the layers of the upgraded cards could not be loaded: " + error;
            if (definitions) {
                for (const QString& id : *ids) {
                    if (const CollectibleModelPtr* card = fetched->Find(id); card && *card) {
                        upgraded.append(*card);
                    }
                }
            }
        }
    }
    loading.reset();
    if (upgraded.isEmpty()) {
        // The upgrade went through but its cards cannot be shown: the collector is told so, and the screen
        // hears of the upgrade once the popup is confirmed, without a celebration.
        const QString reason =
            Format("{0} upgraded the cards without a celebration: {1}", metaObject()->className(), why);
        if (!popups) {
            VELog::LogWarning(reason);
            Complete(chosen, tokens);
            co_return;
        }
        popups->DisplayServerErrorPopup(answer.Data->Error ? &*answer.Data->Error : nullptr, reason,
                                        {this, [this, chosen, tokens] { Complete(chosen, tokens); }});
        co_return;
    }
    co_await Celebrate(type, setId, tokens, upgraded);
    Complete(chosen, tokens);
}

Task<> UpgradingPopupController::Celebrate(UpgradingType type, QString setId, int tokens,
                                           QList<CollectibleModelPtr> upgraded) {
    if (!Redemption::RedemptionPorts::PlayCelebration) {
        co_return;
    }
    auto celebration = std::make_shared<Redemption::RedemptionCelebrationData>();
    if (type == UpgradingType::BURN) {
        celebration->SetTokens = QList<Redemption::SetTokenAmount>{{setId, tokens}};
        celebration->Theme = std::make_shared<Redemption::BurnThemeModel>();
    } else {
        celebration->Upgradables = upgraded;
    }
    co_await Redemption::RedemptionPorts::PlayCelebration(celebration);
}

} // namespace Vexlin::Upgradeables
