/*
 * Offers two ways to keep a preference. Named settings go through static calls that look the name
 * up in a registry, hold the value to one kind and add an enabled flag that depends on a parent.
 * The records are static members that callers read and write directly, with no registry, flag or
 * parent. Only startup and the support conversation need the instance, the latter because it holds
 * the support client.
 */
#pragma once

#include "core/prefs/AppSettingsPlayerPref.h"
#include "core/prefs/PlayerPrefRecord.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "platform/support/CustomerSupport.h"

#include <map>
#include <memory>

namespace Vexlin {

/// The kinds of user list, each of which remembers its own sort and filter.
enum class ListType { Following, Followers, Ignored, FindNewUsers, Likers, Traders, TradePartners };
// Only the obsolete filter record is typed with this; its successor, JoinedContestsFilterType,
// holds a plain int.
enum class JoinedContestsInfoFilterType { ALL, IN_PROGRESS, COMPLETED };
// JoinedContestsSortType keeps a value of this type in the preference store, so take care when
// renaming or reordering the enumerators.
enum class JoinedContestsInfoSortType { NEWEST, OLDEST };

/// The user's app settings, reached by name; the plain records in which screens remember their choices; and
/// the hand-off to customer support. An unknown name is logged and reads as false or zero.
class AppSettings : public StartupSingleton<AppSettings>, public IStartupSystemAsync {
public:
    // The names of the settings.
    static constexpr auto TOUCH_SENSITIVITY = "TOUCH_SENSITIVITY";
    // The text, not the name of the constant, is what gets stored: this setting lies under
    // "ASPP_CacheMode". Renaming a constant is harmless, but changing its text makes the setting
    // start again from its default.
    static constexpr auto CACHE_MODE_KEY = "CacheMode";
    static constexpr auto CARD_REVEAL_EFFECT_ENABLED = "CARD_REVEAL_ANIM_KEY";
    static constexpr auto HOME_SCREEN_TILT_EFFECT_ENABLED = "HOME_SCREEN_TILT_KEY";
    // At startup this setting takes over the value of the older record under "SOUND_ON_KEY", if
    // there is one.
    static constexpr auto SOUND_EFFECT_ENABLED = "SOUND_EFFECT_KEY";
    static constexpr auto VIBRATION_EFFECT_ENABLED = "VIBRATION_EFFECT_KEY";
    static constexpr auto TOOL_TIP_EFFECT_ENABLED = "TOOL_TIPS_KEY";
    static constexpr auto PROGRESS_SUMMARY_ENABLED = "PROGRESS_SUMMARY_KEY";
    static constexpr auto TOASTERS_ENABLED = "TOASTERS_ENABLED_KEY";
    static constexpr auto RECEIVE_EMAILS_ENABLED = "RECEIVE_EMAILS_KEY";
    // The root of the notification settings: each ALLOW_ name below has it as parent or as a more
    // distant ancestor, so switching it off makes them all count as disabled.
    static constexpr auto ALLOW_NOTIFICATIONS = "IS_NOTIFICATION_SETTING_ENABLED";
    static constexpr auto ALLOW_FUSION_NOTIFICATIONS = "ALLOW_FUSION_NOTIFICATIONS";
    // The one notification setting whose default value is false.
    static constexpr auto ALLOW_SHORT_FUSION_NOTIFICATIONS = "ALLOW_SHORT_FUSION_NOTIFICATIONS";
    static constexpr auto ALLOW_MYSTERY_BOX_NOTIFICATIONS = "ALLOW_MYSTERY_BOX_NOTIFICATIONS";
    static constexpr auto ALLOW_COIN_NOTIFICATIONS = "ALLOW_COIN_NOTIFICATIONS";
    static constexpr auto ALLOW_WHEEL_NOTIFICATIONS = "ALLOW_WHEEL_NOTIFICATIONS";
    // Parent of the accepted, declined and incoming settings; their own flags stay as they are
    // when this one is switched off.
    static constexpr auto ALLOW_TRADE_NOTIFICATIONS = "ALLOW_TRADE_NOTIFICATIONS";
    // The stored words differ from the constant here and in the next line, and log messages show
    // the stored ones.
    static constexpr auto ALLOW_TRADE_ACCEPTED_NOTIFICATIONS = "ALLOW_TRADE_ACCEPT_NOTIFICATIONS";
    static constexpr auto ALLOW_TRADE_DECLINED_NOTIFICATIONS = "ALLOW_TRADE_REJECTED_NOTIFICATIONS";
    static constexpr auto ALLOW_TRADE_INCOMING_NOTIFICATIONS = "ALLOW_TRADE_INCOMING_NOTIFICATIONS";
    static constexpr auto ALLOW_NEW_FOLLOWER_NOTIFICATIONS = "ALLOW_NEW_FOLLOWER_NOTIFICATIONS";
    static constexpr auto ALLOW_REPLY_COMMENT_NOTIFICATIONS = "ALLOW_REPLY_COMMENT_NOTIFICATIONS";
    static constexpr auto ALLOW_AWARD_CLAIMABLE_NOTIFICATIONS = "ALLOW_AWARD_CLAIMABLE_NOTIFICATIONS";
    static constexpr auto ALLOW_MAIL_RECEIVED_NOTIFICATIONS = "ALLOW_MAIL_RECEIVED_NOTIFICATIONS";
    static constexpr auto ALLOW_TIMELINE_POST_LIKED_NOTIFICATIONS = "ALLOW_TIMELINE_POST_LIKED_NOTIFICATIONS";

