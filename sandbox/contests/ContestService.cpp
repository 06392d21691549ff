/*
 * Runs the contests: listing them, joining, filling lineups, scoring, ranking and paying out. A
 * ContestSpec is the fixed definition, and an entry is the stored record of one profile in one
 * contest. An entry keeps its lineup, swap count and claims, but no points or places: ScoreLineup
 * works out the points from the games at each ask, and Standings ranks them among computed
 * contenders. Reads pass through ViewOf, which joins these into one record; writes check the
 * contest's status first. The contest clock must be set before a status means anything, so the
 * seed begins with it.
 */
#include "sandbox/auth/Accounts.h"
#include "sandbox/campaigns/CampaignActivity.h"
#include "sandbox/catalogue/Brands.h"
#include "sandbox/collectibles/Holdings.h"
#include "sandbox/contests/ContestLeaderboards.h"
#include "sandbox/contests/ContestWorld.h"
#include "sandbox/frame/Api.h"
#include "sandbox/query/Comparable.h"
#include "sandbox/query/Query.h"
#include "sandbox/rewards/Rewards.h"
#include "sandbox/users/Collectors.h"
#include "sandbox/users/Profiles.h"
#include "sandbox/users/Relations.h"

#include <QHash>

#include <map>
#include <numeric>

namespace Vexlin::Sandbox {
namespace {

namespace ContestError {
constexpr int NotScored = 13201;
constexpr int NotFinished = 13202;
constexpr int NotEnoughCurrency = 13205;
constexpr int NoSwapsLeft = 13207;
constexpr int Unregistered = 13209;
constexpr int Full = 13210;
constexpr int Claimed = 13211;
constexpr int NotClaimable = 13212;
constexpr int AlreadyJoined = 13213;
constexpr int Finished = 13214;
constexpr int BoostTooHigh = 13215;
constexpr int TooManyCopies = 13216;
constexpr int MissingCard = 13217;
constexpr int MilestoneClaimed = 14001;
constexpr int NotEnoughScore = 14002;
} // namespace ContestError

constexpr auto Entries = "contest_instances";
/// More slots than any contest has, which a lineup's numbers stay within before its contest's own count.
constexpr int MostSlots = 100;
constexpr auto RubricId = "rubric-contests";
constexpr auto SeasonType = "regular";
/// Contenders of the big contest beside the demo collector's five follows.
constexpr int ContenderCount = 995;
constexpr int FollowedContenders = 5;

/// The first halves of contenders' names, in the words of their sport.
const QStringList& ContenderStarts(Sport sport) {
    // The lists are as long as ContenderEnds, 20 words each. ContenderName combines the two by
    // index, so reordering or lengthening a list gives other names to contenders that are seeded
    // later.
    static const QStringList football{"Kickoff", "Volley",    "Header",  "Corner",  "Chip",
                                      "Nutmeg",  "Rabona",    "Panenka", "Bicycle", "Curler",
                                      "Scissor", "Diving",    "Sweeper", "Wing",    "Target",
                                      "Poacher", "Playmaker", "Libero",  "Stopper", "Keeper"};
    static const QStringList basketball{"Tipoff",   "Alleyoop", "Buzzer", "Crossover", "Dunk",
                                        "Fadeaway", "Rebound",  "Layup",  "Swish",     "Board",
                                        "Baseline", "Paint",    "Hoop",   "Pivot",     "Steal",
                                        "Assist",   "Jumper",   "Triple", "Block",     "Center"};
    static const QStringList hockey{"Faceoff",   "Slapshot", "Wrister",  "Deke",    "Breakaway",
                                    "Backcheck", "Icing",    "Rink",     "Puck",    "Crease",
                                    "Blueline",  "Hattrick", "Glove",    "Boards",  "Powerplay",
                                    "Sniper",    "Grinder",  "Enforcer", "Zamboni", "Goalie"};
    static const QStringList racing{"Pole",     "Apex",    "Chicane", "Slipstream", "Pitstop",
                                    "Grid",     "Hairpin", "Paddock", "Podium",     "Throttle",
                                    "Overtake", "Drift",   "Turbo",   "Kerb",       "Flag",
                                    "Lap",      "Torque",  "Redline", "Qualifier",  "Racer"};
    static const QStringList baseball{"Homerun",   "Curveball", "Slider",   "Bunt",    "Dugout",
                                      "Bullpen",   "Shortstop", "Fastball", "Knuckle", "Grandslam",
                                      "Diamond",   "Mound",     "Outfield", "Slugger", "Inning",
                                      "Strikeout", "Steal",     "Fly",      "Closer",  "Catcher"};
    static const QStringList rugby{"Scrum",     "Lineout",   "Maul",     "Ruck",       "Tryline",
                                   "Dropgoal",  "Sidestep",  "Offload",  "Conversion", "Tackle",
                                   "Garryowen", "Breakdown", "Fullback", "Flanker",    "Hooker",
                                   "Lock",      "Winger",    "Fly",      "Prop",       "Kicker"};
    // A sport without a list of its own falls back to the football words.
    switch (sport) {
    case Sport::Basketball:
        return basketball;
    case Sport::IceHockey:
        return hockey;
    case Sport::MotorRacing:
        return racing;
    case Sport::Baseball:
        return baseball;
    case Sport::Rugby:
        return rugby;
    default:
        return football;
    }
}
const QStringList ContenderEnds{"King",  "Queen", "Fox",   "Wolf",  "Hawk",  "Ace",    "Boss",
                                "Star",  "Hero",  "Magic", "Storm", "Flash", "Rocket", "Titan",
                                "Baron", "Chief", "Sage",  "Scout", "Rider", "Pilot"};

// The number counts from 1 and is padded to four digits, so index 0 becomes "contender-0001-"
// followed by the app. The app at the end keeps the contenders of different apps apart.
QString ContenderId(const Call& call, int index) {
    return QString("contender-%1-%2").arg(index + 1, 4, 10, QChar('0')).arg(call.app);
}

// The start changes with each index and the end after each full round of starts, which gives 20 *
// 20 = 400 names before a number is needed. In football, index 0 is "KickoffKing", 21 is
// "VolleyQueen", 400 is "KickoffKing2" and 994 is "TargetMagic3".
QString ContenderName(int index, Sport sport) {
    const QStringList& starts = ContenderStarts(sport);
    const int combos = static_cast<int>(starts.size() * ContenderEnds.size());
    QString name =
        starts[index % starts.size()] + ContenderEnds[(index / starts.size()) % ContenderEnds.size()];
    if (index >= combos) {
        name += QString::number(index / combos + 1);
    }
    return name;
}

/// The profiles whose entries fill a contest beside the real ones: the demo collector's follows first.
QStringList RivalIds(const Call& call, int count) {
    // At most five follows come first and contenders fill up the rest, so a contest can have 5 +
    // 995 = 1000 rivals at most. A greater count returns a shorter list than asked, which is why
    // Standings works with the size of the list and not with the spec's number.
    QStringList ids = CollectorProfileIds(call).mid(0, FollowedContenders);
    for (int index = 0; ids.size() < count && index < ContenderCount; ++index) {
        ids.append(ContenderId(call, index));
    }
    return ids.mid(0, count);
}

// Built from the two ids, so a profile has one entry per contest. Join and EnterWelcomeCup look an
// earlier entry up by this id, and the milestones' record derives its own id from it.
QString EntryIdOf(const QString& profileId, const QString& contestId) {
    return profileId + '/' + contestId;
}

bool IsGuest(Call& call) {
    const Object account = Profiles(call).AccountOf(call.profileId);
    return TextAt(account, "auth_type") == AuthType::Guest;
}

// Decided by exclusion, so a status other than these three counts as started, "cancelled" among
// them. Progress has to sort that one out for itself.
bool HasStarted(const QString& status) {
    return status != "enrolling" && status != "pending" && status != "draft";
}

// Overlaps with HasStarted on "in_progress": such a contest still takes entries and lineups, but
// changes to a lineup may then cost swaps.
bool IsOpen(const QString& status) {
    return status == "enrolling" || status == "in_progress";
}

// Slots, prizes, milestones.

QStringList SlotPositions(int number, int slotCount) {
    // Slot numbers start at 1 and go round the four positions. With five slots, 1 to 4 are
    // goalkeeper, defender, midfielder and forward, and 5 takes any of the three outfield
    // positions. With twelve, slot 9 is a goalkeeper again and 12 is the free one. Below five
    // slots there is no free slot.
    static const QStringList order{"goalkeeper", "defender", "midfielder", "forward"};
    if (number == slotCount && slotCount >= 5) {
        return {"defender", "midfielder", "forward"};
    }
    return {order[(number - 1) % order.size()]};
}

Array EntrySlots(const Call& call, const ContestSpec& spec) {
    Array slotList;
    for (int number = 1; number <= spec.slotCount; ++number) {
        Object filters = Record({{"positions", SlotPositions(number, spec.slotCount)},
                                 {"sets", Array()},
                                 {"parallels", Array()},
                                 {"affiliations", Array()},
                                 {"tags", Array()},
                                 {"years", Array()}});
        if (spec.slotWithCardList && number == spec.slotCount) {
            // The server lists a slot's eligible cards under "sets".
            QStringList cards;
            for (const Card& card : call.Catalogue().cards) {
                // Takes the first six scoring forwards in the catalogue's order, or fewer when it
                // has fewer.
                if (card.isScoring && card.designationId == "forward" && cards.size() < 6) {
                    cards.append(card.id);
                }
            }
            // The list of cards takes the place of the position filter in this slot, so the
            // positions are cleared.
            filters["positions"] = Array();
            filters["sets"] = ToJson(cards);
        }
        slotList.push_back(Record({{"number", number}, {"filters", filters}}));
    }
    return slotList;
}

// A range of places, both ends included, that win the same amount.
struct Band {
    int low;
    int high;
    int amount;
};

// Cuts the places into up to five bands that join without a gap. With a last prize place of 50
// they are 1, 2, 3, 4 to 10 and 11 to 50. With 5 the fourth band ends at 5 and the last is
// dropped, since its start of 6 lies beyond its end. The last prize place must be at least 1,
// because DescribeDefinition takes the first band as the top prize.
std::vector<Band> Bands(const ContestSpec& spec) {
    std::vector<Band> bands;
    const int amounts[] = {1000, 500, 250, 100, 50};
    const int highs[] = {1, 2, 3, 10, spec.lastPrizePlace};
    int low = 1;
    for (int index = 0; index < 5; ++index) {
        const int high = std::min(highs[index], spec.lastPrizePlace);
        if (high >= low) {
            bands.push_back({low, high, amounts[index]});
            low = high + 1;
        }
    }
    return bands;
}

// A contest that costs gems pays in gems, at a tenth of the coin amount: the band of 250 coins
// pays 25 gems.
Object PrizeOf(const ContestSpec& spec, int amount) {
    return spec.gems > 0 ? Record({{"gems", amount / 10}}) : Record({{"coins", amount}});
}

// Bands start at 1, so the place 0 of an unranked entry wins nothing.
std::optional<Object> PrizeForPlace(const ContestSpec& spec, int place) {
    for (const Band& band : Bands(spec)) {
        if (place >= band.low && place <= band.high) {
            return PrizeOf(spec, band.amount);
        }
    }
    return std::nullopt;
}

// These ids, numbered from 1, are the keys of an entry's claim history. If their form changed,
// milestones already claimed would count as open again.
QString MilestoneId(const ContestSpec& spec, int index) {
    return QString("%1-milestone-%2").arg(spec.id).arg(index + 1);
}

// Rewards rise by 25 coins a step: 25, 50, 75. ClaimMilestone pays by the same formula, so the two
// have to change together or the payment will differ from the offer.
Array Milestones(const ContestSpec& spec) {
    Array milestones;
    for (int index = 0; index < static_cast<int>(spec.milestones.size()); ++index) {
        milestones.push_back(Record({{"id", MilestoneId(spec, index)},
                                     {"contest_definition_id", spec.id},
                                     {"score_threshold", spec.milestones[index]},
                                     {"sort_key", index + 1},
                                     {"redeemable", Record({{"coins", 25 * (index + 1)}})}}));
    }
    return milestones;
}

// Scoring.

struct Scored {
    Array events;
    double total = 0;
};

/// Each card of the lineup earns its player's plays, once for every slot it fills, times its boost.
/// While a contest is open, a card earns only while its entrant holds it; a finished one keeps its scores.
Scored ScoreLineup(const Call& call, const std::vector<GameState>& games, const Object& entry) {
    const Catalogue& catalogue = call.Catalogue();
    const ContestSpec* spec = FindContestSpec(TextAt(entry, "contest_definition_id"));
    // An entry whose contest has no spec is scored without asking what is held.
    const bool heldOnly = spec && IsOpen(ContestStatus(call, *spec));
    const Holdings holdings(call, TextAt(entry, "profile_id"));
    Scored scored;
    const Object& players = ObjectAt(ObjectAt(entry, "current_lineup"), "lineup");
    for (const auto& player : players) {
        if (!player.value().is_object()) {
            continue;
        }
        for (const auto& cardSlots : ObjectAt(player.value().get_object(), "definition_ids")) {
            const Card* card = catalogue.cards.Find(ToText(cardSlots.key()));
            // A card that is gone from the catalogue, has no player or carries malformed slots
            // earns nothing but does not stop the others from being scored.
            if (!card || card->playerId.isEmpty() || !cardSlots.value().is_array() ||
                (heldOnly && holdings.Of(card->id).count < 1)) {
                continue;
            }
            const Player* who = catalogue.players.Find(card->playerId);
            const std::size_t slotCount = cardSlots.value().get_array().size();
            for (const GameState& game : games) {
                for (const Play& play : game.plays) {
                    if (play.playerId != card->playerId) {
                        continue;
                    }
                    const double base = RubricPoints(card->designationId, play.type);
                    // One event is written per slot, not one per play. A play of 3 base points on
                    // a card with a boost of 1.5 that fills two slots gives two events of 4.5 and
                    // adds 9 to the total.
                    for (std::size_t slot = 0; slot < slotCount; ++slot) {
                        scored.events.push_back(Record(
                            {{"event_time", game.start.addSecs(play.minute * 60)},
                             {"base_points", base},
                             {"total_points", base * card->boost},
                             {"player_name", who ? who->firstName + ' ' + who->lastName : card->primaryName},
                             {"type", play.type}}));
                        scored.total += base * card->boost;
                    }
                }
            }
        }
    }
    return scored;
}

/// One ranked entry of a contest, real or a contender's.
struct Standing {
    QString profileId;
    QString entryId; ///< Empty for a contender.
    double total = 0;
    int place = 0;
};

// How far a contest has come, from 0 to 1, which scales the contenders' scores so that they grow
// as the games are played. A running game counts half: of four games with one finished and two
// running, (1 + 0.5 + 0.5) / 4 = 0.5 is done. Past "in_progress" the answer is 1, except for a
// cancelled contest, which stays at 0. A running contest without games counts as done.
double Progress(const Call& call, const ContestSpec& spec, const std::vector<GameState>& games) {
    const QString status = ContestStatus(call, spec);
    if (!HasStarted(status) || status == "cancelled") {
        return 0;
    }
    if (status != "in_progress") {
        return 1;
    }
    double played = 0;
    for (const GameState& game : games) {
        played += game.status == "finished" ? 1 : game.status == "in_progress" ? 0.5 : 0;
    }
    return games.empty() ? 1 : played / static_cast<double>(games.size());
}

/// Everyone's standing in a contest, best first. Contenders rank around the demo collector as the seed
/// places it, and by a falling score where the demo collector has no entry.
std::vector<Standing> Standings(const Call& call, const ContestSpec& spec) {
    const std::vector<GameState> games = GamesOf(call, spec);
    std::vector<Standing> standings;
    std::optional<double> demoTotal;
    const QString demo = DemoProfileId(call);
    // Real entries are added before the contenders, which decides ties in their favour below. The
    // demo collector's total is noted on the way, because the contenders' scores are built around
    // it.
    for (const Object& entry : call.Store(Entries).Where("contest_definition_id", spec.id)) {
        if (TextAt(entry, "app") != call.app) {
            continue;
        }
        const double total = ScoreLineup(call, games, entry).total;
        standings.push_back({TextAt(entry, "profile_id"), TextAt(entry, "id"), total});
        if (TextAt(entry, "profile_id") == demo) {
            demoTotal = total;
        }
    }
    const QStringList rivals = RivalIds(call, spec.rivals);
    const double progress = Progress(call, spec, games);
    for (int index = 0; index < rivals.size(); ++index) {
        // Without the demo collector the scores fall evenly to just above zero. With 100 rivals
        // and a progress of 0.5, the first gets 100 * 3 * 0.5 = 150 and the last 1.5.
        double total = (rivals.size() - index) * 3.0 * progress;
        if (demoTotal && spec.demoPlace > 0) {
            // The demo collector's own place is skipped in the numbering. With a demo place of 3,
            // a total of 40 and 100 rivals, the first two rivals take places 1 and 2 with 43.5 and
            // 42 points. The third takes place 4 with 40 * (1 - 1 / 102) - 0.01, about 39.6. The
            // small offsets keep a rival from tying with the demo collector.
            const int place = index + 1 < spec.demoPlace ? index + 1 : index + 2;
            total = place < spec.demoPlace
                        ? *demoTotal + (spec.demoPlace - place) * 1.5 + 0.5
                        : *demoTotal * (1.0 - (place - spec.demoPlace) / (rivals.size() + 2.0)) - 0.01;
        }
        // When the demo total is 0, the rivals below it come out at -0.01 and are raised to 0.
        // They then tie with the demo collector, who stays ahead through the order of entry.
        standings.push_back({rivals[index], QString(), std::max(0.0, total)});
    }
    // std::sort may reorder equal elements, so the position is stored first for the comparison to
    // fall back on.
    for (std::size_t index = 0; index < standings.size(); ++index) {
        standings[index].place = static_cast<int>(index);
    }
    // Ties keep the order of entry, so the place is the position while sorting.
    std::sort(standings.begin(), standings.end(), [](const Standing& left, const Standing& right) {
        return left.total != right.total ? left.total > right.total : left.place < right.place;
    });
    // Before the start everyone has place 0, which no prize band covers. The list itself is in
    // order even then.
    const bool ranked = HasStarted(ContestStatus(call, spec));
    for (std::size_t index = 0; index < standings.size(); ++index) {
        standings[index].place = ranked ? static_cast<int>(index) + 1 : 0;
    }
    return standings;
}

Object DescribeGame(const GameState& game, const Catalogue& catalogue) {
    const Team* home = catalogue.teams.Find(game.homeTeamId);
    const Team* away = catalogue.teams.Find(game.awayTeamId);
    return Record({{"id", game.id},
                   {"start_time", game.start},
                   {"status", game.status},
                   {"home_name", home ? home->Name() : QString()},
                   {"home_external_team_key", game.homeTeamId},
                   {"away_name", away ? away->Name() : QString()},
                   {"away_external_team_key", game.awayTeamId},
                   {"external_game_key", game.externalKey}});
}

// Entries of other apps share the store, so they are filtered out here just as in Standings. The
// computed rivals are not counted; callers add them.
int RealEntryCount(const Call& call, const ContestSpec& spec) {
    int count = 0;
    for (const Object& entry : call.Store(Entries).Where("contest_definition_id", spec.id)) {
        count += TextAt(entry, "app") == call.app ? 1 : 0;
    }
    return count;
}

/// What a contest is called and how it is described in the words of the edition's sport: the contests are the
/// same in every edition, but only football kicks off and blows the first whistle.
SetWording ContestWording(const ContestSpec& spec, Sport sport) {
    struct Words {
        const char* quickKick;
        const char* lockMoment;
        const char* kickabout;
        const char* games;
    };
    static const std::map<Sport, Words> words{
        {Sport::Basketball, {"Quick Tip-off", "the ball is tipped", "Sunday Pickup", "players' games"}},
        {Sport::IceHockey, {"Quick Face-off", "the puck drops", "Sunday Shinny", "players' games"}},
        {Sport::MotorRacing, {"Quick Lap", "the lights go out", "Sunday Track Day", "drivers' races"}},
        {Sport::Baseball, {"Quick Pitch", "the first pitch is thrown", "Sunday Sandlot", "players' games"}},
        {Sport::Rugby, {"Quick Kick", "the first whistle blows", "Sunday Touch", "players' games"}},
    };
    // Starts from the spec's own texts and replaces just what names a sport. A sport without a row
    // in the table, football among them, keeps these texts. The quick kick changes both texts, the
    // kickabout its name and the welcome cup its description.
    SetWording wording{spec.name, spec.description};
    const auto found = words.find(sport);
    if (found == words.end()) {
        return wording;
    }
    const Words& sportWords = found->second;
    const QString id = spec.id;
    if (id == "quick-kick") {
        wording = {sportWords.quickKick, QString("Your lineup locks once %1.").arg(sportWords.lockMoment)};
    } else if (id == "sunday-kickabout") {
        wording.name = sportWords.kickabout;
    } else if (id == "welcome-cup") {
        wording.description =
            QString("A free first contest: pick five cards and follow their %1.").arg(sportWords.games);
    }
    return wording;
}

Object DescribeDefinition(const Call& call, const ContestSpec& spec) {
    const SetWording wording = ContestWording(spec, call.Catalogue().brand.sport);
    const std::vector<GameState> games = GamesOf(call, spec);
    QStringList gameIds;
    QDateTime gamesStart;
    for (const GameState& game : games) {
        gameIds.append(game.id);
        // Finds the earliest start without relying on the order of the games. A contest without
        // games leaves the time invalid.
        if (!gamesStart.isValid() || game.start < gamesStart) {
            gamesStart = game.start;
        }
    }
    Array buckets;
    for (const Band& band : Bands(spec)) {
        buckets.push_back(Record({{"low_place", band.low},
                                  {"high_place", band.high},
                                  {"redeemable", PrizeOf(spec, band.amount)}}));
    }
    // Free means that neither currency is asked for, while the amounts are given beside the flag
    // either way.
    const bool free = spec.coins == 0 && spec.gems == 0;
    Object definition = Record({
        {"id", spec.id},
        {"app", "all"},
        {"display_name", wording.name},
        {"description", wording.description},
        {"status", ContestStatus(call, spec)},
        {"season_type", SeasonType},
        {"season", spec.season},
        {"num_participants", spec.rivals + RealEntryCount(call, spec)},
        {"contest_start", ContestAnchor(call).addSecs(spec.startMinutes * 60)},
        {"games_start", gamesStart},
        {"top_prize", PrizeOf(spec, Bands(spec).front().amount)},
        {"prize_buckets", buckets},
        {"entry_cost", Record({{"free", free}, {"gems", spec.gems}, {"coins", spec.coins}})},
        {"game_ids", gameIds},
        {"contest_entry_slots", EntrySlots(call, spec)},
        {"card_instance_limit", spec.instanceLimit},
        {"max_boost", spec.maxBoost},
        {"milestone_enabled", !spec.milestones.empty()},
        {"contest_milestones", Milestones(spec)},
        {"enable_feed", spec.enableFeed},
        {"scoring_rubric_id", RubricId},
    });
    // Both limits are left out where the spec sets none. For swaps that differs from 0: no value
    // means changes without a limit, while 0 locks a filled lineup once the contest starts.
    if (spec.maxSwaps) {
        definition["max_swap_count"] = *spec.maxSwaps;
    }
    if (spec.maxParticipants) {
        definition["max_participants"] = *spec.maxParticipants;
    }
    return definition;
}

// An entry's full record for an answer, together with the values behind it that the claim handlers
// check, so that they need not read them back out of the record. The prize is set just for a final
// contest whose place wins one.
struct EntryView {
    Object record;
    int place = 0;
    double total = 0;
    bool isFinal = false;
    std::optional<Object> prize;
    int claimableMilestones = 0;
};

// Gives 0 when the entry is not among the standings. Contenders have an empty entry id, so they do
// not match a stored entry.
int PlaceOf(const std::vector<Standing>& standings, const Object& entry) {
    int place = 0;
    for (const Standing& standing : standings) {
        if (standing.entryId == TextAt(entry, "id")) {
            place = standing.place;
        }
    }
    return place;
}

/// The milestones that the score has reached and that have not been claimed.
int ClaimableMilestones(const ContestSpec& spec, double total, const Object& entry) {
    const Object& history = ObjectAt(entry, "claim_history");
    int claimable = 0;
    for (int index = 0; index < static_cast<int>(spec.milestones.size()); ++index) {
        // The threshold itself is enough. With thresholds of 10, 20 and 30, a total of 20 and the
        // first already claimed, one milestone is claimable.
        if (total >= spec.milestones[index] && !history.contains(MilestoneId(spec, index).toStdString())) {
            ++claimable;
        }
    }
    return claimable;
}

// Combines the stored entry with everything worked out from the games. The standings are passed
// in, and must be those of the same contest, since the place is looked up there by entry id.
EntryView ViewOf(const Call& call, const ContestSpec& spec, const Object& entry,
                 const std::vector<Standing>& standings) {
    EntryView view;
    view.record = entry;
    const QString status = ContestStatus(call, spec);
    const auto games = GamesOf(call, spec);
    const Scored scored = ScoreLineup(call, games, entry);
    view.total = scored.total;
    view.place = PlaceOf(standings, entry);
    view.isFinal = status == "final";
    if (view.isFinal) {
        view.prize = PrizeForPlace(spec, view.place);
    }
    const Object& history = ObjectAt(entry, "claim_history");
    view.claimableMilestones = ClaimableMilestones(spec, view.total, entry);
    // "claimable" speaks of the prize alone; milestones have their own count further down. The
    // accrued value drops the fraction, so 19.9 shows as 19, while ClaimableMilestones compares
    // the unrounded total.
    Object described = Record({
        {"id", entry.at("id")},
        {"contest_definition_id", spec.id},
        {"profile_id", entry.at("profile_id")},
        {"place", view.place},
        {"claimed", FlagAt(entry, "claimed")},
        {"swap_count", IntAt(entry, "swap_count")},
        {"total", view.total},
        {"claimable", view.isFinal && view.prize && !FlagAt(entry, "claimed")},
        {"completed", view.isFinal},
        {"is_final", view.isFinal},
        {"current_lineup", ObjectAt(entry, "current_lineup")},
        {"num_entry_slots", spec.slotCount},
        {"initialized", HasStarted(status)},
        {"scores", Record({{"total", view.total}, {"scoring_events", scored.events}})},
        {"contest_instance_scores", scored.events},
        {"contest_definition", DescribeDefinition(call, spec)},
        {"contest_milestone_instance", Record({{"id", TextAt(entry, "id") + "/milestones"},
                                               {"contest_instance_id", entry.at("id")},
                                               {"claim_history", history},
                                               {"claimable_count", view.claimableMilestones},
                                               {"accrued_value", static_cast<int>(view.total)}})},
    });
    if (view.prize) {
        described["redeemable"] = *view.prize;
    }
    view.record = std::move(described);
    return view;
}

// Leaves out entries whose contest has no spec. DescribeOwnEntries and Activity depend on that, as
// they use the result of FindContestSpec without testing it.
std::vector<Object> OwnEntries(const Call& call) {
    std::vector<Object> own;
    for (Object& entry : call.Store(Entries).OwnedBy(call.profileId)) {
        if (FindContestSpec(TextAt(entry, "contest_definition_id"))) {
            own.push_back(std::move(entry));
        }
    }
    return own;
}

// The standings are ranked anew for each entry, which makes this the costly way to look at them.
// HasSomethingToClaim avoids it where a yes or no will do.
std::vector<Object> DescribeOwnEntries(const Call& call) {
    std::vector<Object> described;
    for (const Object& entry : OwnEntries(call)) {
        const ContestSpec& spec = *FindContestSpec(TextAt(entry, "contest_definition_id"));
        described.push_back(ViewOf(call, spec, entry, Standings(call, spec)).record);
    }
    return described;
}

/// Sorts by fields that may lie within an embedded record, as {"contest_definition": {"id": false}}.
void SortNested(std::vector<Object>& records, const Array& sorts) {
    struct Key {
        std::string outer;
        std::string inner;
        bool ascending;
    };
    // The sorts are flattened into keys in the order given, the first weighing most.
    // {"contest_definition": {"id": false}} becomes the outer name "contest_definition" and the
    // inner name "id", descending. A direction that is not a boolean counts as descending.
    std::vector<Key> keys;
    for (const Json& sort : sorts) {
        if (!sort.is_object()) {
            throw ApiError::Invalid("A sort must map a field to true or false");
        }
        for (const auto& entry : sort.get_object()) {
            if (const Object* nested = entry.value().if_object()) {
                for (const auto& inner : *nested) {
                    keys.push_back(
                        {entry.key(), inner.key(), inner.value().is_bool() && inner.value().get_bool()});
                }
            } else {
                keys.push_back({entry.key(), {}, entry.value().is_bool() && entry.value().get_bool()});
            }
        }
    }
    // A nested key on a value that is not an object reads as null, so such a record is still
    // sorted and raises no error.
    const auto read = [](const Object& record, const Key& key) {
        const Json& outer = ValueAt(record, key.outer);
        return key.inner.empty()   ? outer
               : outer.is_object() ? ValueAt(outer.get_object(), key.inner)
                                   : Json();
    };
    // Positions are sorted instead of the records, so each record moves once at the end. The
    // position also tells which of two records came first, which settles ties.
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t left, std::size_t right) {
        for (const Key& key : keys) {
            const std::partial_ordering comparison =
                Comparable(read(records[left], key)) <=> Comparable(read(records[right], key));
            // Values that are equal, or that have no order between them, leave the decision to the
            // next key.
            if (comparison < 0 || comparison > 0) {
                return (comparison < 0) == key.ascending;
            }
        }
        return left < right;
    });
    std::vector<Object> sorted;
    sorted.reserve(records.size());
    for (const std::size_t position : order) {
        sorted.push_back(std::move(records[position]));
    }
    records = std::move(sorted);
}

