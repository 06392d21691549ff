/*
 * Ties the collector timeline to the screens around it, in both directions. Profile screens mute
 * users through it, trade lists and card detail get a post editor from it, and in return it gets
 * user lists and curated collections to show and share. The two sides keep separate types, so
 * results cross as enum names, IDs and small structs filled in here. A post editor's answer passes
 * through a callback that boils the new post down to what the starting screen wants. Unread
 * threads and two deep links are registered at the end.
 */
#include "app/wiring/Wiring.h"
#include "engine/text/EnumNames.h"
#include "features/activity/business/ActivityManager.h"
#include "features/collection/presentation/detail/CollectibleDetailController.h"
#include "features/curated/business/CuratedCollectionsService.h"
#include "features/curated/presentation/CuratedCollectionScreens.h"
#include "features/feed/business/CollectorTimelineService.h"
#include "features/feed/data/FeedService.h"
#include "features/feed/presentation/FeedPorts.h"
#include "features/feed/presentation/timeline/CollectorTimelineMenu.h"
#include "features/feed/presentation/timeline/TimelineLinks.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfilePorts.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "features/trade/presentation/TradePorts.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

namespace Vexlin {
namespace {

using Feed::CollectorTimelineService;
using Profile::TimelineAnswer;

/// The profile screens ask the collector timeline whom the user muted, and mute or unmute through it.
Task<TimelineAnswer> MutedUsers(QStringList profileIds, CancellationToken token) {
    // The service may not be running, and the caller then gets a normal answer with an error code
    // in text, the same form a failed request takes.
    const auto service = CollectorTimelineService::Instance();
    if (!service) {
        co_return TimelineAnswer{"UNKNOWN_ERROR", "The collector timeline is not running"};
    }
    const auto result = co_await service->GetMutedUsers(profileIds, token);
    // The code crosses as its enum name, next to the error text and the muted users.
    co_return TimelineAnswer{EnumName(result.Code), result.Error, result.Value};
}

Task<TimelineAnswer> MuteUsers(QStringList profileIds, bool mute) {
    const auto service = CollectorTimelineService::Instance();
    if (!service) {
        co_return TimelineAnswer{"UNKNOWN_ERROR", "The collector timeline is not running"};
    }
    const auto result = co_await service->MuteUsers(profileIds, mute);
    // Muting has no list to return, so the answer carries just the code and the error.
    co_return TimelineAnswer{EnumName(result.Code), result.Error};
}

/// The likers of a post, or collectors to follow, as lists of the user's own.
void OpenUserList(Feed::FeedUserList list, std::optional<QStringList> profileIds,
                  std::optional<QString> titleKey, bool smallHeader) {
    // The lists belong to the user's own profile, whoever wrote the post. Any list other than
    // likers is shown as users to find.
    const Profile::ProfileFollowInitializationData data(
        Profile::ProfileViewModel::Own(),
        list == Feed::FeedUserList::Likers ? ListType::Likers : ListType::FindNewUsers,
        std::move(profileIds));
    // Title and IDs are optional and handed on as they came, so an absent value reaches the screen
    // as absent, not as an empty one.
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        Profile::ProfileScreens::GetFollowUsersScreen(
            data, smallHeader ? DisplayMode::Small : DisplayMode::Full, titleKey));
}

/// A wish or trade list shared as a new post; the list screen hears of the post once it is made.
LayoutTemplateDataPtr ShareListToTimeline(Profile::ListSectionType list,
                                          OwnedCallback<Trade::TradePorts::SharedListPost> onCreated) {
    // The editor data is shared, since the screen goes on using it after this function has
    // returned.
    auto data = std::make_shared<Feed::CollectorTimelinePostEditorData>();
    // Anything other than the wishlist is posted as a trade list, so a further section type would
    // need its own case here.
    data->PostType = list == Profile::ListSectionType::Wishlist ? Feed::TimelinePostInfoType::WishList
                                                                : Feed::TimelinePostInfoType::TradeList;
    // The wrapper has an endless lifetime because nothing here owns it. The list screen's callback
    // is copied inside and keeps the owner it was given.
    data->OnCreated = OwnedCallback<Feed::TimelinePostPtr>(
        Lifetime::Forever(), [onCreated](const Feed::TimelinePostPtr& post) {
            // Starts out empty and stays so when the post is null; the callback below is still
            // called then.
            Trade::TradePorts::SharedListPost shared;
            if (post) {
                shared.PostId = post->Id();
                shared.Comment = post->Text();
                // A post may have no item list at all, which is read as an empty one.
                for (const Feed::ItemPtr& item : post->Items().value_or(QList<Feed::ItemPtr>())) {
                    // Only items that hold a card are reported. Null items and items without a
                    // card are left out, so CardIds can be shorter than the post's list.
                    if (item && item->Collectible()) {
                        shared.CardIds.append(item->Id());
                    }
                }
            }
            if (onCreated) {
                onCreated(shared);
            }
        });
    return Feed::TimelineScreens::GetCollectorTimelinePostCreationScreen(data);
}

// The card IDs are not filled in, because this basic interface is all a pick provides.
// CuratedCollectionInfo adds them from the detailed data.
Feed::FeedCuratedCollection ForPost(const Curated::ICollectionInfo& info) {
    Feed::FeedCuratedCollection collection;
    collection.Id = info.Id();
    collection.Name = info.Name();
    collection.FeaturedCollectibleId = info.FeaturedCollectibleId();
    return collection;
}

/// One of the user's collections, picked to be shared as a post.
void SelectCuratedCollection(std::function<void(std::optional<Feed::FeedCuratedCollection>)> onSelected) {
    // The pick is only translated here; the cards of the chosen collection are fetched separately
    // by its ID.
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        Curated::CuratedCollectionScreens::SelectExistingCuratedCollectionScreen(
            OwnedCallback<Curated::CollectionInfoPtr>(Lifetime::Forever(),
                                                      [onSelected](const Curated::CollectionInfoPtr& info) {
                                                          // The caller may pass an empty std::function, and
                                                          // calling that would throw. A null pick becomes an
                                                          // empty optional.
                                                          if (onSelected) {
                                                              onSelected(info ? std::optional(ForPost(*info))
                                                                              : std::nullopt);
                                                          }
                                                      }),
            OwnedCallback<>()));
}

