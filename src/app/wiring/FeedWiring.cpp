#include "app/wiring/Wiring.h"
#include "engine/text/EnumNames.h"
#include "features/feed/business/CollectorTimelineService.h"
#include "features/profile/presentation/ProfilePorts.h"

namespace Vexlin {
namespace {

using Feed::CollectorTimelineService;
using Profile::TimelineAnswer;

/// The profile screens ask the collector timeline whom the user muted, and mute or unmute through it.
Task<TimelineAnswer> MutedUsers(QStringList profileIds, CancellationToken token) {
    const auto service = CollectorTimelineService::Instance();
    if (!service) {
        co_return TimelineAnswer{"UNKNOWN_ERROR", "The collector timeline is not running"};
    }
    const auto result = co_await service->GetMutedUsers(profileIds, token);
    co_return TimelineAnswer{EnumName(result.Code), result.Error, result.Value};
}

Task<TimelineAnswer> MuteUsers(QStringList profileIds, bool mute) {
    const auto service = CollectorTimelineService::Instance();
    if (!service) {
        co_return TimelineAnswer{"UNKNOWN_ERROR", "The collector timeline is not running"};
    }
    const auto result = co_await service->MuteUsers(profileIds, mute);
    co_return TimelineAnswer{EnumName(result.Code), result.Error};
}

const Wiring feed([] {
    Profile::ProfilePorts::GetMutedUsers = MutedUsers;
    Profile::ProfilePorts::MuteUsers = MuteUsers;
});

} // namespace
} // namespace Vexlin
