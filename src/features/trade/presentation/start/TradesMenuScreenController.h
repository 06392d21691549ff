#pragma once

#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin {
class Button;
} // namespace Vexlin

namespace Vexlin::Trade {

/// The two ways of starting a trade, for a card or with a partner, and the switch between open and bulk
/// trading.
class TradesMenuScreenView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> SpecificCollectibleSelected;
    Event<> TradePartnerSelected;
    /// True for bulk trading.
    Event<bool> PartnerTradingModeSelected;

    void SetTradingMode(bool isBulk);

protected:
    void Awake() override;

private:
    AUTHORED_EXPECTED(Button, specificCollectibleButton);
    AUTHORED_EXPECTED(Button, tradePartnerButton);
    AUTHORED_REQUIRED(Button, openTradingButton);
    AUTHORED_REQUIRED(Button, bulkTradingButton);
    AUTHORED_REQUIRED(SceneObject, openTradingSelectionIndicator);
    AUTHORED_REQUIRED(SceneObject, bulkTradingSelectionIndicator);
    /// The open/bulk switch, which a menu may leave out.
    AUTHORED_REF(SceneObject, tradeTypeMenuRoot);
};

/// The trades menu: starts a blind trade for a card or an open trade with a partner, in the trading mode
/// chosen here.
class TradesMenuScreenController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}
    bool IsBulk() const { return isBulk; }

protected:
    void Awake() override;

private:
    void StartTrade(bool openTrade);

    AUTHORED_REQUIRED(TradesMenuScreenView, tradesMenuScreenView);

    bool isBulk = false;
};

} // namespace Vexlin::Trade
