#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Task.h"
#include "engine/text/DateTime.h"

#include <functional>

namespace Vexlin::Trade {

/// Asks for a trade comment on behalf of `owner`. Until the user has agreed to the community guidelines,
/// those come first, and the entry follows once they are agreed to; declining them ends it. `onSubmit` hears
/// the text written while the owner lives, and the entry's post button waits until `availableFrom`.
void ShowAddTradeCommentPopup(const Lifetime& owner, std::function<void(const QString&)> onSubmit,
                              DateTime availableFrom = DateTime::MinValue());

/// Posts a comment to a trade under the full-screen loading screen; true once the server has it.
Task<bool> PostTradeComment(QString tradeId, QString comment);

} // namespace Vexlin::Trade
