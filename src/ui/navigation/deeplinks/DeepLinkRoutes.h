#pragma once

#include "core/config/FeatureState.h"
#include "engine/tasks/Task.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"

#include <QStringList>

#include <functional>

namespace Vexlin {

/// What a route opens for the link's arguments. True when it opened something.
using DeepLinkAction = std::function<Task<bool>(QStringList args, bool clearStack)>;

/// The route table: for each host, the feature flag and guest gate that guard it and what it opens. The
/// feature that owns a destination installs its action (`DeepLinkRoutes::SetAction("store", ...)`); until
/// then the host is refused like a switched-off one.
class DeepLinkRoutes {
public:
    static void SetAction(const QString& host, DeepLinkAction action);
    static void RemoveAction(const QString& host);
    /// Every host that the table knows, in its order.
    static QStringList Hosts();

    /// Runs the route of a parsed link. False when the host has no route, a gate refused it or the route
    /// opened nothing.
    static Task<bool> ProcessDeepLink(QString host, QStringList args, bool clearStack);

    /// The flag that decides whether a control that shows this route word is shown, inert or hidden.
    static FeatureState GetDeepLinkFeatureState(const QString& link);

    /// Sends the analytics event named by the first argument.
    static void HandleDeeplinkEvent(const QStringList& args);
};

} // namespace Vexlin
