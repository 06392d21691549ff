/*
 * Shows the state of the upgrades screen and turns button clicks into events, leaving the
 * decisions to whoever listens. SetSelectionModeActive stores the set's id, name, image and token
 * count and redraws from them. Name and image may be loaded here while the balance arrives through
 * SetSetTokenCount, in either order, and whichever comes last hides the loading screen.
 * UpdateSelection works out token sums and button states from the selected copies. A tap on a card
 * opens a menu whose single result is settled by the first button, close or reset to reach it.
 */
#include "features/fusion/presentation/upgrades/UpgradeablesCollectionView.h"

#include "cards/views/CollectibleFactory.h"
#include "core/config/URLs.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/sets/business/SetCollectionManager.h"
#include "ui/layout/overlay/OverlayUiManager.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/images/ImageView.h"

namespace Vexlin::Upgradeables {

using namespace Collectibles;

// Each handler only passes the click on, so nothing on screen changes until a listener calls back
// into the view.
void UpgradeablesCollectionView::Awake() {
    Component::Awake();
    undoButton->Clicked.Add(this, [this] { UndoClicked.Raise(); });
    sortFilterButton->Clicked.Add(this, [this] { SortFilterClicked.Raise(); });
    setsButton->Clicked.Add(this, [this] { SetsClicked.Raise(); });
    selectAllButton->Clicked.Add(this, [this] { SelectAllClicked.Raise(); });
    // This button may be left out of a layout; UpdateSelection then keeps select-all visible even
    // at the limit.
    if (deselectAllButton) {
        deselectAllButton->Clicked.Add(this, [this] { DeselectAllClicked.Raise(); });
    }
    upgradeButton->Clicked.Add(this, [this] { UpgradeClicked.Raise(); });
    burnButton->Clicked.Add(this, [this] { BurnClicked.Raise(); });
    cancelSelectionButton->Clicked.Add(this, [this] { CancelClicked.Raise(); });
}

// Reset settles an open menu so that the waiting tap can finish, and the cancelled load won't
// touch the view when it resumes. Both need the members, so the base class goes last.
void UpgradeablesCollectionView::OnDestroy() {
    for (const Ref<ImageView>& view : tokenImageViews) {
        if (view) {
            view->Hide();
        }
    }
    Reset();
    CancelShowSetInfo();
    Component::OnDestroy();
}

// Without a set the id is empty and the count is -1, which stands for an unknown balance.
void UpgradeablesCollectionView::SetSelectionModeActive(bool active, UpgradingType type,
                                                        const UpgradeableSetInfoPtr& setInfo) {
    if (setInfo) {
        SetSelectionModeActive(active, type, setInfo->Id(), setInfo->TokenCount(), setInfo->Name(),
                               setInfo->ImageUrl());
    } else {
        SetSelectionModeActive(active, type, QString(), -1, QString(), QString());
    }
}

// Keeps the known count when the id is unchanged or no set was stored before. With "a" and 40
// tokens stored, passing "a" keeps 40 and passing "b" gives -1, so one set's balance never appears
// under another. Name and image are passed empty, so a non-empty id starts a load.
void UpgradeablesCollectionView::SetSelectionModeActive(bool active, UpgradingType type, const QString& id) {
    const int count = setId.isEmpty() || setId == id ? tokenCount : -1;
    SetSelectionModeActive(active, type, id, count, QString(), QString());
}

// The running load is cancelled before the fields change; otherwise it could write the previous
// set's name and image over the new ones.
void UpgradeablesCollectionView::SetSelectionModeActive(bool active, UpgradingType type, const QString& id,
                                                        int count, const QString& name,
                                                        const QString& imageUrl) {
    CancelShowSetInfo();
    setId = id;
    tokenCount = count;
    setName = name;
    setImageUrl = imageUrl;
    selectionPanels.SetActive(active);
    if (active) {
        // Objects of the other mode are hidden in the same pass, so switching straight from one
        // mode to the other leaves none behind.
        for (const Ref<UpgradeablesModeItems>& items : modeSpecificObjects) {
            if (items) {
                items->ObjectsToShow().SetActive(items->Type() == type);
            }
        }
    } else {
        // Both are hidden here, and UpdateSelection brings back the right one once a selection is
        // running.
        selectAllButton->SetActive(false);
        deselectAllButton.SetActive(false);
    }
    objectsToShowOnSetSelected.SetActive(!setId.isEmpty());
    ShowBalance();
    // The set can't be switched while copies of its cards are being selected.
    setsButton->SetInteractable(!active);
    SetSetName(setName);
    ShowTokenIcons(setImageUrl);
    // One missing part is enough to load both. The early return leaves the loading screen to that
    // load.
    if (!setId.isEmpty() && (setName.isEmpty() || setImageUrl.isEmpty())) {
        ShowSetInfoAsync(setId);
        return;
    }
    // Without a set there is no balance to wait for.
    if (tokenCount < 0 && !setId.isEmpty()) {
        tokenBalanceText.SetText(QStringLiteral("---"));
        ShowSetLoading(true);
    } else {
        ShowSetLoading(false);
    }
}

void UpgradeablesCollectionView::ShowSetLoading(bool shown) {
    if (!setLoadingScreen) {
        return;
    }
    if (shown) {
        setLoadingScreen->Show(true);
    } else {
        setLoadingScreen->Hide();
    }
}

// Any negative count is shown as "---", while 0 is a real balance and is shown as a number.
void UpgradeablesCollectionView::ShowBalance() {
    tokenBalanceText.SetText(tokenCount < 0 ? QStringLiteral("---") : UIUtility::FormatNumber(tokenCount, 0));
}

// May be called with no load running; it then only hides the loading screen.
void UpgradeablesCollectionView::CancelShowSetInfo() {
    if (setInfoCancellation) {
        setInfoCancellation->Cancel();
        setInfoCancellation.reset();
    }
    ShowSetLoading(false);
}

Task<> UpgradeablesCollectionView::ShowSetInfo(QString id) {
    CancelShowSetInfo();
    // The local source shares its state with the copy in the member. After a newer call replaces
    // the member, this load can still see that it was cancelled.
    const CancellationSource source;
    setInfoCancellation = source;
    tokenBalanceText.SetText(QString());
    setNameText.SetText(QString());
    ShowSetLoading(true);
    const auto [sets, error] =
        co_await Sets::SetCollectionManager::GetGroupedSetImagesAsync({id}, source.Token());
    // Has to come straight after the wait: by now a newer load may own the fields, or the view may
    // be going away.
    if (source.IsCancelled()) {
        co_return;
    }
    if (!sets || sets->IsEmpty()) {
        co_return;
    }
    // Only one id was requested, so the first entry is the one wanted.
    const Sets::SetCollectionManager::SetInfo& info = sets->begin()->second;
    // If the balance is still unknown, the loading screen stays up and SetSetTokenCount hides it
    // later.
    if (tokenCount >= 0) {
        ShowSetLoading(false);
    }
    setName = info.Name;
    setImageUrl = info.Image;
    SetSetName(setName);
    ShowTokenIcons(setImageUrl);
}

// The other half of the wait: the loading screen goes only if name and image are already here. If
// they aren't, the load hides it when it ends, since it finds the count stored.
void UpgradeablesCollectionView::SetSetTokenCount(int count) {
    tokenCount = count;
    if (!setName.isEmpty() && !setImageUrl.isEmpty()) {
        ShowSetLoading(false);
    }
    ShowBalance();
}

// The prompt goes only to the label. The stored name stays empty, because other methods test it to
// see whether the name is still missing.
void UpgradeablesCollectionView::SetSetName(const QString& name) {
    setNameText.SetText(name.isEmpty() ? I2Loc::Get("Upgrades/SELECT_SET") : name);
}

void UpgradeablesCollectionView::ShowTokenIcons(const QString& imageUrl) {
    for (const Ref<ImageView>& view : tokenImageViews) {
        if (view) {
            view->Show(URLs::GetSetCollectionImageUrl(imageUrl));
        }
    }
}

// Multiplies copies by the cost or the burn value of each card. Two copies at 30 and one at 50
// give 2 * 30 + 50 = 110. A null card or one without an association adds nothing.
int UpgradeablesCollectionView::TokenSum(UpgradingType type,
                                         const Collection::CollectibleSelection& selected) {
    int sum = 0;
    for (const auto& [card, count] : selected) {
        const std::shared_ptr<UpgradeAssociation> association =
            card ? card->GetUpgradeAssociation() : nullptr;
        if (association) {
            sum += count * (type == UpgradingType::UPGRADE ? association->TokenUpgradeCost
                                                           : association->TokenBurnValue);
        }
    }
    return sum;
}

// The template is used only for an upgrade that costs more than the balance: 120 against 100 uses
// it, 100 against 100 doesn't. An unknown balance of -1 is below every positive sum, so it uses
// the template as well.
QString UpgradeablesCollectionView::SumText(UpgradingType type, int total, int sum, int balance,
                                            const QString& lackTemplate) {
    const QString formatted = UIUtility::FormatNumber(sum, 0);
    if (type == UpgradingType::UPGRADE && total >= 1 && sum >= 1 && sum > balance) {
        return Format(lackTemplate, formatted);
    }
    return formatted;
}

void UpgradeablesCollectionView::UpdateSelection(UpgradingType type,
                                                 const Collection::CollectibleSelection& selected, int total,
                                                 std::optional<int> selectCount, int tokenBalance) {
    selectedItemCountText.SetText(QString::number(total));
    // A missing limit and a limit below 1 both mean no limit, and the "/10" style text is then
    // hidden.
    const bool limited = selectCount && *selectCount >= 1;
    maxItemCountText.SetText(limited ? Format("/{0}", *selectCount) : QString());
    maxItemCountText.SetActive(limited);
    const int sum = TokenSum(type, selected);
    selectedTokenSumText.SetText(SumText(type, total, sum, tokenBalance, tokensLackTextTemplate));
    // The two buttons take turns at the limit. With a limit of 10, a total of 9 offers select-all
    // and a total of 10 offers deselect-all.
    if (limited && deselectAllButton) {
        selectAllButton->SetActive(total < *selectCount);
        deselectAllButton.SetActive(total >= *selectCount);
    } else {
        selectAllButton->SetActive(true);
        deselectAllButton.SetActive(false);
    }
    upgradeButton->SetActive(type == UpgradingType::UPGRADE);
    // The balance test is needed on its own: with an unknown balance of -1 the button must stay
    // disabled. Spending the balance down to exactly 0 is allowed.
    upgradeButton->SetInteractable(total >= 1 && tokenBalance >= 0 && sum <= tokenBalance);
    burnButton->SetActive(type == UpgradingType::BURN);
    // Burning spends no tokens, so one selected copy is enough and the balance isn't checked.
    burnButton->SetInteractable(total >= 1);
}

// At most one set can be chosen, so its counter is either "1" or blank, and it is kept apart from
// the filter count.
void UpgradeablesCollectionView::UpdateFilterView(const QString& selectedSetId, int filterCount,
                                                  bool hasUndo) {
    filterCounterRoot.SetActive(filterCount > 0);
    filterHighlight.SetActive(filterCount > 0);
    filterCountText.SetText(QString::number(filterCount));
    selectedSetCountText.SetText(selectedSetId.isEmpty() ? QString() : QStringLiteral("1"));
    hideOnSetSelected.SetActive(selectedSetId.isEmpty());
    undoButton->SetInteractable(hasUndo);
}

// Changes only whether the button reacts; whether it is visible is up to UpdateSelection.
void UpgradeablesCollectionView::SetAutoSelectEnabled(bool enabled) {
    selectAllButton->SetInteractable(enabled);
}

// Yields false when no menu could be shown or when card info was picked, and true when the tap has
// been dealt with here.
Task<bool> UpgradeablesCollectionView::OnCollectibleTapped(Ref<CollectibleController> card,
                                                           SelectionAction action) {
    const auto model = card ? std::dynamic_pointer_cast<CollectibleModel>(card->GetModel()) : nullptr;
    if (!model) {
        co_return false;
    }
    const Ref<OverlayUiManager> overlay = OverlayUiManager::Instance();
    // A tap while a menu is still pending closes that menu instead of opening a second one, and
    // counts as handled.
    if (menuResult && !menuResult->IsCompleted()) {
        if (overlay) {
            overlay->Close();
        }
        co_return true;
    }
    if (!overlay) {
        co_return false;
    }
    // The member, the button callbacks and this coroutine hold copies of one result, so Reset can
    // end the wait from outside.
    const TaskCompletionSource<bool> result;
    menuResult = result;
    const auto sprite = [](const AuthoredRef<Image>& image) { return image ? image->GetSprite() : Sprite(); };
    const std::shared_ptr<UpgradeAssociation> association = model->GetUpgradeAssociation();
    OverlayUiPanelData data;
    data.Item = card->Object();
    data.EnableItemInteraction = false;
    // The flag that varies is on the upgrade entry: it is false only for a card whose association
    // is final, and a card without an association still gets true.
    data.Buttons = {
        {ButtonType::Standard, sprite(upgradeButtonImage), Sprite(), I2Loc::Get("Upgrades/UPGRADE").toUpper(),
         OwnedCallback<>(this, [this, result, action,
                                model] { StartSelection(result, action, model, UpgradingType::UPGRADE); }),
         !association || !association->IsFinal, false},
        {ButtonType::Standard, sprite(burnButtonImage), Sprite(), I2Loc::Get("Upgrades/BURN").toUpper(),
         OwnedCallback<>(this, [this, result, action,
                                model] { StartSelection(result, action, model, UpgradingType::BURN); }),
         true, false},
        {ButtonType::Standard, sprite(collectibleInfoButtonImage), Sprite(),
         I2Loc::Get("Upgrades/CARD_INFO").toUpper(),
         OwnedCallback<>(this,
                         [result] {
                             // Must be set before closing. OnClose tries to set true and the first
                             // value wins, so the other order could lose the false.
                             result.TrySetResult(false);
                             if (const Ref<OverlayUiManager> shown = OverlayUiManager::Instance()) {
                                 shown->Close();
                             }
                         }),
         true, false},
    };
    // Covers closing without a choice. After a button has settled the result, this attempt has no
    // effect.
    data.OnClose = OwnedCallback<>(this, [result] { result.TrySetResult(true); });
    overlay->Show(data);
    co_return co_await result.GetTask();
}

Task<> UpgradeablesCollectionView::StartSelection(TaskCompletionSource<bool> result, SelectionAction action,
                                                  CollectibleModelPtr model, UpgradingType type) {
    // A second press, or one that comes after the menu was closed, finds the result settled and
    // starts no further selection.
    if (result.IsCompleted()) {
        co_return;
    }
    // Settled before the action runs, so the waiting tap doesn't depend on how long the action
    // takes.
    result.TrySetResult(true);
    // The action may return no task, and then there is nothing to wait for.
    if (const std::optional<Task<>> started = action(type, model)) {
        co_await *started;
    }
    // Looked up again because the overlay manager may have gone during the wait.
    if (const Ref<OverlayUiManager> overlay = OverlayUiManager::Instance()) {
        overlay->Close();
    }
}

// Settling the menu with true lets the waiting tap finish as handled. The stored set goes back to
// "none" with an unknown balance, but the widgets aren't redrawn here.
void UpgradeablesCollectionView::Reset() {
    if (menuResult) {
        menuResult->TrySetResult(true);
        menuResult.reset();
    }
    setId.clear();
    setName.clear();
    setImageUrl.clear();
    tokenCount = -1;
}

} // namespace Vexlin::Upgradeables