/// A query over full records whose answer keeps the fields that clients never select.
Array Answer(const Call& call, std::vector<Object> records, bool nestedDefinition) {
    Object body = call.body;
    // The sorts are dealt with here and then removed from the copy of the body, so that Query
    // keeps this order and does not have to read nested sort keys.
    SortNested(records, ArrayAt(body, "sorts"));
    body.erase("sorts");
    Query query(body);
    query.AlwaysSelect("num_entry_slots");
    if (!nestedDefinition) {
        query.AlwaysSelect("contest_milestones");
    }
    const std::vector<std::size_t> matches =
        query.Matches(records.size(),
                      [&](std::size_t row, std::string_view field) { return ValueAt(records[row], field); });
    Array answer;
    for (const std::size_t row : query.PageOf(matches)) {
        Object selected = query.Select(records[row]);
        // Selecting fields can narrow the embedded definition, so its milestones are put back from
        // the full record. When no fields were selected there is nothing to restore, and a
        // definition that was not selected stays out.
        if (nestedDefinition && selected.contains("contest_definition") && !query.selectedFields.empty()) {
            Object definition = ObjectAt(selected, "contest_definition");
            definition["contest_milestones"] =
                ObjectAt(records[row], "contest_definition").at("contest_milestones");
            selected["contest_definition"] = std::move(definition);
        }
        answer.push_back(std::move(selected));
    }
    return answer;
}

