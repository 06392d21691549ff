/*
 * Turns the arguments of a timeline link into a screen and navigates to it. The edition and
 * feature gate comes first, then the kind is checked, and only a screen that was found reaches the
 * navigator.
 */
#include "features/feed/presentation/timeline/TimelineLinks.h"

#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/logging/VELog.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"

namespace Vexlin::Feed {
namespace {

// Returns false so that the handler can log and refuse in one statement.
bool BadArguments(const QStringList& args) {
    VELog::LogError(QString("Bad timeline deeplink arguments received: '%1'").arg(args.join("', '")));
    return false;
}

} // namespace

bool TimelineLinks::HandleTimelineDeepLink(const QStringList& args, bool clearStack) {
    if (!GameConfig::HasCollectorTimelineFor(GameConfig::Bundle()) ||
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_COLLECTOR_TIMELINE) !=
            FeatureState::On) {
        return false;
    }
    // With no arguments value(0) is an empty string, which passes as the public timeline and
    // leaves profileId empty.
    const QString kind = args.value(0).toLower();
    // An empty argument names nothing, like a missing one.
    const QString postId = args.value(1);
    QString profileId;
    if (kind == "personal") {
        const auto profiles = Profile::ProfileManager::Instance();
        profileId = profiles ? profiles->ProfileId() : QString();
    } else if (!kind.isEmpty() && kind != "public") {
        return BadArguments(args);
    }
    // A link without a kind drops its post id: {"", "42"} asks for the screen with both ids empty,
    // while {"public", "42"} passes "42" on.
    const LayoutTemplateDataPtr screen =
        LayoutDefinitions::GetCollectorTimelinePostsScreen(profileId, kind.isEmpty() ? QString() : postId);
    if (!screen) {
        return BadArguments(args);
    }
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen, {.clearStack = clearStack});
    return true;
}

} // namespace Vexlin::Feed
