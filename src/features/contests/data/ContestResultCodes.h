/*
 * Gives contest operations their own scoped enums of outcomes, and a way to carry an outcome from
 * one enum to another. An outcome travels by name: TryCastResponseCode takes the name of the
 * source member, looks it up in the target enum and returns the caller's fallback when the target
 * has no such member. The member names are therefore the contract between the enums, and renaming
 * one on one side only turns that outcome into the fallback without a build error. The constants
 * at the end are numbers of the back end and have no numeric relation to the enum values.
 */
#pragma once

#include "core/network/GeneralResponseCode.h"
#include "engine/text/EnumNames.h"

#include <QString>

#include <optional>

/// How each contest operation ends. Most share the opening of the common codes; the games, the activity and
/// the join number theirs differently, so codes always convert by name.
namespace Vexlin::Contests {

// UNREGISTERED exists in this contest enum alone, so casting it to another one here yields the
// fallback.
enum class DetailedUpcomingContestsResultCode {
    UNKNOWN_ERROR = -1,
    SUCCESS = 0,
    CANCELLED = 1,
    UNDER_MAINTENANCE = 2,
    NO_INTERNET = 3,
    CLOCK_ERROR = 4,
    UNREGISTERED = 5,
    FORBIDDEN = 6,
    COMING_SOON = 7
};

enum class FullUpcomingContestsResultCode {
    UNKNOWN_ERROR = -1,
    SUCCESS = 0,
    CANCELLED = 1,
    UNDER_MAINTENANCE = 2,
    NO_INTERNET = 3,
    CLOCK_ERROR = 4,
    NOT_EXISTS = 5,
    ALREADY_FINISHED = 6,
    ALREADY_FILLED = 7,
    FORBIDDEN = 8,
    COMING_SOON = 9
};

// Has neither UNDER_MAINTENANCE nor CLOCK_ERROR, so a source code with either name ends as the
// fallback passed to the cast.
enum class ClaimableAndNewContestsResultCode {
    UNKNOWN_ERROR = -1,
    SUCCESS = 0,
    CANCELLED = 1,
    NO_INTERNET = 2,
    FORBIDDEN = 3
};

// UNKNOWN_ERROR is 2 here and -1 in the other enums, so a test for a negative number would not
// catch a failure of this operation.
enum class ContestGamesResultCode {
    SUCCESS = 0,
    CANCELLED = 1,
    UNKNOWN_ERROR = 2,
    NO_INTERNET = 3,
    UNDER_MAINTENANCE = 4,
    NOT_EXISTS = 5
};

// Without CANCELLED the numbers after SUCCESS sit one lower than in most of the other enums:
// UNDER_MAINTENANCE is 1 here, which is CANCELLED elsewhere. A cancelled source code has no
// counterpart and becomes the fallback.
enum class JoinContestResultCode {
    UNKNOWN_ERROR = -1,
    SUCCESS = 0,
    UNDER_MAINTENANCE = 1,
    NO_INTERNET = 2,
    CLOCK_ERROR = 3,
    NOT_EXISTS = 4,
    ALREADY_JOINED = 5,
    ALREADY_FILLED = 6,
    ALREADY_FINISHED = 7,
    NOT_ENOUGH_CURRENCY = 8,
    NO_ELIGIBLE_CARDS = 9,
    WRONG_COST = 10,
    FORBIDDEN = 11,
    COMING_SOON = 12
};

enum class IsContestJoinedResultCode {
    UNKNOWN_ERROR = -1,
    SUCCESS = 0,
    CANCELLED = 1,
    UNDER_MAINTENANCE = 2,
    NO_INTERNET = 3,
    CLOCK_ERROR = 4,
    NOT_EXISTS = 5,
    FORBIDDEN = 6,
    COMING_SOON = 7
};

enum class JoinedContestsResultCode {
    UNKNOWN_ERROR = -1,
    SUCCESS = 0,
    CANCELLED = 1,
    UNDER_MAINTENANCE = 2,
    NO_INTERNET = 3,
    CLOCK_ERROR = 4,
    NOT_EXISTS = 5,
    FORBIDDEN = 6,
    COMING_SOON = 7
};

// NOT_JOINED at 6 pushes FORBIDDEN to 7, which is the number of COMING_SOON in
// JoinedContestsResultCode.
enum class DetailedJoinedContestsResultCode {
    UNKNOWN_ERROR = -1,
    SUCCESS = 0,
    CANCELLED = 1,
    UNDER_MAINTENANCE = 2,
    NO_INTERNET = 3,
    CLOCK_ERROR = 4,
    NOT_EXISTS = 5,
    NOT_JOINED = 6,
    FORBIDDEN = 7,
    COMING_SOON = 8
};

enum class AssignLineupSlotsResultCode {
    UNKNOWN_ERROR = -1,
    SUCCESS = 0,
    CANCELLED = 1,
    UNDER_MAINTENANCE = 2,
    NO_INTERNET = 3,
    CLOCK_ERROR = 4,
    NOT_EXISTS = 5,
    SLOT_NOT_EXISTS = 6,
    NOT_JOINED = 7,
    NOT_ENOUGH_SWAPS = 8,
    SWAPS_FORBIDDEN = 9,
    ALREADY_FINISHED = 10,
    INELIGIBLE_BOOST = 11,
    OUT_OF_CARD_INSTANCE_LIMIT = 12,
    MISSING_CARD = 13,
    FORBIDDEN = 14,
    COMING_SOON = 15
};

enum class ClaimRewardResultCode {
    UNKNOWN_ERROR = -1,
    SUCCESS = 0,
    CANCELLED = 1,
    UNDER_MAINTENANCE = 2,
    NO_INTERNET = 3,
    CLOCK_ERROR = 4,
    NOT_EXISTS = 5,
    NOT_JOINED = 6,
    NOT_CLAIMABLE = 7,
    ALREADY_CLAIMED = 8,
    FORBIDDEN = 9,
    COMING_SOON = 10,
    // Stands after COMING_SOON, so COMING_SOON is not the highest value here as it is in the enums
    // that end with it.
    NOT_ENOUGH_SCORE = 11
};

enum class ContestPrizesResultCode {
    UNKNOWN_ERROR = -1,
    SUCCESS = 0,
    CANCELLED = 1,
    UNDER_MAINTENANCE = 2,
    NO_INTERNET = 3,
    CLOCK_ERROR = 4,
    NOT_EXISTS = 5,
    FORBIDDEN = 6,
    COMING_SOON = 7
};

enum class JoinedContestScheduleResultCode {
    UNKNOWN_ERROR = -1,
    SUCCESS = 0,
    CANCELLED = 1,
    UNDER_MAINTENANCE = 2,
    NO_INTERNET = 3,
    CLOCK_ERROR = 4,
    NOT_EXISTS = 5,
    NOT_JOINED = 6,
    FORBIDDEN = 7,
    COMING_SOON = 8
};

enum class ContestScoringResultCode {
    UNKNOWN_ERROR = -1,
    SUCCESS = 0,
    CANCELLED = 1,
    UNDER_MAINTENANCE = 2,
    NO_INTERNET = 3,
    CLOCK_ERROR = 4,
    NOT_EXISTS = 5,
    NOT_JOINED = 6,
    FORBIDDEN = 7,
    COMING_SOON = 8
};

enum class ContestEventsScoringResultCode {
    UNKNOWN_ERROR = -1,
    SUCCESS = 0,
    CANCELLED = 1,
    UNDER_MAINTENANCE = 2,
    NO_INTERNET = 3,
    CLOCK_ERROR = 4,
    NOT_EXISTS = 5,
    NOT_JOINED = 6,
    FORBIDDEN = 7,
    COMING_SOON = 8
};

enum class ContestStandingsResultCode {
    UNKNOWN_ERROR = -1,
    SUCCESS = 0,
    CANCELLED = 1,
    UNDER_MAINTENANCE = 2,
    NO_INTERNET = 3,
    CLOCK_ERROR = 4,
    NOT_EXISTS = 5,
    NOT_JOINED = 6,
    INVALID_PAGINATION = 7,
    INVALID_PROFILE_ID = 8,
    FORBIDDEN = 9,
    COMING_SOON = 10
};

enum class CardsInfoResultCode {
    UNKNOWN_ERROR = -1,
    SUCCESS = 0,
    CANCELLED = 1,
    UNDER_MAINTENANCE = 2,
    NO_INTERNET = 3,
    CLOCK_ERROR = 4,
    NOT_EXISTS = 5,
    FORBIDDEN = 6,
    COMING_SOON = 7
};

/// The member of `TTarget` that has the name of `code`, or `fallback` when there is none.
template <class TTarget, class TSource>
TTarget TryCastResponseCode(TTarget fallback, TSource code) {
    // Casting DetailedUpcomingContestsResultCode::NO_INTERNET (3) to JoinContestResultCode finds
    // the name and gives NO_INTERNET (2), where a cast by number would give CLOCK_ERROR. CANCELLED
    // has no member there, so the same cast returns `fallback`. The target type is deduced from
    // `fallback`, which must therefore be a member of the wanted enum.
    return ParseEnum<TTarget>(EnumName(code)).value_or(fallback);
}

/// The application error codes of the contests back end.
namespace ContestErrorCodes {
// These values must equal what the back end sends, so they can't be renumbered to close the gaps
// between them.
inline constexpr int ERROR_CODE_CONTEST_NOT_SCORED = 13201;
inline constexpr int ERROR_CODE_CONTEST_NOT_FINISHED = 13202;
inline constexpr int ERROR_CODE_PROFILE_CANT_JOIN_CURRENCY = 13205;
inline constexpr int ERROR_CODE_CONTEST_LINEUP_MAX_CHANGES_REACHED = 13207;
/// Recognised by its message: no operation maps it by number.
inline constexpr int ERROR_CODE_UNREGISTERED_PROFILE_EXCEPTION = 13209;
inline constexpr int ERROR_CODE_CONTEST_MAX_ENTRIES = 13210;
inline constexpr int ERROR_CODE_CONTEST_CLAIMED = 13211;
inline constexpr int ERROR_CODE_CONTEST_NOT_CLAIMABLE = 13212;
inline constexpr int ERROR_CODE_PROFILE_CANT_JOIN_ALREADY_JOINED = 13213;
inline constexpr int ERROR_CODE_CONTEST_ALREADY_FINISHED = 13214;
inline constexpr int ERROR_CODE_INELIGIBLE_BOOST = 13215;
inline constexpr int ERROR_CODE_OUT_OF_CARD_INSTANCE_LIMIT = 13216;
inline constexpr int ERROR_CODE_MISSING_CARD = 13217;
inline constexpr int ERROR_CODE_MILESTONE_ALREADY_CLAIMED = 14001;
inline constexpr int ERROR_CODE_MILESTONE_NOT_ENOUGH_SCORE = 14002;
} // namespace ContestErrorCodes

} // namespace Vexlin::Contests
