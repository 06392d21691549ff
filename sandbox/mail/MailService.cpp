/*
 * Delivers in-app mail and the rewards some of it carries. Definitions hold the shared text and
 * reward, while each instance holds one profile's status and points to its definition by id;
 * Describe joins the two for the answers. New profiles get a welcome through a hook, and the demo
 * collector gets a fuller box from a seed. Open, Remove and Claim all go through Mine, which
 * checks ownership and refuses claimed mail, so a mail moves from sent to opened to claimed, or
 * straight to claimed, unless it is removed.
 */
#include "sandbox/frame/Api.h"
#include "sandbox/rewards/Rewards.h"
#include "sandbox/users/Collectors.h"

namespace Vexlin::Sandbox {
namespace {

constexpr auto Opened = "opened";
// The stored word for unread mail is "sent"; CountAvailable relies on it being neither of the
// other two.
constexpr auto Unread = "sent";
constexpr auto Claimed = "claimed";

// These ids are the link between the seeded definitions and the mails that Send writes, so a
// change here leaves mails already stored pointing at the old id.
constexpr auto WelcomeMail = "mail-welcome";
constexpr auto GiftMail = "mail-season-gift";
constexpr auto RecapMail = "mail-weekly-recap";
constexpr auto MilestoneMail = "mail-first-milestone";

/// The mailings every edition shares: a welcome with the user's name, a gift with a pack and coins, a recap
/// whose numbers are the user's own, and a milestone that unlocks two portraits and a trophy.
void SeedMailDefinitions(Call& call) {
    Collection definitions = call.Store("mail_definitions");
    // The names in braces are stored as they stand and are not filled in by this code; a mail can
    // carry values for them in its "dynamic_data". This mailing has no "redeemable", so Claim
    // refuses it, as it does the recap.
    definitions.Put(Record({{"id", WelcomeMail},
                            {"title", "Welcome to Vexlin"},
                            {"message", "Hi {username}, your binder is ready. Open a pack to start."},
                            {"status", "active"},
                            {"recipient_option", "all"},
                            {"send_at", "2026-06-01T09:00:00Z"},
                            {"deeplinks", Array{Record({{"url", "store"}, {"title", "Visit the store"}})}}}));
    // The "redeemable" object is what makes a mail claimable; Claim passes it to Grant unchanged.
    definitions.Put(
        Record({{"id", GiftMail},
                {"title", "A gift for the new season"},
                {"message", "Thanks for collecting with us, {username}. Here is a pack and some coins."},
                {"status", "active"},
                {"recipient_option", "cohort"},
                {"recipient_cohorts", Array{"active"}},
                {"send_at", "2026-12-01T09:00:00Z"},
                {"redeemable", Record({{"coins", 500}, {"packs", Record({{"pack-elite", 1}})}})}}));
    definitions.Put(
        Record({{"id", MilestoneMail},
                {"title", "Your first milestone"},
                {"message", "Well played, {username}. Two new portraits and a trophy are waiting for you."},
                {"status", "active"},
                {"recipient_option", "cohort"},
                {"recipient_cohorts", Array{"active"}},
                {"send_at", "2026-12-10T09:00:00Z"},
                {"redeemable", Record({{"customization_unlocks",
                                        Record({{"avatar", Array{"avatar-player-2", "avatar-player-3"}}})},
                                       {"trophies", Array{"trophy-rising-star"}}})}}));
    definitions.Put(Record({{"id", RecapMail},
                            {"title", "Your week in cards"},
                            {"message", "You added {weekly_cards} cards this week and hold {coins} coins."},
                            {"status", "active"},
                            {"recipient_option", "all"},
                            {"send_at", "2026-12-20T09:00:00Z"}}));
}

// Writes one mail with its date set back by daysAgo, so 12 dates it twelve days before now. The id
// is left to the store, and "dynamic_data" is present just when there are replacements.
void Send(Call& call, const QString& profileId, const char* definitionId, const char* status, int daysAgo,
          Object replacements = {}) {
    Object mail = Record({{"app", call.app},
                          {"profile_id", profileId},
                          {"status", status},
                          {"mail_definition_id", definitionId},
                          {"created_at", call.Now().addDays(-daysAgo)}});
    if (!replacements.empty()) {
        mail["dynamic_data"] = Record({{"replacement_lookup", replacements}});
    }
    call.Store("mail_instances").Put(mail);
}

void SendWelcome(Call& call, const QString& profileId) {
    Send(call, profileId, WelcomeMail, Unread, 0);
}

/// The demo collector has one mail of each kind, two of them read, and two packs still to open.
void SeedDemoMail(Call& call) {
    const QString demo = DemoProfileId(call);
    // The welcome came with the profile; the demo collector has read it long ago.
    bool welcomed = false;
    // The hook for new profiles may have sent a welcome already, so an existing one is marked as
    // read and backdated instead of adding a second.
    for (const Object& mail : call.Store("mail_instances").OwnedBy(demo)) {
        if (TextAt(mail, "mail_definition_id") == WelcomeMail) {
            call.Store("mail_instances")
                .Change(TextAt(mail, "id"), {{"status", Opened}, {"created_at", call.Now().addDays(-12)}});
            welcomed = true;
        }
    }
    if (!welcomed) {
        Send(call, demo, WelcomeMail, Opened, 12);
    }
    Send(call, demo, GiftMail, Unread, 2);
    // The value for {weekly_cards} travels with the mail as text, under the placeholder's name
    // without its braces.
    Send(call, demo, RecapMail, Unread, 0, Record({{"weekly_cards", "18"}}));
    // Read when it came, and not claimed yet.
    Send(call, demo, MilestoneMail, Opened, 5);
    // These packs are granted directly, apart from the pack in the gift mail, which is paid out
    // when that mail is claimed.
    Grant(call, demo, Record({{"packs", Record({{"pack-premier", 2}})}}));
}

// Opened mail still counts as available, so it stays listed and can be claimed after reading.
// Claimed mail stays in the store but is hidden by this test.
bool IsAvailable(const Object& mail) {
    return TextAt(mail, "status") != Claimed;
}

// Works on its own copy, so the definition is added to the answer and not to the stored mail. A
// mail whose definition is not found comes back without that field.
Object Describe(Call& call, Object mail) {
    if (const auto definition = call.Store("mail_definitions").Find(TextAt(mail, "mail_definition_id"))) {
        mail["mail_definition"] = *definition;
    }
    return mail;
}

/// The caller's mail named in the body; the body's profile must be the caller's own.
Object Mine(Call& call) {
    call.RequireSelf(RequiredText(call.body, "profile_id"));
    const Object mail = call.Store("mail_instances").At(RequiredText(call.body, "instance_id"));
    // The second check is on the mail's stored owner: the first proves just that the body names
    // the caller, not that the instance id belongs to them.
    call.RequireSelf(TextAt(mail, "profile_id"));
    if (!IsAvailable(mail)) {
        throw ApiError::NotFound("That mail was claimed already");
    }
    return mail;
}

Json FindAvailable(Call& call) {
    call.RequireSelf(RequiredText(call.body, "profile_id"));
    Array mails;
    for (const Object& mail : call.Store("mail_instances").OwnedBy(call.profileId)) {
        if (IsAvailable(mail) && TextAt(mail, "app") == call.app) {
            mails.push_back(Describe(call, mail));
        }
    }
    return Record({{"mail_instances", mails}});
}

Json Open(Call& call) {
    const Object mail = Mine(call);
    // The answer is built from the record that Change returns, so it shows the new status and not
    // the one read by Mine.
    const Object opened = call.Store("mail_instances").Change(TextAt(mail, "id"), {{"status", Opened}});
    return Record({{"mail_instance", Describe(call, opened)}});
}

Json Remove(Call& call) {
    const Object mail = Mine(call);
    call.Store("mail_instances").Remove(TextAt(mail, "id"));
    return Record({{"count", 1}});
}

Json Claim(Call& call) {
    const Object mail = Mine(call);
    // This copy must outlive the grant, because bundle points into it.
    const Object described = Describe(call, mail);
    const Json* bundle = ObjectAt(described, "mail_definition").if_contains("redeemable");
    if (!bundle || !bundle->is_object()) {
        throw ApiError::Invalid("That mail holds no reward");
    }
    // The reward is checked before this and granted after it. A mail without one is refused with
    // its status unchanged, and a mail marked here is stopped by Mine on the next claim, so it
    // pays once.
    call.Store("mail_instances")
        .Change(TextAt(mail, "id"), {{"status", Claimed}, {"claimed_at", call.Now()}});
    return Record({{"redemption_response", Grant(call, call.profileId, bundle->as_object())}});
}

// Counts the unread mail of this app, a narrower set than FindAvailable lists. For the four seeded
// demo mails it gives 2, the gift and the recap, as the welcome and the milestone are opened.
Json CountAvailable(Call& call) {
    int unread = 0;
    for (const Object& mail : call.Store("mail_instances").OwnedBy(call.profileId)) {
        if (IsAvailable(mail) && TextAt(mail, "status") != Opened && TextAt(mail, "app") == call.app) {
            ++unread;
        }
    }
    return Record({{"count", unread}});
}

const Service mail([](Api& api) {
    api.Seed("mail_definitions", SeedMailDefinitions, SeedStage::Definitions);
    api.Seed("demo mail", SeedDemoMail);
    // Runs for each new profile, so the welcome is already there when the owner first lists their
    // mail.
    api.OnNewProfile(SendWelcome);
    api.Post("mail://mail_instances/find_available", FindAvailable);
    api.Post("mail://mail_instances/open", Open);
    api.Post("mail://mail_instances/remove", Remove);
    api.Post("mail://mail_instances/claim", Claim);
    api.Get("mail://mail_instances/available_count", CountAvailable);
});

} // namespace
} // namespace Vexlin::Sandbox
