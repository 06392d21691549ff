#pragma once

#include <QStringList>

namespace Vexlin::Feed {

/// The "timeline" links: the public timeline ("timeline", "timeline:public[:post]") or the user's own
/// posts ("timeline:personal[:post]").
class TimelineLinks {
public:
    /// Opens the timeline that the arguments name. False when the edition or the feature has no timeline,
    /// or when the arguments name no timeline.
    static bool HandleTimelineDeepLink(const QStringList& args, bool clearStack);
};

} // namespace Vexlin::Feed
