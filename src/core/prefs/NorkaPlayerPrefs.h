#pragma once

#include "core/prefs/PlayerPrefRecord.h"
#include "core/prefs/ProtectedPrefRecord.h"
#include "engine/records/OrderedMap.h"

/// The preference records that the whole app shares. The keys are stored data: they stay as they are,
/// misspellings included.
namespace Vexlin::NorkaPlayerPrefs {

inline constexpr auto PROFILE_ID = "ProfileId";
inline constexpr auto DROVEL_PROFILE_ID = "DrovelProfileId";
inline constexpr auto NAME_KEY = "FanName";
inline constexpr auto NORKA_USER_ID = "norka_user_id";
inline constexpr auto JWT_LEGACY_KEY = "jwt";
inline constexpr auto JWT_AUTH_KEY = "jwttoken";
inline constexpr auto JWT_DROVEL_KEY = "droveljwt";
inline constexpr auto JWT_DROVEL_REFRESH_TOKEN = "drovelrefreshtoken";
inline constexpr auto FTUE_SHOWN = "ftue_shown";
inline constexpr auto FTUE_COMPLETED = "ftue_completed";
inline constexpr auto MISSION_VIEW = "Mission_View";
inline constexpr auto MISSION_COLLAPSED_STATE_KEY = "Mission_Collapsed_States";
inline constexpr auto TRADE_FILTER_SETTINGS = "trade_filter_settings";
inline constexpr auto MESSAGIN_TOKEN_TO_REGISTER = "push_token";
inline constexpr auto MYSTERY_BOX_NOTIFICATION_KEY = "Mystery_Box_Notification_Key";
inline constexpr auto PENDING_NOTIFICATION_IDS = "Pending_Notificiation_Ids";
inline constexpr auto REDEMPTION_CONTAINER_TAP_HINT_VIEWS_ID = "RedemptionContainerTapHintViews";
inline constexpr auto WHEEL_NOTIFICATION_SENT_KEY = MYSTERY_BOX_NOTIFICATION_KEY;

// Keys that earlier versions wrote. They stay reserved.
inline constexpr auto LAST_ACTIVITY_AT = "Last_Activity_At";
inline constexpr auto EMAIL_VERIFIED = "email_verified";
inline constexpr auto FUSION_VIEW = "Fusion_View";
inline constexpr auto COIN_NOTIFICATION_KEY = "Coin_Notification_Key";
inline constexpr auto MYSTERY_BOX_NOTIFICATION_SENT = "Mystery_Box_Notification_Sent";
inline constexpr auto COIN_NOTIFICATION_SENT = "Coin_Notification_Sent";

/// The name that means that no user is known.
inline constexpr auto NO_ACTIVE_FAN_NAME = "NOFAN";
inline constexpr int REDEMPTION_CONTAINER_TAP_HINT_VIEWS_COUNT = 3;

// Who is signed in.
inline PlayerPrefRecord<QString> p_ProfileId{PROFILE_ID};
inline PlayerPrefRecord<QString> p_DrovelProfileId{DROVEL_PROFILE_ID};
inline PlayerPrefRecord<QString> p_Name{NAME_KEY, NO_ACTIVE_FAN_NAME};
inline PlayerPrefRecord<QString> norkaUserId{NORKA_USER_ID};

// Session tokens. They are kept in the protected storage.
inline ProtectedPrefRecord p_LegacyToken{JWT_LEGACY_KEY};
inline ProtectedPrefRecord p_PellumToken{JWT_AUTH_KEY};
inline ProtectedPrefRecord p_DrovelToken{JWT_DROVEL_KEY};
inline ProtectedPrefRecord p_DrovelRefreshToken{JWT_DROVEL_REFRESH_TOKEN};

// The first run: the install has been reported; the first-time experience is over.
inline PlayerPrefRecord<bool> FtueShown{FTUE_SHOWN};
inline PlayerPrefRecord<bool> FtueCompleted{FTUE_COMPLETED};

// Records that belong to one feature each.
inline PlayerPrefRecord<QString> missionNotificationsViewed{MISSION_VIEW};
inline PlayerPrefRecord<QString> missionIdToCollapsedState{MISSION_COLLAPSED_STATE_KEY};
inline PlayerPrefRecord<QString> TradeFilterSettingsRecord{TRADE_FILTER_SETTINGS};
inline PlayerPrefRecord<QString> MessagingTokenToRegister{MESSAGIN_TOKEN_TO_REGISTER};
inline PlayerPrefRecord<DateTime> LastPercentileRefresh{"last_percentile_refresh"};
inline PlayerPrefRecord<QString> CollectionScorePercentile{"collection_score_percentile"};
inline PlayerPrefRecord<bool> p_SoundOn{"SOUND_ON_KEY", true};
inline PlayerPrefRecord<bool> wasWheelNotificationSent{MYSTERY_BOX_NOTIFICATION_KEY};
inline PlayerPrefRecord<QString> pendingNotificationIds{PENDING_NOTIFICATION_IDS};
inline PlayerPrefRecord<int> RedemptionContainerTapHintViews{REDEMPTION_CONTAINER_TAP_HINT_VIEWS_ID,
                                                             REDEMPTION_CONTAINER_TAP_HINT_VIEWS_COUNT};
inline PlayerPrefRecord<bool> MuteContestRestrictedPopup{"MuteContestRestrictedPopup"};

/// The parsed form of `missionIdToCollapsedState`; it lives in memory only.
inline StringMap<bool> MissionIdToCollapsedStateDictionary;

} // namespace Vexlin::NorkaPlayerPrefs
