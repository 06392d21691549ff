/*
 * Turns profile data into layout descriptions made of a top section, a middle section with tabs
 * and a bottom section. Single-tab screens pick or adjust a layout row and pass it to OneTab,
 * standalone pages hand their row to LayoutDefinitions, and the two follow screens put the
 * sections together themselves because they make their own container and header choices. The
 * functions keep no state, but they ask the managers and the game configuration during the call,
 * so titles and display modes are settled when a description is built.
 */
#include "features/profile/presentation/ProfileScreens.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "features/customization/presentation/screen/ProfileCustomizationInitializationData.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/detail/ProfileDetailInitializationData.h"
#include "ui/layout/LayoutTemplate.h"
#include "ui/layout/screens/LayoutDefinitions.h"

namespace Vexlin::Profile {
namespace {

bool HasUpdatedProfileBar() {
    return GameConfig::HasUpdatedProfileBarFor(GameConfig::Bundle());
}

// The id is empty when there is no current profile. The follow screens compare against it, so in
// that state a profile with a non-empty id counts as someone else's.
QString CurrentProfileId() {
    const ProfileModelPtr current = ProfileManager::CurrentProfile();
    return current ? current->Id() : QString();
}

// The top section gets its own copy of the profile, so it does not depend on the lifetime of
// `followInfo`, which is a temporary when GetFollowersFollowingScreen passes its plain argument.
// Missing data or a missing profile gives a null pointer.
ProfileViewModelPtr ProfileOf(const std::optional<ProfileFollowInitializationData>& followInfo) {
    return followInfo && followInfo->Profile ? std::make_shared<const ProfileViewModel>(*followInfo->Profile)
                                             : ProfileViewModelPtr();
}

QString TitleKeyOf(ListType type) {
    switch (type) {
    case ListType::Following:
        return "Social/Following";
    case ListType::Followers:
        return "Social/FOLLOWERS";
    case ListType::Ignored:
        return "Common/BLOCKED_USERS";
    case ListType::FindNewUsers:
        return "Social/SEARCH_FOR_USERS";
    case ListType::Likers:
        return "Social/LIKERS";
    // Traders and TradePartners would end here, but GetFollowUsersScreen leaves them out before
    // asking. The key equals that method's own fallback title.
    default:
        return "Social/FOLLOW";
    }
}

// `index` matches the tab's place in the list it is put into; GetFollowersFollowingScreen picks
// the opening tab by that same place.
LayoutDefinitions::InitializationData FollowTab(const ProfileFollowInitializationData& data, int index,
                                                const QString& titleKey) {
    return LayoutDefinitions::GetDefinition(LayoutDefinitions::Rows().userFollowData, Value::Box(data), {},
                                            index, titleKey, std::nullopt);
}

bool IsOwnId(const QString& id) {
    const auto manager = ProfileManager::Instance();
    // An empty id counts as the user's own even without a manager, while a non-empty id needs a
    // manager whose profile id matches. With no manager, "" is own and "abc" is not.
    return id.isEmpty() || (manager && id == manager->ProfileId());
}

// Wraps one row as the sole tab, at index 0, which is also the tab it opens on. `row` comes in by
// value, so a title that a caller set on its copy travels along. A null `profile` leaves the top
// section without one.
LayoutTemplateDataPtr OneTab(LayoutDefinitions::InitializationData row, const Value& data, HeaderMode header,
                             DisplayMode top, ProfileViewModelPtr profile, bool showTitle = true) {
    const auto tab = LayoutDefinitions::GetDefinition(std::move(row), data, {}, 0, QString(), std::nullopt);
    LayoutContainerData container(header, true, true, {}, showTitle, std::nullopt);
    auto middle = std::make_shared<LayoutTemplateMiddleSection>(QList<LayoutDefinitions::TabList>{{tab}},
                                                                container, 0, 0);
    return std::make_shared<LayoutTemplateData>(LayoutTemplateTopSection(top, std::move(profile)), middle,
                                                LayoutTemplateBottomSection(true));
}

} // namespace

LayoutTemplateDataPtr ProfileScreens::GetLocalUserProfileScreen(const ProfileViewModel& profileViewModel) {
    return OneTab(LayoutDefinitions::Rows().userProfileData,
                  Value::Box(ProfileDetailInitializationData(profileViewModel)), HeaderMode::Default,
                  DisplayMode::Full, nullptr);
}

LayoutTemplateDataPtr ProfileScreens::GetOtherUserProfileScreen(const ProfileViewModel& profileViewModel) {
    if (LayoutTemplate::IsNewNavigation()) {
        // The callback captures the profile by value because it can run long after the reference
        // passed in has gone, and Lifetime::Forever ties it to no owner that would end it.
        return GetOtherUserProfileStandalone(
            profileViewModel, {Lifetime::Forever(), [profileViewModel] {
                                   AnalyticsManager::TrackEvent("opp.action_button.clicked");
                                   // The factory is looked up at click time; without one the click
                                   // is still tracked but no sheet opens.
                                   if (const auto sheets = BottomSheetFactory::Instance()) {
                                       sheets->ShowReportBlockUserBottomSheet(
                                           std::make_shared<ProfileViewModel>(profileViewModel), {});
                                   }
                               }});
    }
    return OneTab(LayoutDefinitions::Rows().userProfileData,
                  Value::Box(ProfileDetailInitializationData(profileViewModel)), HeaderMode::Default,
                  DisplayMode::Full, std::make_shared<const ProfileViewModel>(profileViewModel));
}

LayoutTemplateDataPtr ProfileScreens::GetLocalUserProfileStandalone(OwnedCallback<> actionCallback) {
    // The action goes on a local copy, so the row that the tabbed profile screens read from Rows()
    // does not gain a settings action.
    LayoutDefinitions::InitializationData row = LayoutDefinitions::Rows().userProfileData;
    row.layoutActionType = LayoutActionType::Settings;
    row.layoutActionCallback = std::move(actionCallback);
    return LayoutDefinitions::GetStandaloneScreen(
        row, Value::Box(ProfileDetailInitializationData(ProfileViewModel::Own())), false);
}

LayoutTemplateDataPtr ProfileScreens::GetOtherUserProfileStandalone(const ProfileViewModel& model,
                                                                    OwnedCallback<> actionCallback) {
    // Takes the same row and path as the user's own page and differs only in the action type and
    // the model, so a change to the standalone layout usually belongs in both methods.
    LayoutDefinitions::InitializationData row = LayoutDefinitions::Rows().userProfileData;
    row.layoutActionType = LayoutActionType::Options;
    row.layoutActionCallback = std::move(actionCallback);
    return LayoutDefinitions::GetStandaloneScreen(row, Value::Box(ProfileDetailInitializationData(model)),
                                                  false);
}

LayoutTemplateDataPtr ProfileScreens::GetUserCollectionScreen(const Value& collectionInitializationData,
                                                              const ProfileViewModelPtr& profileViewModel) {
    // The null test must come first: no profile means the user's own collection, and `isOwn` then
    // keeps the title choice below from reading through the null pointer.
    const bool isOwn = !profileViewModel || IsOwnId(profileViewModel->Id);
    LayoutDefinitions::InitializationData row = LayoutDefinitions::Rows().userCollectionData;
    // Another collector without a username cannot be named in the possessive title and gets the
    // plain one, yet still the full header, since the display mode below depends on `isOwn` alone.
    if (isOwn || profileViewModel->Username().isEmpty()) {
        row.SetTitleKey("NavMenu/COLLECTION");
    } else {
        row.SetTitle(I2Loc::GetPossesive("Cards/COLLECTION_POSSESIVE_S",
                                         "Cards/COLLECTION_CASE_POSSESIVE_NO_S",
                                         profileViewModel->Username()));
    }
    return OneTab(row, collectionInitializationData, HeaderMode::Default,
                  isOwn ? DisplayMode::Small : DisplayMode::Full, profileViewModel);
}

LayoutTemplateDataPtr ProfileScreens::GetUserTrophyScreen(const ProfileViewModel& userProfile) {
    LayoutDefinitions::InitializationData row = LayoutDefinitions::Rows().trophiesData;
    // A name in the title needs both a username and an id that is not the user's own. An empty id
    // counts as own, so a named profile without an id gets the plain title and the small header.
    if (!userProfile.Username().isEmpty() && !IsOwnId(userProfile.Id)) {
        row.SetTitle(I2Loc::GetPossesive("Awards/TROPHY_CASE_POSSESIVE_S",
                                         "Awards/TROPHY_CASE_POSSESIVE_NO_S", userProfile.Username()));
    } else {
        row.SetTitleKey("NavMenu/TROPHIES");
    }
    return OneTab(row, Value::Box(userProfile), HeaderMode::Title,
                  IsOwnId(userProfile.Id) ? DisplayMode::Small : DisplayMode::Full,
                  std::make_shared<const ProfileViewModel>(userProfile));
}

LayoutTemplateDataPtr ProfileScreens::GetTrophyScreen() {
    return GetUserTrophyScreen(ProfileViewModel::Own());
}

LayoutTemplateDataPtr
ProfileScreens::GetProfileCustomizationScreen(const ProfileViewModelPtr& model,
                                              const Customization::ProfileCustomizationPtr& customization) {
    // Both are needed because the opening data is built from the two together; if either is
    // missing the screen gets an empty Value instead of partly filled data.
    const Value data =
        model && customization
            ? Value::Box(Customization::ProfileCustomizationInitializationData(*model, customization))
            : Value();
    // The last argument is `showTitle`, so passing a customization drops the title. The top
    // section is hidden and is given no profile.
    return OneTab(LayoutDefinitions::Rows().profileCustomizationData, data, HeaderMode::Title,
                  DisplayMode::Hidden, nullptr, !customization);
}

LayoutTemplateDataPtr
ProfileScreens::GetFollowUsersScreen(const std::optional<ProfileFollowInitializationData>& followInfo,
                                     DisplayMode displayMode,
                                     const std::optional<QString>& titleKeyOverride) {
    // Working copies, because the updated profile bar can change the header flag and the title
    // below while the caller's values are const.
    std::optional<ProfileFollowInitializationData> info = followInfo;
    std::optional<QString> titleKey = titleKeyOverride;
    // These two list types keep the header flag they came with and are not given a title by list
    // type, even with the updated bar.
    const bool picksPartner = info && (info->DisplayListType == ListType::Traders ||
                                       info->DisplayListType == ListType::TradePartners);
    if (info && HasUpdatedProfileBar() && !picksPartner) {
        // Clearing the flag makes the container below use HeaderMode::Title.
        info->HeaderBlock = false;
        // A non-empty override wins. For Likers with no override the title becomes Social/LIKERS
        // here; without the updated bar the same call ends at Social/FOLLOW below.
        if (!titleKey || titleKey->isEmpty()) {
            titleKey = TitleKeyOf(info->DisplayListType);
        }
    }
    const QString title = titleKey.value_or("Social/FOLLOW");
    // The data is boxed after the header flag is settled, so that the tab and the container agree
    // on it.
    const Value data = info ? Value::Box(*info) : Value();
    const auto tab = LayoutDefinitions::GetDefinition(LayoutDefinitions::Rows().userFollowData, data, {}, 0,
                                                      title, std::nullopt);
    LayoutContainerData container(info && info->HeaderBlock ? HeaderMode::Default : HeaderMode::Title, false,
                                  true, {}, true, std::nullopt);
    // Only a request for the full header is reconsidered; other modes pass through. With the
    // updated bar, full stays full for another user's list and becomes small for the user's own
    // list, for missing data and for a list without a profile.
    DisplayMode top = displayMode;
    if (displayMode == DisplayMode::Full && HasUpdatedProfileBar()) {
        const bool othersList = info && info->Profile && info->Profile->Id != CurrentProfileId();
        top = othersList ? DisplayMode::Full : DisplayMode::Small;
    }
    auto middle = std::make_shared<LayoutTemplateMiddleSection>(QList<LayoutDefinitions::TabList>{{tab}},
                                                                container, 0, 0);
    return std::make_shared<LayoutTemplateData>(LayoutTemplateTopSection(top, ProfileOf(info)), middle,
                                                LayoutTemplateBottomSection(true));
}

LayoutTemplateDataPtr
ProfileScreens::GetFollowersFollowingScreen(const ProfileFollowInitializationData& followInfo) {
    // Both tabs take all their data from `followInfo` except the list type, so each copy sets its
    // own type whatever the caller asked for.
    ProfileFollowInitializationData followers = followInfo;
    followers.DisplayListType = ListType::Followers;
    ProfileFollowInitializationData following = followInfo;
    following.DisplayListType = ListType::Following;
    const QList<LayoutDefinitions::TabList> tabs{{FollowTab(followers, 0, "Social/FOLLOWERS")},
                                                 {FollowTab(following, 1, "Social/Following")}};
    // The header type is derived from the tabs, so they must be complete before the container is
    // made.
    LayoutContainerData container(LayoutDefinitions::SetHeaderTypeForFeatures(tabs), true, true, {}, true,
                                  std::nullopt);
    // The index follows the tab order above, so reordering the tabs means changing this line too.
    // Following opens on 1; any other type, such as Likers, opens on 0 with the followers.
    const int start = followInfo.DisplayListType == ListType::Following ? 1 : 0;
    const bool own = !followInfo.Profile || followInfo.Profile->Id == CurrentProfileId();
    // The small header needs both the updated bar and the user's own lists, where a missing
    // profile counts as own. Without the updated bar even the user's own lists get the full
    // header.
    const DisplayMode top = HasUpdatedProfileBar() && own ? DisplayMode::Small : DisplayMode::Full;
    auto middle = std::make_shared<LayoutTemplateMiddleSection>(tabs, container, start, 0);
    return std::make_shared<LayoutTemplateData>(LayoutTemplateTopSection(top, ProfileOf(followInfo)), middle,
                                                LayoutTemplateBottomSection(true));
}

} // namespace Vexlin::Profile