// Endpoints.

Json EligibleDefinitions(Call& call) {
    // Guests are refused at the listing already, with the same code that Join gives them.
    if (IsGuest(call)) {
        throw ApiError(ContestError::Unregistered, "Cannot enter contests with unregistered profile");
    }
    std::vector<Object> definitions;
    for (const ContestSpec& spec : ContestSpecs()) {
        definitions.push_back(DescribeDefinition(call, spec));
    }
    const Array found = Answer(call, definitions, false);
    // Entries are returned just for the contests that the query let through, so filters and pages
    // narrow both lists alike.
    QStringList ids;
    for (const Json& definition : found) {
        ids.append(TextAt(definition.get_object(), "id"));
    }
    Array instances;
    for (const Object& entry : DescribeOwnEntries(call)) {
        if (ids.contains(TextAt(entry, "contest_definition_id"))) {
            instances.push_back(entry);
        }
    }
    return Record({{"contest_definitions", found}, {"contest_instances", instances}});
}

Json FindEntries(Call& call) {
    return Record({{"contest_instances", Answer(call, DescribeOwnEntries(call), true)}});
}

/// Whether an entry has its prize or a milestone to claim, as its description says, without describing it
/// whole: home asks for the count at each launch, and the standings are wanted only for a finished contest.
bool HasSomethingToClaim(const Call& call, const ContestSpec& spec, const Object& entry) {
    const double total = ScoreLineup(call, GamesOf(call, spec), entry).total;
    if (ClaimableMilestones(spec, total, entry) > 0) {
        return true;
    }
    // The conditions run from cheap to costly, and the ranking comes last because it scores the
    // whole contest.
    return ContestStatus(call, spec) == "final" && !FlagAt(entry, "claimed") &&
           PrizeForPlace(spec, PlaceOf(Standings(call, spec), entry)).has_value();
}

