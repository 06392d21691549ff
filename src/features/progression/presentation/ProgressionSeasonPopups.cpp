/*
 * Opens two popups about a season, its description and the offer of its pass, and fetches the
 * image that both show. The static openers create a popup through OpenPopup and fill it with
 * Initialize, while Awake links its buttons. Either action button runs the stored callback and
 * then destroys the popup, so what follows a tap is up to the code that opened it.
 */
#include "features/progression/presentation/ProgressionSeasonPopups.h"

#include "core/config/URLs.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/RawImage.h"
#include "engine/typography/TextItem.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/images/TextureFetchAsync.h"
#include "ui/widgets/meters/TimerView.h"

namespace Vexlin::Progression {

// The parts and the name are taken by value so that the coroutine holds its own copies across the
// await; references to a caller's arguments could be gone by then.
Task<> FetchSeasonImage(Ref<TextureFetchAsync> loader, Ref<RawImage> image, QString name) {
    if (!loader || !image || name.isEmpty()) {
        co_return;
    }
    loader->Init(URLs::GetProgressionsImageUrl(name), image);
    co_await loader->Fetch();
}

namespace {

// The result is null when there is no manager or it makes no popup, so callers must check it.
template <typename T>
Ref<T> OpenPopup() {
    const Ref<PopupManager> popups = PopupManager::Instance();
    const Ref<T> popup = popups ? popups->Instantiate<T>() : Ref<T>();
    if (popup) {
        popup->SetActive(true);
    }
    return popup;
}

} // namespace

Ref<ProgressionSeasonInfoPopup>
ProgressionSeasonInfoPopup::InstantiateSeasonPassInfoPopup(ProgressionModelPtr model,
                                                           OwnedCallback<> onUpsellButtonClickedCallback) {
    const Ref<ProgressionSeasonInfoPopup> popup = OpenPopup<ProgressionSeasonInfoPopup>();
    if (popup && model) {
        popup->Initialize(std::move(model), std::move(onUpsellButtonClickedCallback));
    }
    return popup;
}

void ProgressionSeasonInfoPopup::Awake() {
    upsellButton->Clicked.Add(this, &ProgressionSeasonInfoPopup::OnUpsellButtonClicked);
    exitButton->Clicked.Add(this, &ProgressionSeasonInfoPopup::OnExit);
}

// The model is read unchecked and must not be null; the opener tests that before it calls this.
void ProgressionSeasonInfoPopup::Initialize(ProgressionModelPtr model,
                                            OwnedCallback<> onUpsellButtonClickedCallback) {
    seasonTitle.SetText(model->ProgressionTitle());
    seasonDescription.SetText(model->ProgressionDescription());
    if (timerView) {
        timerView->StartTimer(model->TimeUntilEnded);
    }
    // The way to the pass is offered only while it is unbought and the season has not ended.
    upsellButton->Object()->SetActive(!model->BonusPurchased() && !model->IsEndedSeason());
    FetchSeasonImage(textureFetchAsync.GetRef(), progressionImage.GetRef(), model->ProgressionImageURL());
    OnUpsellButtonClickedEvent = std::move(onUpsellButtonClickedCallback);
}

void ProgressionSeasonInfoPopup::OnUpsellButtonClicked() {
    // The caller's action runs first: it may open the next popup over this one.
    const OwnedCallback<> action = OnUpsellButtonClickedEvent;
    if (action) {
        action();
    }
    OnExit();
}

void ProgressionSeasonInfoPopup::OnExit() {
    Destroy(Object());
}

Ref<PurchaseProgressionSeasonPassPopup>
PurchaseProgressionSeasonPassPopup::InstantiatePurchaseProgressionSeasonPassPopup(
    ProgressionModelPtr model, OwnedCallback<> purchaseCallback) {
    const Ref<PurchaseProgressionSeasonPassPopup> popup = OpenPopup<PurchaseProgressionSeasonPassPopup>();
    if (popup && model) {
        popup->Initialize(std::move(model), std::move(purchaseCallback));
    }
    return popup;
}

void PurchaseProgressionSeasonPassPopup::Awake() {
    purchaseButton->Clicked.Add(this, &PurchaseProgressionSeasonPassPopup::OnPurchaseSeasonPass);
    exitButton->Clicked.Add(this, &PurchaseProgressionSeasonPassPopup::OnExit);
}

void PurchaseProgressionSeasonPassPopup::Initialize(ProgressionModelPtr progressionModel,
                                                    OwnedCallback<> purchaseCallback) {
    OnPurchaseEvent = std::move(purchaseCallback);
    SetCostInfo(progressionModel->ProgressionPassCurrencyCost());
    FetchSeasonImage(textureFetchAsync.GetRef(), progressionImage.GetRef(),
                     progressionModel->ProgressionImageURL());
}

// The first price that applies wins: 50 gems and 200 coins read 50, while 0 gems and 200 coins
// read 200. The platform's price comes after both, and the notice is left for when that is empty
// too.
QString PurchaseProgressionSeasonPassPopup::CostText(const CurrencyCostData& cost,
                                                     const QString& cannotAccessTemplate,
                                                     const QString& cannotAccessIcon) {
    if (cost.Free) {
        return I2Loc::Get("Common/Free");
    }
    if (cost.Gems >= 1) {
        return QString::number(cost.Gems);
    }
    if (cost.Coins >= 1) {
        return QString::number(cost.Coins);
    }
    if (QString price = cost.Price(); !price.isEmpty()) {
        return price;
    }
    QString text = I2Loc::Get("Store/CANNOT_ACCESS_GOOGLE_ACCOUNT_MSG");
    // The notice takes the place of {0} in the template; an empty template leaves it plain.
    if (!cannotAccessTemplate.isEmpty()) {
        text = QString(cannotAccessTemplate).replace("{0}", text);
    }
    if (!cannotAccessIcon.isEmpty()) {
        text = cannotAccessIcon + " " + text;
    }
    return text;
}

void PurchaseProgressionSeasonPassPopup::SetCostInfo(const CurrencyCostData& cost) {
    costText->Object()->SetActive(true);
    // Gems win over coins when a price names both.
    const bool gems = !cost.Free && cost.Gems >= 1;
    gemCostIcon->SetActive(gems);
    // The icons follow the order in CostText, so at most one shows and it matches the number; a
    // free pass, a platform price and the notice show none.
    coinCostIcon->SetActive(!cost.Free && !gems && cost.Coins >= 1);
    costText->SetText(CostText(cost, cannotAccessTextTemplate, cannotAccessButtonIcon));
}

void PurchaseProgressionSeasonPassPopup::OnPurchaseSeasonPass() {
    // The local copy keeps the action usable even if the member changes while it runs. The popup
    // then closes as soon as the action returns, whatever came of it.
    const OwnedCallback<> action = OnPurchaseEvent;
    if (action) {
        action();
    }
    OnExit();
}

void PurchaseProgressionSeasonPassPopup::OnExit() {
    Destroy(Object());
}

} // namespace Vexlin::Progression
