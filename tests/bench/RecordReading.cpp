/*
 * Times three ways of reading the same JSON answer of cards: into typed records, with Boost.JSON's
 * parser alone, and through a `Records::JsonTape`. `Measure` has the answer built in memory once,
 * from templates filled in per card, and reads it once untimed to prove that it gives the expected
 * cards. Then it hands the three readings to `MedianSeconds`, which runs them in turn and gives
 * back one median each, in the order they were passed. A shared counter of successful readings
 * decides at the end whether the times are returned or an exception is thrown.
 */
#include "tests/bench/RecordReading.h"

#include "cards/collectibles/BinderRequests.h"
#include "core/network/records/Response.h"
#include "engine/records/Json.h"

#include <boost/json/parse.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

namespace Vexlin::Bench {
namespace {

constexpr int CardCount = 150;
// Odd, so that the sorted times have a true middle: of 41, index 20 has 20 on either side.
constexpr int Repeats = 41;

/// One card as the binder's find returns it, with its options, layers, set and a week of games.
QString CardJson(int index) {
    // `arg` replaces every place of the lowest-numbered marker at once, so a single index fills
    // all the `%1`. It goes in without padding because it also stands as a bare number, where JSON
    // allows no leading zero: card 12 gives `"checklist_num":12`.
    static const QString card =
        R"({"id":"cd-%1","mongo_id":"64f%1","internal_name":"ZZ-2026-%1",)"
        R"("primary_name":"Player Number %1","secondary_name":"Riverside Falcons","year":2026,)"
        R"("image":"https://art.vexlin.test/cards/%1.png","video":"","publish_status":"published",)"
        R"("availability":"for_sale","limited_count":500,"printed_count":%1,"active_count":120,)"
        R"("burned_count":3,"collectible_type":"card","calculated_untradability":false,)"
        R"("calculated_boost":1.25,"owned_count":2,"my_owned_count":2,"locked":false,"favorited":true,)"
        R"("wishlisted":false,"tradelisted":false,"flagged":false,"min_req":0,)"
        R"("search_fields":["player number %1","riverside falcons","2026"],"ui_template_id":"7",)"
        R"("mesh_template_id":"3","checklist_num":%1,"affiliation_id":"af-12","designation_id":"de-4",)"
        R"("parallel_id":"pa-2","celebration_effects":["confetti","glow"],"primary_template_id":"tp-1",)"
        R"("secondary_template_id":"tp-2",)"
        R"("options":{"id":"op-%1","identifier":"base","external_key":"ext-%1",)"
        R"("details":{"id":"dt-%1","english":"A steady hand in the final minutes.","german":"","spanish":"",)"
        R"("video_title":"","video_desc":"","weight_class":""},)"
        R"("customizations":[{"customization_name":"frame","customization_value":"gold"}],)"
        R"("is_award":false,"meldable":true,"hide_count":false,"inverse_name":false,)"
        R"("vfx_channels":[{"channel":1,"vfx_data":[{"id":"foil","mask":{"primary":"mask-%1.png",)"
        R"("primary_t":"mask-%1-t.png"},"options":{"speed":0.5,"tint":"#FFD700FF"}}]}],)"
        R"("layers":{"base":{"depth":0,"layer_definition_id":"ld-1","level":1,"rarity":2},)"
        R"("shine":{"depth":1,"layer_definition_id":"ld-7","level":null,"rarity":4}}},)"
        R"("set_meta":{"set_name":"First Light","set_id":"set-3","wave_name":"Wave 2","wave_id":"wv-2",)"
        R"("variant_name":"Gold","variant_id":"va-9"},)"
        R"("scores":{"id":"sc-%1","is_scoring":true,"playing_now":false,"boost":1.1,"boost_bonus":null,)"
        R"("boost_bonus_start":"","boost_bonus_end":"","heat_index_tier":"hot","points":412,)"
        R"("avg_game_points":13.5,"ranking":18,"avg_game_ranking":22,"games":[%2]},)"
        R"("upgrade_association":{"set_id":"set-3","variant_id":"va-9","token_burn_value":5,)"
        R"("token_upgrade_cost":20,"level":2,"is_final":false,"trait_streak":false,)"
        R"("layer_combination":["base","shine"]}})";
    static const QString game =
        R"({"game_key":"g-%1","game_at":"2026-11-0%1T19:30:00Z","status":"final",)"
        R"("home":"Riverside Falcons","home_score":3,"away":"Harbour Owls","away_score":2,"game_points":14.5,)"
        R"("stats":{"attack":{"shots":4,"goals":1},"defence":null}})";
    QStringList games;
    // The template writes a 0 before the day, so the dates hold only for days of one digit: day 7
    // gives 2026-11-07.
    for (int day = 1; day <= 7; ++day) {
        games.append(game.arg(day));
    }
    // The index has to go in first: it uses up `%1` and leaves `%2` as the lowest marker for the
    // games. The other way round, the games would land in every `%1`.
    return card.arg(index).arg(games.join(','));
}

QByteArray AnswerJson() {
    QStringList cards;
    for (int index = 0; index < CardCount; ++index) {
        cards.append(CardJson(index));
    }
    // The total is a fixed number and need not match the list, which holds `CardCount` cards, as a
    // page of a longer result would.
    return (R"({"status":200,"error":null,"data":{"collectible_definitions":[)" + cards.join(',') +
            R"(],"total_count":1200}})")
        .toUtf8();
}

/// The median time of each of `works`, which must leave a result for `keep` so that nothing is optimised
/// away. They take turns, so that a machine busy with other work slows each of them alike.
template <class... Works>
std::array<double, sizeof...(Works)> MedianSeconds(Works... works) {
    std::array<std::vector<double>, sizeof...(Works)> times;
    for (int repeat = 0; repeat < Repeats; ++repeat) {
        // Starts again at 0 in each round. The fold below runs the works from left to right, so
        // `turn` is the place of the work being timed and its time lands in that work's own list.
        std::size_t turn = 0;
        const auto time = [&](auto& work) {
            const auto start = std::chrono::steady_clock::now();
            work();
            // The clock is read before `push_back` runs, so a list that has to grow adds nothing
            // to the time. What a work frees on its way out is included.
            times[turn++].push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        };
        (time(works), ...);
    }
    std::array<double, sizeof...(Works)> medians{};
    for (std::size_t work = 0; work < times.size(); ++work) {
        std::ranges::sort(times[work]);
        medians[work] = times[work][times[work].size() / 2];
    }
    return medians;
}

} // namespace

RecordReading RecordReading::Measure() {
    using Answer = Response<Collectibles::CollectibleBinderData>;
    const QByteArray json = AnswerJson();
    // The timed reading into records checks only for a pointer that is not null, so the contents
    // are checked here, outside the times: an answer read without its cards would otherwise be
    // timed as if it were whole.
    const auto answer = FromJson<std::shared_ptr<Answer>>(json);
    if (!answer->Data || !answer->Data->Collectibles || answer->Data->Collectibles->size() != CardCount) {
        throw std::runtime_error("The benchmark's answer of cards did not read as cards.");
    }
    std::size_t kept = 0;
    RecordReading reading;
    // The names take the medians by position, so they must stay in the order of the lambdas.
    const auto [intoRecords, parsingAlone, parsingFlat] = MedianSeconds(
        [&] { kept += FromJson<std::shared_ptr<Answer>>(json) != nullptr; },
        [&] {
            kept +=
                boost::json::parse(std::string_view(json.constData(), std::size_t(json.size()))).is_object();
        },
        [&] {
            kept += Records::JsonTape(json).At(Records::JsonTape::Root).kind == Records::JsonTape::Kind::Map;
        });
    reading.intoRecords = intoRecords;
    reading.parsingAlone = parsingAlone;
    reading.parsingFlat = parsingFlat;
    // Each work adds 1 per successful run, so three works of 41 rounds must give 123; a lower
    // count means that some reading came out wrong and its time says nothing.
    if (kept != 3 * Repeats) {
        throw std::runtime_error("A reading of the benchmark's answer failed.");
    }
    return reading;
}

} // namespace Vexlin::Bench
