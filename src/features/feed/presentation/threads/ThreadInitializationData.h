#pragma once

#include "core/prefs/PlayerPrefRecord.h"
#include "engine/records/Value.h"
#include "engine/text/DateTime.h"
#include "features/feed/data/FeedModels.h"

namespace Vexlin::Feed {

/// How the thread screen opens: the root post, whether its header may name the source, and where the time
/// of the user's last comment in that feed is kept.
class ThreadInitializationData : public ValueObject {
public:
    ThreadInitializationData(FeedPostModelPtr post, bool showThreadTitle,
                             PlayerPrefRecord<DateTime>* lastCommentTime)
        : Post(std::move(post)), ShowThreadTitle(showThreadTitle), LastCommentTime(lastCommentTime) {}

    FeedPostModelPtr Post;
    bool ShowThreadTitle = false;
    /// May be null.
    PlayerPrefRecord<DateTime>* LastCommentTime = nullptr;
};

} // namespace Vexlin::Feed
