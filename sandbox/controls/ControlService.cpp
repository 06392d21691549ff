/*
 * Lets a test steer the sandbox through control endpoints that read or change the shared World:
 * its clock, tokens, faults, held answers, sockets and stored records. Most of the changes are
 * plain functions wrapped by ThenStatus, so their answer shows the state after the change. The
 * others answer with a result of their own, such as a grant or the id of a record.
 */
#include "sandbox/auth/Accounts.h"
#include "sandbox/frame/Api.h"
#include "sandbox/rewards/Rewards.h"
#include "sandbox/users/Profiles.h"

namespace Vexlin::Sandbox {
namespace {

// The leading 100.0 makes the whole product a double; in int it would overflow, as it comes to
// 3,153,600,000.
constexpr double LongestStepSeconds = 100.0 * 365 * 24 * 60 * 60;

Json Status(Call& call) {
    const World& world = call.world;
    return Record({
        {"now", call.Now()},
        {"maintenance", world.underMaintenance},
        {"force_update", world.updateRequired},
        {"latest_profile_id", world.latestProfileId},
        {"open_sockets", world.liveEvents.OpenCount()},
        {"held_answers", ListOf(world.heldAnswers.LogIds(), std::identity())},
        {"unknown_endpoints", world.requestLog.UnknownEndpoints()},
    });
}

/// A control that answers with the sandbox's status once it has acted.
Endpoint::Handler ThenStatus(void (*act)(Call&)) {
    return [act](Call& call) {
        act(call);
        return Status(call);
    };
}

// Without a profile_id in the body, the latest profile is meant.
QString ProfileMeant(const Call& call) {
    return TextAt(call.body, "profile_id", call.world.latestProfileId);
}

// A body without "on" switches maintenance on; only an explicit false ends it.
void SetMaintenance(Call& call) {
    call.world.underMaintenance = FlagAt(call.body, "on", true);
}

void SetForceUpdate(Call& call) {
    call.world.updateRequired = FlagAt(call.body, "on", true);
}

// Session tokens expire on each call, refresh tokens only when the body asks for it, so a test can
// choose whether the app may still renew its session.
void ExpireTokens(Call& call) {
    call.world.tokens.ExpireAll(TokenKind::Session);
    if (FlagAt(call.body, "refresh")) {
        call.world.tokens.ExpireAll(TokenKind::Refresh);
    }
}

void VerifyEmail(Call& call) {
    const Object profile = Profiles(call).At(ProfileMeant(call));
    Accounts(call).Change(TextAt(profile, "user_id"), {{"verified", true}});
}

// "set" and "advance" add up: the step is applied to the given time, or to the present one if none
// is valid. An advance of 1.5 moves the clock by 1500 ms, and a negative one moves it back.
void MoveClock(Call& call) {
    const QDateTime time = TimeAt(call.body, "set");
    const double step = std::clamp(NumberAt(call.body, "advance"), -LongestStepSeconds, LongestStepSeconds);
    Clock& clock = call.world.clock;
    if (call.body.contains("frozen")) {
        clock.SetFrozen(FlagAt(call.body, "frozen"));
    }
    clock.Set((time.isValid() ? time : clock.Now()).addMSecs(qRound64(step * 1000)));
    // Moving the clock can make held answers due, so they are sent now and not at the next poll.
    call.world.heldAnswers.ReleaseDue();
}

Json PushEvent(Call& call) {
    const Json& event = ValueAt(call.body, "event");
    // A string is sent as it stands, which allows a message that is not valid JSON; any other
    // value is serialized.
    const QByteArray message = event.is_string() ? TextAt(call.body, "event").toUtf8() : Serialize(event);
    return Record({{"sockets", call.world.liveEvents.Send(TextAt(call.body, "profile_id"), message)}});
}

Json GrantBundle(Call& call) {
    // The call takes on the profile and its app before Grant runs, as Grant receives the call
    // itself.
    call.profileId = ProfileMeant(call);
    call.app = TextAt(Profiles(call).At(call.profileId), "app");
    return Grant(call, call.profileId, ObjectAt(call.body, "bundle"));
}

Json ListRequests(Call& call) {
    return Record({{"requests", call.world.requestLog.After(IntAt(call.body, "after"))}});
}

Json ListRecords(Call& call) {
    // This is a copy, so erasing the hash changes the answer and not the store.
    std::vector<Object> records = call.Store(RequiredText(call.body, "collection")).All();
    for (Object& record : records) {
        record.erase("password_hash");
    }
    return Record({{"records", ListOf(records, std::identity())}});
}

Json PutRecord(Call& call) {
    Collection collection = call.Store(RequiredText(call.body, "collection"));
    const Object& changes = ObjectAt(call.body, "record");
    // The changes are laid over the stored record key by key: keys not named keep their value,
    // while a nested object is replaced whole. An unknown id starts from an empty record.
    Object record = collection.Find(TextAt(changes, "id")).value_or(Object());
    for (const auto& [key, value] : changes) {
        record[key] = value;
    }
    return Record({{"id", TextAt(collection.Put(record), "id")}});
}

const Service controls([](Api& api) {
    api.Get("control://status", Status);
    api.Get("control://requests", ListRequests);
    api.Get("control://records", ListRecords);
    api.Post("control://records", PutRecord);
    api.Post("control://maintenance", ThenStatus(SetMaintenance));
    api.Post("control://force_update", ThenStatus(SetForceUpdate));
    api.Post("control://expire_tokens", ThenStatus(ExpireTokens));
    api.Post("control://verify_email", ThenStatus(VerifyEmail));
    api.Post("control://clock", ThenStatus(MoveClock));
    api.Post("control://grant", GrantBundle);
    api.Post("control://push", PushEvent);
    api.Post("control://close_sockets", ThenStatus([](Call& call) { call.world.liveEvents.CloseAll(); }));
    api.Post("control://fault",
             ThenStatus([](Call& call) { call.world.faults.Add(Fault::From(call.body)); }));
    api.Post("control://clear_faults", ThenStatus([](Call& call) { call.world.faults.Clear(); }));
    api.Post("control://release", ThenStatus([](Call& call) { call.world.heldAnswers.ReleaseAll(); }));
});

} // namespace
} // namespace Vexlin::Sandbox
