/*
 * Decides what a parsed deep link does. ProcessDeepLink looks the host up in a fixed table,
 * applies that row's feature flag and guest gate, and then runs either a route built in here or
 * the action that a feature installed for the host. Installed actions sit in one process-wide
 * hash, so a feature has to call SetAction before its links can work. A second table answers a
 * separate question, which state a control that shows a route word should have, and is not
 * consulted when a link is followed.
 */
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "engine/events/EngineLog.h"
#include "engine/records/OrderedMap.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/NavigationPorts.h"

namespace Vexlin {
namespace {

using Hosts = DeepLinkConstants;

/// One row of the table.
struct Route {
    /// Must be On; none when the route's own action has the gates.
    QString flag;
    /// Guests and unverified users are shown the sign-up popup for this feature instead.
    QString guestFeature;
    /// A refused flag is not logged.
    bool quietWhenOff = false;
};

// A row left as {} has no gate, so only the installed action decides. A host without a row is
// refused even when an action was installed for it.
const StringMap<Route>& Table() {
    static const StringMap<Route> table{
        {Hosts::TIMELINE, {}},
        {Hosts::THREADS, {.flag = "Threads"}},
        {Hosts::ARTICLE, {.flag = "News"}},
        {Hosts::PROGRESSIONS, {.flag = "Progressions"}},
        {Hosts::PRIZEWHEEL, {.flag = "Spin"}},
        {Hosts::TROPHIES, {}},
        {Hosts::CAMPAIGNS, {.flag = "Campaigns"}},
        {Hosts::AWARDS, {.flag = "Awards"}},
        {Hosts::CURRENCYSTORE, {.flag = "Store"}},
        {Hosts::ADS, {}},
        {Hosts::FUSION_IMPROVEMENTS, {.flag = "Fusion", .quietWhenOff = true}},
        {Hosts::FUSION, {.flag = "Fusion", .quietWhenOff = true}},
        {Hosts::PROFILE, {}},
        {Hosts::UPGRADES, {.flag = "Upgrades"}},
        {Hosts::NEWS, {.flag = "News"}},
        {Hosts::TRADE, {.flag = "Trade", .guestFeature = "attempt_to_go_to_trade_section"}},
        {Hosts::SETS, {.flag = "Sets"}},
        {Hosts::TRADEFEED, {.flag = "Trade", .guestFeature = "attempt_to_go_to_tradefeed_section"}},
        {Hosts::USER_COLLECTION, {.flag = "Collection"}},
        {Hosts::IAM, {}},
        {Hosts::STORE, {.flag = "Store"}},
        {Hosts::HOME, {}},
        {Hosts::INBOX, {.flag = "Inbox"}},
        {Hosts::PRODUCT, {.flag = "Store"}},
        {Hosts::MISSIONS, {.flag = "Missions"}},
        {Hosts::CURATED_COLLECTIONS, {}},
        {Hosts::CONTESTS, {}},
    };
    return table;
}

/// The flag of each route word, for the controls that show one.
const StringMap<QString>& FeatureFlags() {
    // A host can have a flag here and none in the route table. TIMELINE is one: its control
    // follows "CollectorTimeline", while ProcessDeepLink checks no flag for it.
    static const StringMap<QString> flags{
        {Hosts::TIMELINE, "CollectorTimeline"},
        {Hosts::THREADS, "Threads"},
        {Hosts::ARTICLE, "News"},
        {Hosts::NEWS, "News"},
        {Hosts::PROGRESSIONS, "Progressions"},
        {Hosts::PRIZEWHEEL, "Spin"},
        {Hosts::CAMPAIGNS, "Campaigns"},
        {Hosts::AWARDS, "Awards"},
        {Hosts::STORE, "Store"},
        {Hosts::CURRENCYSTORE, "Store"},
        {Hosts::PRODUCT, "Store"},
        {Hosts::ADS, "Ads"},
        {Hosts::FUSION_IMPROVEMENTS, "Fusion"},
        {Hosts::FUSION, "Fusion"},
        {Hosts::UPGRADES, "Upgrades"},
        {Hosts::TRADE, "Trade"},
        {Hosts::TRADEFEED, "Trade"},
        {Hosts::SETS, "Sets"},
        {Hosts::USER_COLLECTION, "Collection"},
        {Hosts::INBOX, "Inbox"},
        {Hosts::MISSIONS, "Missions"},
        {Hosts::CURATED_COLLECTIONS, "CuratedCollections"},
        {Hosts::CONTESTS, "Contests"},
    };
    return flags;
}

// HTTP and HTTPS have no row in the route table; being listed here affects only how a control is
// shown.
const QStringList& AlwaysOn() {
    static const QStringList hosts{Hosts::TROPHIES, Hosts::PROFILE, Hosts::IAM,
                                   Hosts::HOME,     Hosts::HTTP,    Hosts::HTTPS};
    return hosts;
}

// Created on first use, so SetAction works even when it is called while other static objects are
// being built.
QHash<QString, DeepLinkAction>& Actions() {
    static QHash<QString, DeepLinkAction> actions;
    return actions;
}

QString Describe(const QString& pattern, const QString& host, const QStringList& args, bool clearStack) {
    return Format(pattern, host, args.join(", "), clearStack);
}

// Any state but On refuses, TempOff included. The flag comes first, so a guest is not asked to
// sign up for a feature that is switched off. When no ShowGuestPopup port is set, guests pass.
bool GateRefuses(const Route& route) {
    if (!route.flag.isEmpty() && FeatureStateSettings::GetFeatureState(route.flag) != FeatureState::On) {
        return true;
    }
    return !route.guestFeature.isEmpty() && NavigationPorts::ShowGuestPopup &&
           NavigationPorts::ShowGuestPopup(route.guestFeature);
}

/// The routes that belong to navigation itself.
std::optional<Task<bool>> RunOwnRoute(const QString& host, const QStringList& args) {
    if (host == Hosts::IAM) {
        DeepLinkRoutes::HandleDeeplinkEvent(args);
        // The event is all that such a link asks for; the caller decides whether the user needs a screen.
        return Task<bool>::Completed(false);
    }
    if (host == Hosts::HOME) {
        if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
            navigation->NavigateHome(false);
        }
        return Task<bool>::Completed(true);
    }
    // None, unlike a completed false, sends the caller on to the gates and the installed action.
    return std::nullopt;
}

} // namespace