// Two counts: own entries with something to claim, and contests that are new to the caller. An
// entry with a prize and three milestones open still adds 1.
Json Activity(Call& call) {
    int claimable = 0;
    QStringList joined;
    for (const Object& entry : OwnEntries(call)) {
        const ContestSpec& spec = *FindContestSpec(TextAt(entry, "contest_definition_id"));
        joined.append(spec.id);
        claimable += HasSomethingToClaim(call, spec, entry) ? 1 : 0;
    }
    int fresh = 0;
    for (const ContestSpec& spec : ContestSpecs()) {
        // A contest is new while it enrols, starts within a day and has not been joined. One that
        // starts 600 minutes after the anchor counts at once; one at 2880 minutes counts when 24
        // hours of the 48 have passed.
        const qint64 startsIn = call.Now().secsTo(ContestAnchor(call).addSecs(spec.startMinutes * 60));
        if (ContestStatus(call, spec) == "enrolling" && startsIn <= 24 * 3600 && !joined.contains(spec.id)) {
            ++fresh;
        }
    }
    return Record({{"claimable_count", claimable}, {"new_contests", fresh}});
}

// Counts entries whose prize is open. Unlike the count in Activity it leaves milestones aside, so
// the two numbers can differ.
Json ClaimableCount(Call& call) {
    int claimable = 0;
    for (const Object& entry : DescribeOwnEntries(call)) {
        claimable += FlagAt(entry, "claimable") ? 1 : 0;
    }
    return Record({{"count", claimable}});
}