    // Keys of plain records.
    static constexpr auto LEGACY_SOUND_ON = "SOUND_ON_KEY";
    static constexpr auto CustomerSupportEmail = "CUSTOMER_SUPPORT_EMAIL";
    static constexpr auto ANNOUNCEMENT_PAGES = "Announcement_Pages";
    static constexpr auto ANNOUNCEMENT_VISIBLE_STATES = "Announcement_Visible_States";
    static constexpr auto ANNOUNCEMENT_SECTION_VISIBLE = "Announcements_Visible";
    static constexpr auto WELCOME_ANNOUNCEMENT_HIDDEN = "WELCOME_HIDDEN";
    static constexpr auto WELCOME_ANNOUNCMENT_SHOW = "WELCOME_SHOW";
    static constexpr auto COLLECTIBLE_SORT_FILTER_SETTINGS_KEY = "COLLECTIBLE_SORT_FILTER_SETTINGS_KEY";
    static constexpr auto TRADE_SIDE_TABLE_SLOT_VIEW_MODE_KEY = "TRADE_SIDE_TABLE_SLOT_VIEW_MODE_KEY";
    static constexpr auto LANGUAGE = "LANGUAGE";

    // Being static inline, each record is one object for the whole program, however many sources
    // include this header.
    static inline PlayerPrefRecord<QString> customerSupportEmail{CustomerSupportEmail};
    static inline PlayerPrefRecord<QString> collectibleSortFilterSettings{
        COLLECTIBLE_SORT_FILTER_SETTINGS_KEY};
    static inline PlayerPrefRecord<QString> announcementSaveStates{ANNOUNCEMENT_PAGES};
    static inline PlayerPrefRecord<QString> announcementVisibleStates{ANNOUNCEMENT_VISIBLE_STATES};
    static inline PlayerPrefRecord<bool> isAnnouncementsVisible{ANNOUNCEMENT_SECTION_VISIBLE};
    // The second argument is what the record gives while nothing is stored.
    static inline PlayerPrefRecord<QString> tradeSideTableSlotViewMode{TRADE_SIDE_TABLE_SLOT_VIEW_MODE_KEY,
                                                                       "horizontalScroll"};
    static inline PlayerPrefRecord<bool> welcomeAnnouncementHidden{WELCOME_ANNOUNCEMENT_HIDDEN};
    static inline PlayerPrefRecord<bool> showWelcomeAnnouncment{WELCOME_ANNOUNCMENT_SHOW, true};
    static inline PlayerPrefRecord<QString> language{LANGUAGE};
    static inline PlayerPrefRecord<JoinedContestsInfoFilterType> JoinedContestsFilterTypeObsolete{
        "JOINED_CONTESTS_FILTER_TYPE"};
    // The key swaps the last two words of the one above, so neither record reads what the other
    // stored. This one starts at -1, which is no enumerator of JoinedContestsInfoFilterType, whose
    // numbers run from 0 to 2.
    static inline PlayerPrefRecord<int> JoinedContestsFilterType{"JOINED_CONTESTS_TYPE_FILTER", -1};
    static inline PlayerPrefRecord<JoinedContestsInfoSortType> JoinedContestsSortType{
        "JOINED_CONTESTS_SORT_TYPE"};
    static inline PlayerPrefRecord<QString> JoinedContestsSeasonsFilter{"JOINED_CONTESTS_SEASONS_FILTER"};
    static inline PlayerPrefRecord<int> CuratedCollectionSortFilterVersion{
        "CURATED_COLLECTION_SORT_FILTER_VERSION"};
    static inline PlayerPrefRecord<QString> OwnCuratedCollectionSortFilter{
        "CURATED_COLLECTION_OWN_SORT_FILTER"};
    static inline PlayerPrefRecord<QString> OthersCuratedCollectionSortFilter{
        "CURATED_COLLECTION_OTHERS_SORT_FILTER"};
    // From here to the select filter the names and keys say COLLECTIONS; the three records before
    // differ from them only by that plural, and are stored separately.
    static inline PlayerPrefRecord<int> CuratedCollectionsSortFilterVersion{
        "CURATED_COLLECTIONS_SORT_FILTER_VERSION"};
    static inline PlayerPrefRecord<QString> OwnCuratedCollectionsSortFilter{
        "CURATED_COLLECTIONS_OWN_SORT_FILTER"};
    static inline PlayerPrefRecord<QString> AllCuratedCollectionsSortFilter{
        "CURATED_COLLECTIONS_ALL_SORT_FILTER"};
    static inline PlayerPrefRecord<QString> SelectCuratedCollectionsSortFilter{
        "CURATED_COLLECTIONS_SELECT_SORT_FILTER"};
    static inline PlayerPrefRecord<int> CuratedCollectionViewMode{"CURATED_COLLECTION_VIEW_MODE"};
    static inline PlayerPrefRecord<int> CollectiblesSelectionPreviewMode{
        "COLLECTIBLES_SELECTION_PREVIEW_MODE"};
    static inline PlayerPrefRecord<QString> PublicAllCollectorTimelineSortFilter{
        "COLLECTOR_TIMELINE_PUBLIC_SORT_FILTER"};
    static inline PlayerPrefRecord<QString> PersonalCollectorTimelineSortFilter{
        "COLLECTOR_TIMELINE_PERSONAL_SORT_FILTER"};
    static inline PlayerPrefRecord<int> SetsCollectiblesSortFilterVersion{
        "SET_COLLECTIBLES_SORT_FILTER_VERSION"};
    // The double underscore is part of the stored key and has to stay.
    static inline PlayerPrefRecord<QString> SetCollectiblesSortFilter{"SET_COLLECTIBLES__SORT_FILTER"};
    static inline PlayerPrefRecord<int> UpgradeablesSortFilterVersion{"UPGRADEABLES_SORT_FILTER_VERSION"};
    static inline PlayerPrefRecord<QString> UpgradeablesSortFilter{"UPGRADEABLES_SORT_FILTER"};
    static inline PlayerPrefRecord<int> UpgradeableSetsSortFilterVersion{
        "UPGRADEABLE_SETS_SORT_FILTER_VERSION"};
    static inline PlayerPrefRecord<QString> UpgradeableSetsSortFilter{"UPGRADEABLE_SETS_SORT_FILTER"};
    // Defined in the source file with one entry for each ListType, so a new kind of list needs an
    // entry there. Unlike the inline records, it should not be used while statics of other sources
    // are being initialised.
    static std::map<ListType, PlayerPrefRecord<QString>> ProfileFollowSettingsDictionary;