QStringList DeepLinkRoutes::Hosts() {
    return Table().Keys();
}

// A second action for the same host replaces the first. Storing an empty function has the same
// effect as RemoveAction.
void DeepLinkRoutes::SetAction(const QString& host, DeepLinkAction action) {
    Actions().insert(host, std::move(action));
}

void DeepLinkRoutes::RemoveAction(const QString& host) {
    Actions().remove(host);
}

// The host and arguments are taken by value because the coroutine can be suspended after the
// caller's own strings are gone.
Task<bool> DeepLinkRoutes::ProcessDeepLink(QString host, QStringList args, bool clearStack) {
    EngineLog::Info(
        Describe("Deep link processing: host='{0}', args=['{1}'], clearStack={2}", host, args, clearStack));
    const Route* route = Table().Find(host);
    if (!route) {
        EngineLog::Warning(Describe("Bad deeplink received: host='{0}', args=['{1}'], clearStack={2}", host,
                                    args, clearStack));
        co_return false;
    }
    // The same flag test as in GateRefuses, made earlier to leave before the warning. With Fusion
    // at TempOff, a FUSION link gives false after the first info line, while a STORE link with
    // Store off also logs "Deeplink disabled".
    const bool quiet =
        route->quietWhenOff && FeatureStateSettings::GetFeatureState(route->flag) != FeatureState::On;
    if (quiet) {
        co_return false;
    }
    // These routes run ahead of GateRefuses. The IAM and HOME rows are empty, so nothing is
    // skipped today, but a flag or guest feature added to them would not be checked here.
    if (std::optional<Task<bool>> own = RunOwnRoute(host, args)) {
        co_return co_await *own;
    }
    // A copy, so the action stays alive through the await even if RemoveAction or SetAction
    // changes the hash meanwhile. A host with no action gives an empty function.
    const DeepLinkAction action = Actions().value(host);
    if (GateRefuses(*route) || !action) {
        EngineLog::Warning(
            Describe("Deeplink disabled: host='{0}', args=['{1}'], clearStack={2}", host, args, clearStack));
        co_return false;
    }
    co_return co_await action(args, clearStack);
}

// The whole string is the key, so pass the route word alone, without arguments.
FeatureState DeepLinkRoutes::GetDeepLinkFeatureState(const QString& link) {
    if (const QString* flag = FeatureFlags().Find(link)) {
        return FeatureStateSettings::GetFeatureState(*flag);
    }
    if (AlwaysOn().contains(link)) {
        return FeatureState::On;
    }
    // CLAIM is expected to have no flag, so it gives Off without the log line.
    if (link != Hosts::CLAIM) {
        EngineLog::Info("Deeplink '" + link + "' Not found");
    }
    return FeatureState::Off;
}

void DeepLinkRoutes::HandleDeeplinkEvent(const QStringList& args) {
    // Reading the first element of an empty list is not allowed. Arguments after the first are
    // ignored.
    if (!args.isEmpty()) {
        AnalyticsManager::TrackEvent(args.first());
    }
}

} // namespace Vexlin
