/*
 * Turns feed records from the server into the models the lists draw. FeedModel takes a whole page
 * and builds each post through MakePostModel, which joins it with its author. A post model parses
 * its creation time and journey status at once, but works out the plain text and activity times on
 * first use and keeps them in mutable members, so later changes to the public record do not reach
 * values already kept.
 */
#include "features/feed/data/FeedModels.h"

#include "cards/collectibles/CardPorts.h"
#include "core/localization/TextHighlights.h"

namespace Vexlin::Feed {

// The match is exact and case-sensitive: "live" gives Live, "Live" gives no state.
std::optional<CampaignStatus> CampaignStatusOf(const QString& text) {
    static const QHash<QString, CampaignStatus> lookup{{"coming_soon", CampaignStatus::ComingSoon},
                                                       {"expired", CampaignStatus::Expired},
                                                       {"live", CampaignStatus::Live},
                                                       {"completed", CampaignStatus::Completed}};
    const auto found = lookup.constFind(text);
    return found == lookup.cend() ? std::nullopt : std::optional(*found);
}

// CreatedAt is parsed from the member, not from the moved-from parameter, so FeedPostData must
// stay declared before CreatedAt.
FeedPostModel::FeedPostModel(Vexlin::Feed::FeedPostData feedPostData,
                             std::optional<Profile::ProfileData> profileData)
    : FeedPostData(std::move(feedPostData)), ProfileData(std::move(profileData)),
      CreatedAt(DateTime::ParseOrMin(FeedPostData.CreatedAt)) {
    if (FeedPostData.Journey && !FeedPostData.Journey->Status.isEmpty()) {
        // An unknown text keeps the default, ComingSoon.
        JourneyStatus = CampaignStatusOf(FeedPostData.Journey->Status).value_or(JourneyStatus);
    }
}

const QString& FeedPostModel::PlainCommentText() const {
    // The optional tells "not worked out yet" from an empty result, so a comment made only of tags
    // is stripped just once.
    if (!plainCommentText) {
        plainCommentText = TextHighlights::RemoveHtmlTags(FeedPostData.CommentText);
    }
    return *plainCommentText;
}

DateTime FeedPostModel::LastActivityAt() const {
    // The minimum stands for "not read yet". A missing text leaves it there, and one that does not
    // parse is tried again on the next call.
    if (lastActivityAt.IsMinValue() && FeedPostData.Activity &&
        !FeedPostData.Activity->LastActivityAt.isEmpty()) {
        lastActivityAt = DateTime::ParseOrMin(FeedPostData.Activity->LastActivityAt);
    }
    return lastActivityAt;
}

DateTime FeedPostModel::LastViewedAt() const {
    // MarkAsViewed stores the maximum, which fails this test, so the server's time cannot
    // overwrite it.
    if (lastViewedAt.IsMinValue() && FeedPostData.Activity &&
        !FeedPostData.Activity->LastViewedAt.isEmpty()) {
        lastViewedAt = DateTime::ParseOrMin(FeedPostData.Activity->LastViewedAt);
    }
    return lastViewedAt;
}

bool FeedPostModel::IsUserPost() const {
    return FeedPostData.ProfileId == Collectibles::CardPorts::ProfileId();
}

QString FeedPostModel::ArticleTitle() const {
    return FeedPostData.Article ? FeedPostData.Article->Title : QString();
}

QString FeedPostModel::ArticleSourceId() const {
    return FeedPostData.Article ? FeedPostData.Article->Id : QString();
}

QString FeedPostModel::CampaignTitle() const {
    return FeedPostData.Journey ? FeedPostData.Journey->Title : QString();
}

QString FeedPostModel::CampaignSourceId() const {
    return FeedPostData.Journey ? FeedPostData.Journey->CampaignID : QString();
}

QString FeedPostModel::JourneySourceID() const {
    return FeedPostData.Journey ? FeedPostData.Journey->JourneyDefinitionId : QString();
}

FeedPostModelPtr MakePostModel(const FeedPostData& post, const std::optional<Profile::ProfileMap>& profiles) {
    std::optional<Profile::ProfileData> author;
    if (profiles) {
        // The author is copied before the id is set, leaving the shared map unchanged. A post
        // whose author is not in the map still gets a model, without profile data.
        if (const Profile::ProfileData* found = profiles->Find(post.ProfileId)) {
            author = *found;
            author->Id = post.ProfileId;
        }
    }
    return std::make_shared<FeedPostModel>(post, std::move(author));
}

FeedModel::FeedModel(const std::optional<FeedData>& data,
                     const std::optional<FeedDefinitionData>& definitionData) {
    // Comes before the early return, so an answer with a definition but no page data still yields
    // its definition and an empty list.
    if (definitionData) {
        FeedDefinitionModel.emplace(*definitionData);
    }
    if (!data) {
        return;
    }
    for (const FeedPostData& post : data->FeedPosts) {
        FeedPosts.append(MakePostModel(post, data->ProfileDataDictionary));
    }
}

} // namespace Vexlin::Feed
