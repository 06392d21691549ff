#pragma once

#include "core/analytics/AnalyticsManager.h"
#include "features/feed/data/FeedModels.h"

namespace Vexlin::Feed::FeedAnalytics {

/// Adds a pair unless the key is there already: the analytics keep a repeated key's first value.
inline void Add(AnalyticsMetadata& metadata, const QString& key, const Value& value) {
    if (!metadata.Contains(key)) {
        metadata.Set(key, value);
    }
}

/// The metadata, then the event.
inline void Track(const QString& event, const AnalyticsMetadata& metadata) {
    AnalyticsManager::TrackEventMetadata(event, metadata);
    AnalyticsManager::TrackEvent(event);
}

/// The answered author's user id when the reply names them as "@name" (letter case counts); none otherwise.
inline Value ReplyUserId(const QString& reply, const FeedPostModelPtr& post) {
    if (!post || !post->ProfileData || !post->ProfileData->User) {
        return {};
    }
    const QString name = post->ProfileData->User->Username;
    if (reply.isEmpty() || name.isEmpty() || !reply.contains("@" + name, Qt::CaseSensitive)) {
        return {};
    }
    return post->ProfileData->User->UserId;
}

} // namespace Vexlin::Feed::FeedAnalytics
