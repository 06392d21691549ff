#pragma once

#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "features/profile/business/ProfileModel.h"
#include "features/trade/business/TradeModel.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin {
class Button;
} // namespace Vexlin

namespace Vexlin::Profile {
class ProfileFollowBase;
} // namespace Vexlin::Profile

namespace Vexlin::Trade {

class TradeSideTableController;

/// How a trade is started: from a wanted card, or from a partner found by a search.
enum class TradeMode { Blind = 0, Open = 1 };

/// What the trade-start screen is opened with: a trade being composed and how to go on with it.
class TradeStartInitializationData : public ValueObject {
public:
    TradeStartInitializationData(TradeModelPtr trade, TradeMode mode)
        : TradeModel(std::move(trade)), Mode(mode) {}

    TradeModelPtr TradeModel;
    TradeMode Mode;
};

/// The older way of opening the trade-start screen, with a trade alone; it starts a blind trade.
class BlindTradeInitializationData : public ValueObject {
public:
    explicit BlindTradeInitializationData(TradeModelPtr trade) : tradeModel(std::move(trade)) {}

    TradeModelPtr tradeModel;
};

/// One way of building a trade up to the trade table.
class TradeStrategy : public Component {
    Q_OBJECT

public:
    using Component::Component;

    virtual void Execute(TradeModelPtr tradeModel) = 0;
    virtual void Cleanup() = 0;

protected:
    /// Opens the trade table on the trade built, keeping this screen behind it.
    static void OpenTradeTable(const TradeModelPtr& trade);
    static void TradeWith(const TradeModelPtr& trade, const Profile::ProfileModelPtr& partner);
};

/// A trade from a wanted card: the card is picked, then a partner among those who hold it, and the trade
/// table opens with that partner's card asked for.
class BlindTradeStrategy : public TradeStrategy {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class SelectionState { CollectibleYouWant = 0, CollectibleToTrade = 1, Trade = 2 };

    using TradeStrategy::TradeStrategy;

    void Execute(TradeModelPtr tradeModel) override;
    void Cleanup() override;
    void OnCloseButtonClicked();
    SelectionState State() const { return selectionState; }

protected:
    void Awake() override;

private:
    void Attach();
    void Detach();
    void SetState(SelectionState state);
    void OnAcceptCollectibleSelectionFlow(const TradeSide& cards);
    void OnPartnerSelected(const Profile::ProfileModelPtr& partner);
    void OnBack();

    // One side table serves both picks, so that what is picked reaches this strategy whichever it is.
    AUTHORED_REQUIRED(TradeSideTableController, tradeTable1);
    AUTHORED_REQUIRED(TradeSideTableController, tradeTable2);
    AUTHORED_REQUIRED(Profile::ProfileFollowBase, profileFollowController);
    AUTHORED_REQUIRED(Button, closeButton);

    SelectionState selectionState = SelectionState::CollectibleYouWant;
    std::optional<SelectionState> initialState;
    bool subscribed = false;
    TradeModelPtr activeTradeModel;
};

/// A trade with a partner found by a search of collectors.
class OpenTradeStrategy : public TradeStrategy {
    Q_OBJECT
    QML_ELEMENT

public:
    using TradeStrategy::TradeStrategy;

    void Execute(TradeModelPtr tradeModel) override;
    void Cleanup() override {}

private:
    AUTHORED_REQUIRED(Profile::ProfileFollowBase, profileFollowController);

    TradeModelPtr activeTradeModel;
};

/// A mode and the strategy that runs it.
class TradeModeStrategy : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    TradeMode Mode() const { return TradeMode(mode); }
    Ref<TradeStrategy> Strategy() const { return strategy.Get(); }

private:
    AUTHORED(int, mode, 0);
    AUTHORED_REF(TradeStrategy, strategy);
};

/// The screen that starts a trade, by the strategy of the mode it was opened in.
class TradeController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

private:
    AUTHORED_LIST(TradeModeStrategy, tradeModeStrategies);
};

} // namespace Vexlin::Trade
