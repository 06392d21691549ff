/*
 * Sends layout tab clicks to analytics by scene name; a click without a URL is still tracked, with
 * an empty name.
 */
#include "app/wiring/Wiring.h"
#include "core/analytics/AnalyticsManager.h"
#include "ui/layout/container/LayoutContainer.h"

namespace Vexlin {
namespace {

void TrackTabClick(const UrlBuilderPtr& url) {
    AnalyticsManager::TrackTabClicked(url ? url->SceneName() : QString());
}

const Wiring layout([] { LayoutContainer::TabClickedEvent.Add(Lifetime::Forever(), &TrackTabClick); });

} // namespace
} // namespace Vexlin
