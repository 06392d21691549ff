#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"
#include "features/progression/business/ProgressionModel.h"

namespace Vexlin {
class Button;
class RawImage;
class TextItem;
class TextureFetchAsync;
class TimerView;
} // namespace Vexlin

namespace Vexlin::Progression {

/// Fetches a season's image into `image` when both parts are there and the season names one.
Task<> FetchSeasonImage(Ref<TextureFetchAsync> loader, Ref<RawImage> image, QString name);

/// Describes a season: its title, what it is about, the time it has left and its image, with a way on to the
/// pass.
class ProgressionSeasonInfoPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Opens the description of `model` over the current screen.
    static Ref<ProgressionSeasonInfoPopup>
    InstantiateSeasonPassInfoPopup(ProgressionModelPtr model, OwnedCallback<> onUpsellButtonClickedCallback);

    void Initialize(ProgressionModelPtr model, OwnedCallback<> onUpsellButtonClickedCallback);
    void OnUpsellButtonClicked();
    void OnExit();

protected:
    void Awake() override;

private:
    AUTHORED_REF(TextItem, seasonTitle);
    AUTHORED_REF(TextItem, seasonDescription);
    AUTHORED_REF(TimerView, timerView);
    AUTHORED_REQUIRED(Button, upsellButton);
    AUTHORED_REQUIRED(Button, exitButton);
    AUTHORED_REF(RawImage, progressionImage);
    AUTHORED_REF(TextureFetchAsync, textureFetchAsync);

    OwnedCallback<> OnUpsellButtonClickedEvent;
};

/// Offers a season's pass at its price and hands the user's yes to whoever opened it; it buys nothing itself.
class PurchaseProgressionSeasonPassPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Opens the offer of the pass of `model` over the current screen.
    static Ref<PurchaseProgressionSeasonPassPopup>
    InstantiatePurchaseProgressionSeasonPassPopup(ProgressionModelPtr model,
                                                  OwnedCallback<> purchaseCallback);

    void Initialize(ProgressionModelPtr progressionModel, OwnedCallback<> purchaseCallback);
    void SetCostInfo(const CurrencyCostData& cost);
    /// The price as the offer reads: free, gems, coins, the platform's price, or the notice that it has none.
    static QString CostText(const CurrencyCostData& cost, const QString& cannotAccessTemplate,
                            const QString& cannotAccessIcon);
    void OnPurchaseSeasonPass();
    void OnExit();

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(Button, purchaseButton);
    AUTHORED_REQUIRED(Button, exitButton);
    AUTHORED_REQUIRED(TextItem, costText);
    AUTHORED_REQUIRED(SceneObject, gemCostIcon);
    AUTHORED_REQUIRED(SceneObject, coinCostIcon);
    AUTHORED_REF(RawImage, progressionImage);
    AUTHORED_REF(TextureFetchAsync, textureFetchAsync);
    /// How the notice reads when the platform cannot name the price.
    AUTHORED(QString, cannotAccessTextTemplate, "<color=#FF8000>{0}</color>");
    AUTHORED(QString, cannotAccessButtonIcon,
             "<line-height=80%><voffset=0em><sprite=3187 color=#FF8000></voffset>");

    OwnedCallback<> OnPurchaseEvent;
};

} // namespace Vexlin::Progression