    /// The stored value, whether or not the setting is enabled.
    template <class T>
    static T GetValueForSetting(const QString& key) {
        const AppSettingsPlayerPref* setting = Find(key);
        // T{} also comes back when the value does not convert to T, so a false or a zero may be a
        // stored value or a failed read; the log tells them apart.
        return setting ? setting->GetValue<T>() : T{};
    }

    // Gives the default from registration, whatever the user has stored since.
    template <class T>
    static T GetDefaultValueForSetting(const QString& key) {
        const AppSettingsPlayerPref* setting = Find(key);
        return setting ? setting->GetDefaultValue<T>() : T{};
    }

    // The value must be of the same kind as the default; on success it is saved at once.
    static bool SetValueForSetting(const QString& key, const Value& value);
    /// Whether the setting and all its parents are enabled.
    static bool GetEnabledForSetting(const QString& key);
    // Changes and saves the setting's own flag only. A setting switched on under a disabled parent
    // still reads as disabled.
    static void SetEnabledForSetting(const QString& key, bool state);

    // The result is always true: a setting that cannot be read is logged and keeps its default.
    Task<bool> StartupAsync() override;

    // The address and subject come from the localised texts, not from the customerSupportEmail
    // record.
    void ShowHelpShiftConversation();
    /// What customer support is told of the app and the device with every conversation.
    static ValueMap SupportDeviceFacts();

private:
    // The registry owns the result, which is null for an unknown name. The prefix goes in front of
    // the logged message.
    static AppSettingsPlayerPref* Find(const QString& key, const QString& errorPrefix = {});

    /// Signs the user in to the support service and gives the facts that go with a conversation.
    ValueMap ConfigureHelpshift();

    // Empty until the first conversation; kept here so that the client outlives the call that
    // opens it.
    std::unique_ptr<CustomerSupport> helpshiftSdk;
};

} // namespace Vexlin
