/*
 * Describes a user of the older back ends as nested records, from LegacyFan through LegacyProfile
 * down to awards, levels, settings and ranks. They only hold data, apart from the level's test for
 * a bare number. Where a field names a second key, that is its key on the wire; otherwise the
 * member name serves, so renaming such a member changes what is read.
 */
#pragma once

#include "engine/records/Record.h"

namespace Vexlin {

/// A fan's places on one leaderboard.
struct RankDetails {
    RECORD(RankDetails);
    FIELD(int, all);
    FIELD(int, friends);
    FIELD(int, team);
};

/// A fan's places in each period.
struct LeaderboardRank {
    RECORD(LeaderboardRank);
    // Optional, so a period that was not sent can be told from places of 0.
    FIELD(std::optional<RankDetails>, season);
    FIELD(std::optional<RankDetails>, this_week);
    FIELD(std::optional<RankDetails>, last_week);
    FIELD(std::optional<RankDetails>, post_season);
};

/// A profile as the legacy back end sends it.
struct LegacyProfile {
    struct Award {
        RECORD(Award);
        FIELD(int, Timestamp, "ts");
        FIELD(bool, Opened, "o");
        FIELD(QString, id);
    };

    struct Card {
        RECORD(Card);
        FIELD(int, ts);
        FIELD(int, count);
    };

    struct Level {
        RECORD(Level);
        FIELD(int, NextLevel, "nl");
        FIELD(int, CurrLevel, "cl");
        FIELD(int, NextLevelXP, "nlxp");
        FIELD(int, CurrLevelXP, "clxp");
        FIELD(QString, key);
        FIELD(int, xp);

        /// The server sends a bare number for a fan without a level.
        static bool ReadsAsAbsent(const Value& wire) { return wire.IsInteger(); }
    };

    struct Settings {
        RECORD(Settings);
        // Text, not a flag: UpdateSettingsData writes "yes" or "no" under the same key.
        FIELD(QString, EmailOn, "email_on");
        FIELD(QString, SoundOn, "sound_on");
        FIELD(QString, Language, "lang");
    };

    RECORD(LegacyProfile);
    FIELD(StringMap<Card>, cards);
    FIELD(int, count_cards);
    FIELD(int, count_friends);
    FIELD(int, count_players);
    FIELD(int, credit);
    FIELD(int, gems);
    FIELD(double, trader_rating);
    FIELD(QString, fav_id);
    FIELD(QString, group_id);
    FIELD(bool, allow_fav_team_change);
    FIELD(int, trader_rating_count);
    FIELD(bool, verified);
    // Kept as a raw wire value, so readers must check its kind themselves.
    FIELD(Value, img);
    FIELD(double, collection_score);
    FIELD(int, count_sr);
    FIELD(QStringList, ignored_fans);
    FIELD(QStringList, locked_cards);
    FIELD(int, locked_cards_max);
    // Ids may repeat here; ProfileModel logs a warning for each repeat.
    FIELD(QList<Award>, awards);
    FIELD(int, count_awards);
    // Empty also when the server sends a plain integer such as 0, so test it before use.
    FIELD(std::optional<Level>, level);
    FIELD(int, daily_streak);
    FIELD(Value, tags);
    FIELD(qint64, joined);
    FIELD(double, cvt);
    FIELD(std::optional<LeaderboardRank>, ranks);
    FIELD(int, cwpc);
    FIELD(int, twlr);
    FIELD(std::optional<Settings>, settings);
};

/// A user of the two older back ends.
struct LegacyFan {
    RECORD(LegacyFan);
    FIELD(QString, fan_name);
    FIELD(QString, auth_type);
    // Text here, while the profile's field of the same name is a bool.
    FIELD(QString, verified);
    FIELD(std::optional<LegacyProfile>, profile);
};

} // namespace Vexlin
