/*
 * Opens the popup in which a trade comment is written and, as a separate step, sends a written
 * comment to the server. The popup function calls itself from the guidelines callback, and the
 * agreement flag is read afresh on that second pass.
 */
#include "features/trade/presentation/comments/TradeCommentEntry.h"

#include "core/localization/I2Loc.h"
#include "core/session/AuthorizationManager.h"
#include "features/trade/business/TradeManager.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Trade {

void ShowAddTradeCommentPopup(const Lifetime& owner, std::function<void(const QString&)> onSubmit,
                              DateTime availableFrom) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        return;
    }
    // With no authorization manager there is no flag to read, and the entry opens straight away.
    if (const auto authorization = AuthorizationManager::Instance();
        authorization && !authorization->HasWarnedCommentRules.Value()) {
        popups->InstantiateCommunityGuidelinesPopup(PopupCallback(owner,
                                                                  [owner, onSubmit, availableFrom] {
                                                                      // Works on copies, because the first call has
                                                                      // returned and its reference arguments may be gone
                                                                      // by then.
                                                                      ShowAddTradeCommentPopup(
                                                                          owner, onSubmit, availableFrom);
                                                                  }),
                                                    {});
        return;
    }
    popups->InstantiateCommentEntry(I2Loc::Get("Trades/PLUS_TRADE_POST"),
                                    OwnedCallback<QString>(owner, std::move(onSubmit)), {}, {}, availableFrom,
                                    true);
}

Task<bool> PostTradeComment(QString tradeId, QString comment) {
    // Held in the coroutine's frame, so the loading screen lasts across the await.
    const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    co_return co_await TradeManager::Instance()->AddTradeCommentAsync(tradeId, comment);
}

} // namespace Vexlin::Trade