// Writes a new entry without checking or charging; Join does both before it calls this, while the
// seed and the welcome cup enter directly. The extra fields are applied last and override the
// defaults, which is how the seed sets swaps and claims.
void Enter(Call& call, const QString& profileId, const ContestSpec& spec, Object lineup = Object(),
           std::initializer_list<Field> extra = {}) {
    Object entry = Record({{"id", EntryIdOf(profileId, spec.id)},
                           {"app", call.app},
                           {"profile_id", profileId},
                           {"contest_definition_id", spec.id},
                           {"current_lineup", Record({{"lineup", std::move(lineup)}})},
                           {"swap_count", 0},
                           {"claimed", false},
                           {"claim_history", Object()}});
    Update(entry, extra);
    call.Store(Entries).Put(std::move(entry));
}

Json Join(Call& call) {
    const QString contestId = RequiredText(call.body, "contest_definition_id");
    const ContestSpec* spec = FindContestSpec(contestId);
    if (!spec) {
        throw ApiError::NotFound(QString("There is no contest \"%1\"").arg(contestId));
    }
    if (IsGuest(call)) {
        throw ApiError(ContestError::Unregistered, "Cannot enter contests with unregistered profile");
    }
    // A contest that is already running can still be joined.
    if (!IsOpen(ContestStatus(call, *spec))) {
        throw ApiError(ContestError::Finished, "This contest is over");
    }
    if (call.Store(Entries).Find(EntryIdOf(call.profileId, contestId))) {
        throw ApiError(ContestError::AlreadyJoined, "You are already in this contest");
    }
    // The computed rivals take seats too. With a maximum of 100 and 99 rivals, the first real
    // entry gets in and the second is refused.
    if (spec->maxParticipants && spec->rivals + RealEntryCount(call, *spec) >= *spec->maxParticipants) {
        throw ApiError(ContestError::Full, "This contest is full");
    }
    const Object profile = Profiles(call).At(call.profileId);
    // Both currencies are checked before either is spent, so a contest that costs coins and gems
    // cannot take one and then fail on the other. The checks above come earlier for the same
    // reason: a refused entry costs nothing.
    if (IntAt(profile, "coins") < spec->coins || IntAt(profile, "gems") < spec->gems) {
        throw ApiError(ContestError::NotEnoughCurrency, "Not enough to pay the entry");
    }
    if (spec->coins > 0) {
        Spend(call, "coins", spec->coins);
    }
    if (spec->gems > 0) {
        Spend(call, "gems", spec->gems);
    }
    Enter(call, call.profileId, *spec);
    CountCampaignActivity(call, call.profileId, "contest", {contestId});
    return Record({{"contest_definitions", Array()}});
}

