/*
 * Builds the list of first-time pages at start-up, looking up their texts in I2Loc at that moment,
 * so the stored pages hold finished strings.
 */
#include "features/ftue/business/FTUEManager.h"

#include "core/localization/I2Loc.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Yield.h"

namespace Vexlin::FTUE {

Task<bool> FTUEManager::StartupAsync() {
    const auto page = [](const char* title, const char* body, QStringList icons, QString meshId,
                         FtuePageType type) {
        return Page{I2Loc::Get(title), I2Loc::Get(body), std::move(icons), std::move(meshId), type};
    };
    // The order is relied on elsewhere: the view controller pairs its analytics events with pages
    // by index, and its skip button jumps to the last entry, which has to stay the login
    // selection.
    ftuePages = {
        page("FTUE/FLOW1_PAGE1_TITLE", "FTUE/FLOW1_PAGE1_BODY", {}, "welcome", FtuePageType::FirstPage),
        page("FTUE/FLOW1_PAGE2_TITLE", "FTUE/FLOW1_PAGE2_BODY", {"COLLECTION"}, "collect",
             FtuePageType::FtuePage),
        page("FTUE/FLOW1_PAGE3_TITLE", "FTUE/FLOW1_PAGE3_BODY", {"MISSIONS", "WHEEL", "FUSION"}, "play",
             FtuePageType::FtuePage),
        page("FTUE/FLOW1_PAGE4_TITLE", "FTUE/FLOW1_PAGE4_BODY", {"TRADE"}, "trade", FtuePageType::FinalPage),
        Page{{}, {}, {}, "login", FtuePageType::LoginSelection},
    };
    co_await Yield();
    co_return true;
}

} // namespace Vexlin::FTUE
