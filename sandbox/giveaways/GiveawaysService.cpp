/*
 * Offers bonuses and pays them out once. Two stores work together: definitions, seeded for each
 * app, say what a bonus holds, and instances tie a profile to a definition by its id. Registration
 * writes an instance, FindAll lists the caller's instances with their definitions filled in, and
 * Claim deletes the instance and grants what the definition holds.
 */
#include "sandbox/catalogue/Catalogue.h"
#include "sandbox/frame/Api.h"
#include "sandbox/rewards/Rewards.h"

namespace Vexlin::Sandbox {
namespace {

constexpr auto Definitions = "bonus_definitions";
constexpr auto Instances = "bonus_instances";

// The seed stores the definition under this id and registration refers to it by the same id, so
// both must go through here.
QString LoginBonusId(const Call& call) {
    return "bonus-login-" + call.app;
}

/// The sign-up bonus, 500 coins and a first pack, and a bonus for bringing a friend, which the app leaves to
/// other ways of claiming.
void SeedBonusDefinitions(Call& call) {
    // The first pack in catalogue order is given, so the catalogue must hold at least one.
    const QString firstPack = call.Catalogue().packs.begin()->id;
    call.Store(Definitions)
        .Put(Record(
            {{"id", LoginBonusId(call)},
             {"app", call.app},
             {"type", "login"},
             {"status", "active"},
             {"internal_tag", "signup"},
             {"redeemable", Record({{"coins", 500}, {"packs", Record({{firstPack.toStdString(), 1}})}})}}));
    call.Store(Definitions)
        .Put(Record({{"id", "bonus-referral-" + call.app},
                     {"app", call.app},
                     {"type", "referral"},
                     {"status", "active"},
                     {"internal_tag", "referral"},
                     {"redeemable", Record({{"coins", 250}})}}));
}

/// Every account that registers, a converted guest too, finds its sign-up bonus waiting.
void OfferSignupBonus(Call& call, const QString& profileId) {
    // No id is set here although Claim looks instances up by one, so this relies on the store to
    // assign it.
    call.Store(Instances).Put(
        Record({{"app", call.app}, {"profile_id", profileId}, {"bonus_definition_id", LoginBonusId(call)}}));
}

// An instance whose definition is not found is returned as it is, without the "bonus_definition"
// field.
Object Describe(const Call& call, Object instance) {
    if (const auto definition = call.Store(Definitions).Find(TextAt(instance, "bonus_definition_id"))) {
        instance["bonus_definition"] = *definition;
    }
    return instance;
}

Json FindAll(Call& call) {
    Array bonuses;
    for (Object& instance : call.Store(Instances).OwnedBy(call.profileId)) {
        if (TextAt(instance, "app") == call.app) {
            bonuses.push_back(Describe(call, std::move(instance)));
        }
    }
    return Record({{"bonus_instances", bonuses}});
}

/// A claimed bonus is gone, so a second claim finds nothing.
Json Claim(Call& call) {
    const Object instance = call.Store(Instances).At(RequiredText(call.body, "bonus_instance_id"));
    // The instance is looked up by an id from the body, so its owner is checked before anything is
    // removed or granted.
    call.RequireSelf(TextAt(instance, "profile_id"));
    // The definition is read before the instance is removed, so a failed lookup leaves the bonus
    // in place. The removal comes before the grant, so the same instance cannot be found again
    // once its reward is paid.
    const Object definition = call.Store(Definitions).At(TextAt(instance, "bonus_definition_id"));
    call.Store(Instances).Remove(TextAt(instance, "id"));
    return Record({{"redemption_response", Grant(call, call.profileId, ObjectAt(definition, "redeemable"))}});
}

const Service giveaways([](Api& api) {
    api.Seed(Definitions, SeedBonusDefinitions, SeedStage::Definitions);
    api.OnRegistration(OfferSignupBonus);
    api.Post("giveaways://giveaways/find_all", FindAll);
    api.Post("giveaways://bonus_instances/claim", Claim);
});

} // namespace
} // namespace Vexlin::Sandbox