/// Card id to the slots it fills.
std::map<QString, QList<int>> CardSlots(const Object& lineup) {
    // Turns the nesting of player, card and slots into a flat map, and refuses another shape or a
    // slot outside 1 to 100. {"p1": {"definition_ids": {"c1": [1, 5]}}} becomes "c1" with slots 1
    // and 5. A card listed under two players gets the slots of both.
    std::map<QString, QList<int>> cards;
    for (const auto& player : lineup) {
        if (!player.value().is_object()) {
            throw ApiError::Invalid("A lineup maps players to their cards");
        }
        for (const auto& card : ObjectAt(player.value().get_object(), "definition_ids")) {
            if (!card.value().is_array()) {
                throw ApiError::Invalid("A card maps to its slots");
            }
            for (const Json& slot : card.value().get_array()) {
                cards[ToText(card.key())].append(WholeNumber(slot, "definition_ids", {1, MostSlots}));
            }
        }
    }
    return cards;
}

/// A lineup as it is kept: for each player, the texts that name it and its cards with whole slot numbers,
/// and nothing else that was sent.
Object ReadLineup(const Object& sent) {
    CardSlots(sent); // Refuses what is not a lineup.
    Object lineup;
    for (const auto& player : sent) {
        // The direct reads of objects and arrays in this loop rely on the check above having
        // passed.
        const Object& given = player.value().get_object();
        Object filled;
        for (const auto& card : ObjectAt(given, "definition_ids")) {
            Array numbers;
            for (const Json& slot : card.value().get_array()) {
                numbers.push_back(WholeNumber(slot, "definition_ids", {1, MostSlots}));
            }
            filled[card.key()] = std::move(numbers);
        }
        lineup[player.key()] = Record({{"name", TextAt(given, "name")},
                                       {"position", TextAt(given, "position")},
                                       {"definition_ids", std::move(filled)}});
    }
    return lineup;
}

Json UpdateLineup(Call& call) {
    const Object entry = call.Store(Entries).At(RequiredText(call.body, "contest_instance_id"));
    // The entry's owner is taken from the stored record, not from the request, so the id of
    // someone else's entry is refused here.
    call.RequireSelf(TextAt(entry, "profile_id"));
    const ContestSpec* spec = FindContestSpec(TextAt(entry, "contest_definition_id"));
    if (!spec) {
        throw ApiError::NotFound("There is no such contest");
    }
    const QString status = ContestStatus(call, *spec);
    if (!IsOpen(status)) {
        throw ApiError(ContestError::Finished, "This contest is over");
    }
    const Object lineup = ReadLineup(ObjectAt(call.body, "lineup"));
    // Both lineups are flattened to cards and slots, so the comparison below looks at cards and
    // does not care which player they were listed under.
    const auto fresh = CardSlots(lineup);
    const auto saved = CardSlots(ObjectAt(ObjectAt(entry, "current_lineup"), "lineup"));
    QList<int> taken;
    for (const auto& [cardId, slotList] : fresh) {
        const Card* card = call.Catalogue().cards.Find(cardId);
        for (const int slot : slotList) {
            // This is where the contest's own number of slots applies, after the wide bound of
            // MostSlots. The list of taken slots spans all cards, so one slot cannot hold two.
            if (slot < 1 || slot > spec->slotCount || taken.contains(slot)) {
                throw ApiError::Invalid(QString("Slot %1 cannot take a card").arg(slot));
            }
            taken.append(slot);
        }
        // One held copy is enough for all the slots that the card fills; how many those may be is
        // up to the instance limit below.
        if (!card || Holdings(call, call.profileId).Of(cardId).count < 1) {
            throw ApiError(ContestError::MissingCard, QString("You do not hold card \"%1\"").arg(cardId));
        }
        if (spec->instanceLimit && slotList.size() > *spec->instanceLimit) {
            throw ApiError(
                ContestError::TooManyCopies,
                QString("Card \"%1\" may fill %2 slots at most").arg(cardId).arg(*spec->instanceLimit));
        }
        if (spec->maxBoost && card->boost > *spec->maxBoost) {
            throw ApiError(ContestError::BoostTooHigh,
                           QString("Card \"%1\" has too high a boost").arg(cardId));
        }
    }
    int swaps = IntAt(entry, "swap_count");
    const bool started = HasStarted(status);
    // With no swaps allowed, a filled lineup is locked at the start. One that is still empty may
    // be filled once, so someone who joins late can take part.
    if (spec->maxSwaps && *spec->maxSwaps == 0 && started && !saved.empty()) {
        throw ApiError(ContestError::NoSwapsLeft, "This lineup is locked since the contest began");
    }
    if (started && spec->maxSwaps && *spec->maxSwaps > 0) {
        // Each placement of a card beyond the times the saved lineup held it is one swap.
        int cost = 0;
        // With card A saved in slot 1 and B in slot 2, sending A in 1 and 3 and C in 2 costs two
        // swaps: one more A and one C. Moving a card to another slot or removing it is free, since
        // just the number of placements is compared. Filling an empty lineup after the start
        // counts in full.
        for (const auto& [cardId, slotList] : fresh) {
            const auto before = saved.find(cardId);
            cost +=
                std::max<qsizetype>(0, slotList.size() - (before == saved.end() ? 0 : before->second.size()));
        }
        if (swaps + cost > *spec->maxSwaps) {
            throw ApiError(ContestError::NoSwapsLeft,
                           QString("Only %1 swaps are left").arg(*spec->maxSwaps - swaps));
        }
        swaps += cost;
    }
    // Lineup and swap count are changed together, so that the count belongs to the lineup it was
    // paid for.
    call.Store(Entries).Change(TextAt(entry, "id"),
                               {{"current_lineup", Record({{"lineup", lineup}})}, {"swap_count", swaps}});
    return Record({{"contest_instance_id", entry.at("id")}, {"lineup", lineup}});
}

/// A card that has left its holder leaves the lineups of the holder's open contests too.
void TakeOutOfLineups(const Call& call, const QString& profileId, const QString& cardId) {
    for (const Object& entry : call.Store(Entries).OwnedBy(profileId)) {
        const ContestSpec* spec = FindContestSpec(TextAt(entry, "contest_definition_id"));
        // Lineups of finished contests stay as they are, because ScoreLineup goes on scoring them
        // without asking what is held.
        if (!spec || !IsOpen(ContestStatus(call, *spec))) {
            continue;
        }
        Object lineup = ObjectAt(ObjectAt(entry, "current_lineup"), "lineup");
        bool changed = false;
        for (auto player = lineup.begin(); player != lineup.end();) {
            Json* cards = player->value().is_object()
                              ? player->value().get_object().if_contains("definition_ids")
                              : nullptr;
            // The key is erased within the lineup itself, through a pointer to the player's cards.
            // The result tells whether this player had the card, so players who did not have it
            // are left alone even when their list is empty.
            const bool taken =
                cards && cards->is_object() && cards->get_object().erase(cardId.toStdString()) > 0;
            changed = changed || taken;
            // A player left without cards leaves the lineup.
            player = taken && cards->get_object().empty() ? lineup.erase(player) : std::next(player);
        }
        // Entries that did not have the card are not written again. The swap count stays the same,
        // so losing a card does not cost a swap.
        if (changed) {
            call.Store(Entries).Change(TextAt(entry, "id"),
                                       {{"current_lineup", Record({{"lineup", lineup}})}});
        }
    }
}

Json ClaimPrize(Call& call) {
    const Object entry = call.Store(Entries).At(RequiredText(call.body, "id"));
    call.RequireSelf(TextAt(entry, "profile_id"));
    const ContestSpec* spec = FindContestSpec(TextAt(entry, "contest_definition_id"));
    if (!spec) {
        throw ApiError::NotFound("There is no such contest");
    }
    // The order of the checks decides which error is given: a claimed prize is reported first,
    // then points that are still being counted, then a contest that is not final for another
    // reason.
    if (FlagAt(entry, "claimed")) {
        throw ApiError(ContestError::Claimed, "This prize has been claimed");
    }
    const QString status = ContestStatus(call, *spec);
    if (status == "scoring" || status == "ranking") {
        throw ApiError(ContestError::NotScored, "The points are still being counted");
    }
    if (status != "final") {
        throw ApiError(ContestError::NotFinished, "This contest has not finished");
    }
    const EntryView view = ViewOf(call, *spec, entry, Standings(call, *spec));
    if (!view.prize) {
        throw ApiError(ContestError::NotClaimable, "This place wins no prize");
    }
    // The entry is marked before the prize is granted, so another request for the same entry meets
    // the check above.
    call.Store(Entries).Change(TextAt(entry, "id"), {{"claimed", true}});
    return Record({{"redemption_response", Grant(call, call.profileId, *view.prize)}});
}

