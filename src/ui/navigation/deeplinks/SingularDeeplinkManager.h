#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/MonoBehaviourSingleton.h"
#include "platform/analytics/AttributionLinks.h"

namespace Vexlin {

/// Takes the deep links that the attribution service resolves and keeps them for navigation.
class SingularDeeplinkManager : public MonoBehaviourSingleton<SingularDeeplinkManager>,
                                public IStartupSystemAsync,
                                public SingularLinkHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    Task<bool> StartupAsync() override;

    void OnSingularLinkResolved(const SingularLinkParams* params) override;
};

} // namespace Vexlin
