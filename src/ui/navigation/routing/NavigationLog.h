#pragma once

#include "core/logging/VELog.h"
#include "engine/text/Format.h"
#include "ui/navigation/UrlBuilder.h"

namespace Vexlin {

/// Logs one step of the way to a screen.
inline void LogNavigation(const QString& step, const UrlBuilderPtr& url, const QString& suffix = {}) {
    VELog::Log(Format("<color=Magenta>[NavigationManager]</color> {0} scene={1}, url={2}{3}", step,
                      url->Scene(), url->Url(), suffix));
}

} // namespace Vexlin