Json ClaimMilestone(Call& call) {
    const Object entry = call.Store(Entries).At(RequiredText(call.body, "contest_instance_id"));
    call.RequireSelf(TextAt(entry, "profile_id"));
    const ContestSpec* spec = FindContestSpec(TextAt(entry, "contest_definition_id"));
    const QString milestoneId = RequiredText(call.body, "contest_milestone_id");
    int index = -1;
    // Without a spec the loop does not run and the index stays at -1, so an unknown contest and an
    // unknown milestone both end in the same error.
    for (int position = 0; spec && position < static_cast<int>(spec->milestones.size()); ++position) {
        if (MilestoneId(*spec, position) == milestoneId) {
            index = position;
        }
    }
    if (index < 0) {
        throw ApiError::NotFound(QString("There is no milestone \"%1\"").arg(milestoneId));
    }
    Object history = ObjectAt(entry, "claim_history");
    if (history.contains(milestoneId.toStdString())) {
        throw ApiError(ContestError::MilestoneClaimed, "This milestone has been claimed");
    }
    // No status is asked for here: a milestone can be claimed while the contest runs, as soon as
    // the score reaches it.
    const EntryView view = ViewOf(call, *spec, entry, Standings(call, *spec));
    if (view.total < spec->milestones[index]) {
        throw ApiError(ContestError::NotEnoughScore, "Not enough points for this milestone yet");
    }
    // Has to match the reward that Milestones offers; the third milestone, index 2, gives 75
    // coins.
    const Object reward = Record({{"coins", 25 * (index + 1)}});
    // The history is keyed by milestone and keeps what was paid. Adding to the copy that was read
    // preserves the earlier claims when the field is written back.
    history[milestoneId.toStdString()] = Record({{"redeemable", reward}});
    call.Store(Entries).Change(TextAt(entry, "id"), {{"claim_history", history}});
    return Record({{"redemption_response", Grant(call, call.profileId, reward)}});
}

std::vector<GameState> AllGames(const Call& call) {
    std::vector<GameState> games;
    for (const ContestSpec& spec : ContestSpecs()) {
        for (GameState& game : GamesOf(call, spec)) {
            games.push_back(std::move(game));
        }
    }
    return games;
}

Json FindGames(Call& call) {
    std::vector<Object> games;
    for (const GameState& game : AllGames(call)) {
        games.push_back(DescribeGame(game, call.Catalogue()));
    }
    return Record({{"games", Query(call.body).Run(games).records}});
}

Json FindGameStats(Call& call) {
    std::vector<Object> stats;
    for (const GameState& game : AllGames(call)) {
        // Statistics are found by the external key, so a game without one is left out.
        if (game.externalKey.isEmpty()) {
            continue;
        }
        Object stat = Record({{"external_game_key", game.externalKey}, {"status", game.status}});
        // The scores are absent, rather than 0, until the game is under way.
        if (game.status == "in_progress" || game.status == "finished") {
            Update(stat, {{"home_score", game.homeScore}, {"away_score", game.awayScore}});
        }
        stats.push_back(std::move(stat));
    }
    return Record({{"game_stats", Query(call.body).Run(stats).records}});
}

Json FindRubric(Call& call) {
    const QStringList ids = TextsAt(ObjectAt(call.body, "filter_fields"), "id");
    if (!ids.contains(RubricId)) {
        throw ApiError::NotFound("There is no such scoring rubric");
    }
    Object rubric;
    for (const Designation& designation : call.Catalogue().designations) {
        Object points;
        // The table is filled from RubricPoints, which ScoreLineup uses too, so the points shown
        // are the points earned. A new type of play has to be added to this list to appear in the
        // rubric.
        for (const char* event : {"goal", "assist", "shot", "save", "clean_sheet", "own_goal"}) {
            points[event] = RubricPoints(designation.id, event);
        }
        rubric[designation.id.toStdString()] = std::move(points);
    }
    return Record({{"scoring_rubric", Record({{"id", RubricId}, {"rubric", rubric}})}});
}

// Describes one line of the leaderboard. The map is shared by the lines of one page and remembers
// profiles that were not found as empty objects, so neither kind is looked up twice. A line whose
// profile is missing has no "profile" key.
Object LeaderboardRow(Call& call, const Standing& standing, QHash<QString, Object>& profiles) {
    if (!profiles.contains(standing.profileId)) {
        Object profile;
        if (const auto stored = Profiles(call).Find(standing.profileId)) {
            const auto account = Accounts(call).Find(TextAt(*stored, "user_id"));
            profile = Record(
                {{"user", Record({{"user_name", account ? TextAt(*account, "user_name") : QString()}})},
                 {"customization_instance", Profiles(call).CustomizationOf(standing.profileId)}});
        }
        profiles.insert(standing.profileId, profile);
    }
    Object row = Record({{"rank", standing.place},
                         {"rank_order", standing.place},
                         {"profile_id", standing.profileId},
                         {"score", standing.total}});
    if (!profiles.value(standing.profileId).empty()) {
        row["profile"] = profiles.value(standing.profileId);
    }
    return row;
}

Json ContestLeaderboard(Call& call, bool jump) {
    const Object& filter = ObjectAt(call.body, "filter_fields");
    const ContestSpec* spec = FindContestSpec(TextAt(filter, "source"));
    // The subtype names the season: for season 2026 it has to be "regular_2026". Asking for
    // another season of a known contest is refused like an unknown one.
    if (!spec || TextAt(filter, "subtype") != QString("%1_%2").arg(SeasonType).arg(spec->season)) {
        throw ApiError::NotFound("There is no such leaderboard");
    }
    std::vector<Standing> standings = Standings(call, *spec);
    if (TextAt(call.body, "filter_type") == "following") {
        const QStringList followed = Relations(call).From(call.profileId, Relation::Follows);
        // The caller stays in the list beside those followed. Places were given before this
        // filter, so they remain the places in the whole contest and may skip numbers.
        std::erase_if(standings, [&](const Standing& standing) {
            return standing.profileId != call.profileId && !followed.contains(standing.profileId);
        });
    }
    // The standings tab asks 250 a page.
    const int pageSize = std::clamp(IntAt(call.body, "page_count", 50), 1, 250);
    int page = std::max(1, IntAt(call.body, "page", 1));
    if (jump) {
        const QString profileId = RequiredText(call.body, "jump_to_profile_id");
        // The search runs over the filtered list, so in the "following" view a collector who is
        // not followed is not found.
        const auto found = std::ranges::find(standings, profileId, &Standing::profileId);
        if (found == standings.end()) {
            throw ApiError::NotFound("That collector is not in this contest");
        }
        // Position 120, counted from 0, with 50 a page lies on page 120 / 50 + 1 = 3, which starts
        // at position 100. The page that was asked for is replaced.
        page = static_cast<int>(found - standings.begin()) / pageSize + 1;
    }
    Array entries;
    QHash<QString, Object> profiles;
    // The conversion comes before the multiplication, so a very high page number does not overflow
    // an int. A page past the end gives no entries but still the total count.
    const std::size_t first = std::size_t(page - 1) * pageSize;
    for (std::size_t index = first; index < standings.size() && index < first + pageSize; ++index) {
        entries.push_back(LeaderboardRow(call, standings[index], profiles));
    }
    return Record({{"leaderboard", Record({{"entries", entries},
                                           {"page", page},
                                           {"total_count", static_cast<int>(standings.size())}})}});
}