/// A shared collection with its cards, as the post editor sends it.
Task<Feed::FeedCuratedCollectionAnswer> CuratedCollectionInfo(QString collectionId) {
    const auto service = Curated::CuratedCollectionsService::Instance();
    // Answers with an error code and no collection, so the editor can treat it like a failed
    // request.
    if (!service) {
        co_return Feed::FeedCuratedCollectionAnswer{"UNKNOWN_ERROR", std::nullopt};
    }
    const auto result = co_await service->GetCollectionsDetailedInfo({collectionId}, CancellationToken());
    Feed::FeedCuratedCollectionAnswer answer{EnumName(result.Code), std::nullopt};
    // Checked from the outside in: a value, then at least one entry, then an entry that is not
    // null. If one is missing, the answer keeps the code and has no collection.
    if (result.Value && !result.Value->isEmpty() && result.Value->first()) {
        const Curated::CollectionDetailedInfoPtr& info = result.Value->first();
        Feed::FeedCuratedCollection collection = ForPost(*info);
        // A collection that reports no card list ends up with an empty one.
        collection.CollectibleIds = info->CollectibleIdList().value_or(QStringList());
        answer.Collection = collection;
    }
    co_return answer;
}

/// A card's detail screen starts a post with the card.
LayoutTemplateDataPtr CardPostScreen(const Collectibles::CollectibleModelPtr& card,
                                     OwnedCallback<CollectibleDetail::TimelineSharedPost> onCreated) {
    // PostType is left at its default here, unlike in the list variant above; the card itself is
    // what the editor starts from.
    auto data = std::make_shared<Feed::CollectorTimelinePostEditorData>();
    data->Collectibles = {{card, 1}};
    data->OnCreated = OwnedCallback<Feed::TimelinePostPtr>(
        Lifetime::Forever(), [onCreated](const Feed::TimelinePostPtr& post) {
            // Card detail's own summary of the post. It matches the one for shared lists but also
            // carries the post's type by name.
            CollectibleDetail::TimelineSharedPost shared;
            if (post) {
                shared.PostId = post->Id();
                shared.Type = EnumName(post->Type());
                shared.Comment = post->Text();
                for (const Feed::ItemPtr& item : post->Items().value_or(QList<Feed::ItemPtr>())) {
                    // Cards are recognised by the item's type here, not by an attached card
                    // object, so an item counts even if its card data is absent.
                    if (item && item->ItemType() == Redemption::RedeemableItemData::Type::Collectible) {
                        shared.CardIds.append(item->Id());
                    }
                }
            }
            // The callback may be empty, for a screen that doesn't need to hear of the post.
            if (onCreated) {
                onCreated(shared);
            }
        });
    return Feed::TimelineScreens::GetCollectorTimelinePostCreationScreen(data);
}

Task<std::optional<int>> UnreadThreads(bool refresh, CancellationToken /*token*/) {
    // The service's task is returned as it is, so the count arrives whenever the service finishes;
    // refresh is left for it to interpret.
    return Feed::FeedService::Instance()->GetUnreadThreadCount(refresh);
}

// The slots are plain assignments, so a later assignment to the same slot replaces the earlier
// one.
const Wiring feed([] {
    Profile::ProfilePorts::GetMutedUsers = MutedUsers;
    Profile::ProfilePorts::MuteUsers = MuteUsers;
    Feed::FeedPorts::OpenUserList = OpenUserList;
    Trade::TradePorts::ShareListToTimeline = ShareListToTimeline;
    Feed::FeedPorts::OpenCuratedCollection = [](const QString& profileId, const QString& collectionId) {
        Navigator::Url()->NavigateToUrl(
            Navigator::LayoutMiddleMain,
            Curated::CuratedCollectionScreens::GetUserCuratedCollectionScreen(
                profileId, collectionId, LayoutDefinitions::CuratedCollectionScreenInitMode::VIEW));
    };
    Feed::FeedPorts::SelectCuratedCollection = SelectCuratedCollection;
    CollectibleDetail::CollectibleDetailPorts::TimelinePostScreen = CardPostScreen;
    Feed::FeedPorts::GetCuratedCollectionsInfo = CuratedCollectionInfo;
    Activity::ActivityManager::SetCountSource(ActivityType::Threads, UnreadThreads);
    DeepLinkRoutes::SetAction(DeepLinkConstants::TIMELINE, [](QStringList args, bool clearStack) {
        // The timeline handler answers at once with a bool, while a deep link action must return a
        // task, so the result is wrapped in a completed one.
        return Task<bool>::Completed(Feed::TimelineLinks::HandleTimelineDeepLink(args, clearStack));
    });
    // "threads" opens the mail on its threads tab.
    DeepLinkRoutes::SetAction(DeepLinkConstants::THREADS, [](QStringList, bool clearStack) {
        // The link counts as handled whether or not a navigation manager exists to open the mail.
        if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
            navigation->NavigateToMail(LayoutDefinitions::MailTabs::Threads, clearStack);
        }
        return Task<bool>::Completed(true);
    });
});

} // namespace
} // namespace Vexlin
