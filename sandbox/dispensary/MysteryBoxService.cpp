/*
 * Gives each collector a box of coins and a pack that can be claimed again after a fixed interval,
 * and tells what its cards may be. BoxOf keeps one record per edition and profile, whose
 * next_claimable_time Info reports and Claim tests and moves on. Details reads only the catalogue
 * and the caller's holdings and leaves that record alone.
 */
#include "sandbox/campaigns/CampaignActivity.h"
#include "sandbox/collectibles/Holdings.h"
#include "sandbox/frame/Api.h"
#include "sandbox/rewards/Rewards.h"

namespace Vexlin::Sandbox {
namespace {

/// A box may be claimed again this long after the last one.
constexpr qint64 BoxIntervalSeconds = 24 * 60 * 60;
constexpr int NotClaimableYet = 13400;
constexpr int SetsInABox = 3;
constexpr auto BoxPack = "pack-premier";

/// The caller's box record: when the next box can be claimed. A new collector can claim one at once.
Object BoxOf(Call& call) {
    Collection boxes = call.Store("mystery_box_instances");
    const QString id = call.app + '/' + call.profileId;
    // The record is made on first use, by Info or by Claim, so Claim has one to change even for a
    // caller who never asked for the time.
    if (const std::optional<Object> box = boxes.Find(id)) {
        return *box;
    }
    return boxes.Put(
        Record({{"id", id}, {"profile_id", call.profileId}, {"next_claimable_time", call.Now()}}));
}

Json Info(Call& call) {
    return Record({{"next_claimable_time", ValueAt(BoxOf(call), "next_claimable_time")}});
}

Json Claim(Call& call) {
    const Object box = BoxOf(call);
    const QDateTime next = QDateTime::fromString(TextAt(box, "next_claimable_time"), Qt::ISODateWithMs);
    // A box can be claimed from the exact moment it is due. A stored time that cannot be parsed
    // does not hold the claim back.
    if (next.isValid() && next > call.Now()) {
        throw ApiError(NotClaimableYet, "The next mystery box is not ready yet");
    }
    // Counted from this claim, not from when the box fell due: one due at 9:00 and claimed at
    // 15:00 makes the next due at 15:00 the day after.
    const QDateTime following = call.Now().addSecs(BoxIntervalSeconds);
    call.Store("mystery_box_instances").Change(TextAt(box, "id"), {{"next_claimable_time", following}});
    const Object granted =
        Grant(call, call.profileId, Record({{"coins", 250}, {"packs", Record({{BoxPack, 1}})}}));
    CountCampaignActivity(call, call.profileId, "mystery_box");
    return Record(
        {{"container_type", "Pack"}, {"next_claimable_time", following}, {"redemption_response", granted}});
}

/// The sets the box's pack draws from, each with every wave and variant and the caller's progress in it.
Json Details(Call& call) {
    const Catalogue& catalogue = call.Catalogue();
    const Holdings holdings(call, call.profileId);
    Array summaries;
    for (const CardSet& set : catalogue.sets) {
        // Takes the first three released sets in catalogue order: if the second of five is coming
        // soon, the first, third and fourth are shown.
        if (set.comingSoon || static_cast<int>(summaries.size()) == SetsInABox) {
            continue;
        }
        Array waves;
        for (const Wave& wave : set.waves) {
            Array variants;
            for (const Variant& variant : wave.variants) {
                int owned = 0;
                for (const QString& cardId : variant.cardIds) {
                    // Counts each card once however many copies are held, so the figure cannot
                    // exceed max_card_count.
                    owned += holdings.Of(cardId).count > 0 ? 1 : 0;
                }
                variants.push_back(Record({{"variant_id", variant.id},
                                           {"variant_name", variant.name},
                                           {"max_card_count", static_cast<int>(variant.cardIds.size())},
                                           {"owned_collectibles", owned}}));
            }
            waves.push_back(Record({{"wave_id", wave.id}, {"wave_name", wave.name}, {"variants", variants}}));
        }
        summaries.push_back(Record({{"set_id", set.id},
                                    {"set_name", set.name},
                                    {"set_image", set.id},
                                    {"set_description", set.description},
                                    {"waves", waves}}));
    }
    return Record({{"id", "mystery-box-daily"},
                   {"description", "A free pack and coins, once a day. Its cards come from these sets."},
                   {"summaries", summaries}});
}

// None of the three handlers reads a request body; the profile and edition in the call decide the
// answer.
const Service mysteryBox([](Api& api) {
    api.Get("dispensary://mystery_box_instances/info", Info);
    api.Get("dispensary://mystery_box_instances/claim", Claim);
    api.Get("dispensary://mystery_box_definitions/get_details", Details);
});

} // namespace
} // namespace Vexlin::Sandbox