Json JumpToEntry(Call& call) {
    return ContestLeaderboard(call, true);
}

// Contest starts are counted in minutes from the anchor, so this one write moves the start of all
// the contests together.
Json ReAnchor(Call& call) {
    if (TextAt(call.body, "anchor") != "now") {
        throw ApiError::Invalid("\"anchor\" takes \"now\"");
    }
    SetContestAnchor(call, call.Now());
    return Record({{"anchor", call.Now()}});
}

// Seeds.

/// Cards of the collector whose players play in the contest, a fitting one for each slot.
Object PickLineup(Call& call, const QString& profileId, const ContestSpec& spec, int filled) {
    const Catalogue& catalogue = call.Catalogue();
    QStringList teams;
    for (const GameState& game : GamesOf(call, spec)) {
        teams << game.homeTeamId << game.awayTeamId;
    }
    const Holdings::ByCard held = Holdings(call, profileId).All();
    Object lineup;
    QStringList used;
    for (int number = 1; number <= std::min(filled, spec.slotCount); ++number) {
        const QStringList positions = SlotPositions(number, spec.slotCount);
        // The first card in the catalogue's order that fits takes the slot, and a slot that
        // nothing fits stays empty. Each player is used once, which also matters for the result:
        // the lineup is keyed by player, and a second card would overwrite the first.
        for (const Card& card : catalogue.cards) {
            if (card.isScoring && held.value(card.id).count > 0 && teams.contains(card.teamId) &&
                positions.contains(card.designationId) && !used.contains(card.playerId) &&
                (!spec.maxBoost || card.boost <= *spec.maxBoost)) {
                used.append(card.playerId);
                const Player* player = catalogue.players.Find(card.playerId);
                lineup[card.playerId.toStdString()] =
                    Record({{"name", player ? player->firstName + ' ' + player->lastName : card.primaryName},
                            {"position", card.designationId},
                            {"definition_ids", Record({{card.id.toStdString(), Array{number}}})}});
                break;
            }
        }
    }
    return lineup;
}

void AddContenders(Call& call) {
    for (int index = 0; index < ContenderCount; ++index) {
        const QString profileId = ContenderId(call, index);
        // Contenders that exist are skipped, so seeding again adds just those that are missing and
        // leaves the others unchanged.
        if (Profiles(call).Find(profileId)) {
            continue;
        }
        const QString accountId = profileId;
        Object account = Record({{"id", accountId}, {"auth_type", AuthType::Own}, {"verified", true}});
        // The names repeat from app to app, so all but one app add their own id to tell them
        // apart.
        Accounts::SetName(account, ContenderName(index, call.Catalogue().brand.sport) +
                                       (call.app == "zezezuve" ? QString() : '_' + call.app));
        Accounts(call).Put(std::move(account));
        Profiles(call).Put(Record({{"id", profileId},
                                   {"app", call.app},
                                   {"user_id", accountId},
                                   {"coins", 0},
                                   {"gems", 0},
                                   {"online_status_preference", "normal"}}));
        const auto& avatars = call.Catalogue().avatars;
        // Avatars are handed out in turn, starting over at the end of the catalogue's list. With
        // no avatars the field is empty, and the test comes first because the remainder would
        // otherwise divide by zero.
        call.Store("customization_instances")
            .Put(Record({{"id", profileId},
                         {"profile_id", profileId},
                         {"avatar", avatars.size() == 0 ? QString() : avatars[index % avatars.size()].id},
                         {"avatar_unlocked", Array()},
                         {"user_title1_unlocked", Array()},
                         {"user_title2_unlocked", Array()}}));
    }
}

void SeedContests(Call& call) {
    // The clock is set first because the statuses read below depend on it. An anchor that exists
    // is kept, so seeding again does not move the contests.
    if (!call.Store("contest_clock").Find("anchor")) {
        SetContestAnchor(call, call.Now());
    }
    AddContenders(call);
    const QString demo = DemoProfileId(call);
    struct Joined {
        const char* id;
        int swapCount = 0;
        bool claimed = false;
    };
    // Each id must have a spec, since the loop uses the result of FindContestSpec directly. Fields
    // left out mean no swaps and nothing claimed.
    const Joined joined[] = {
        {"welcome-cup"},
        {"quick-kick"},
        {"twelve-a-side"},
        {"weekend-league", 1},
        {"sunday-kickabout"},
        {"cup-replay"},
        {"autumn-open"},
        {"harvest-shield", 0, true},
        {"summer-sprint"},
        {"spring-trophy", 0, true},
        {"season-finale", 0, true},
        {"october-derby"},
        {"winter-classic"},
    };
    for (const Joined& contest : joined) {
        const ContestSpec& spec = *FindContestSpec(contest.id);
        const bool started = HasStarted(ContestStatus(call, spec)) || spec.startMinutes < 0;
        // The welcome cup starts with two slots filled, a contest that has begun with a full
        // lineup, and one yet to come with an empty one. PickLineup chooses among cards already
        // held, so the demo collector needs its cards before this seed runs.
        const int filled = QString(contest.id) == "welcome-cup" ? 2 : started ? spec.slotCount : 0;
        Enter(call, demo, spec, PickLineup(call, demo, spec, filled),
              {{"swap_count", contest.swapCount}, {"claimed", contest.claimed}});
    }
}

void EnterWelcomeCup(Call& call, const QString& profileId) {
    // The check keeps an existing entry, with its lineup and claims, from being replaced by an
    // empty one. This way in does not pass through Join, so it neither charges nor asks whether
    // the profile is a guest.
    if (!call.Store(Entries).Find(EntryIdOf(profileId, "welcome-cup"))) {
        Enter(call, profileId, *FindContestSpec("welcome-cup"));
    }
}

// Connects the handlers to their routes; both ways of finding entries share one handler. The last
// two lines are called by events instead of requests: a new profile is entered in the welcome cup,
// and Holdings::Remove announces the last copy that leads to TakeOutOfLineups.
const Service contests([](Api& api) {
    api.Post("contests://contest_definitions/eligible", EligibleDefinitions);
    api.Get("contests://contest_definitions/activity", Activity);
    api.Post("contests://contest_instances/find", FindEntries);
    api.Post("contests://contest_instances/find_instances", FindEntries);
    api.Post("contests://contest_instances/join", Join);
    api.Post("contests://contest_instances/update_lineup", UpdateLineup);
    api.Post("contests://contest_instances/claim", ClaimPrize);
    api.Get("contests://contest_instances/claimable_count", ClaimableCount);
    api.Post("contests://contest_milestone_instances/claim", ClaimMilestone);
    api.Post("contests://games/find", FindGames);
    api.Post("contests://scoring_rubrics/find_one", FindRubric);
    api.Post("statistics://game_stats/find", FindGameStats);
    api.Post("leaderboards://leaderboard_entries/jump_to", JumpToEntry);
    api.Post("control://contests", ReAnchor);
    api.Seed("contests", SeedContests);
    api.OnNewProfile(EnterWelcomeCup);
    api.OnLastCopyGone(TakeOutOfLineups);
});

} // namespace

// The plain page, as opposed to the jump, which has its own route above. It lies outside the
// unnamed namespace so that other services can call it.
Json ContestLeaderboardPage(Call& call) {
    return ContestLeaderboard(call, false);
}

} // namespace Vexlin::Sandbox
