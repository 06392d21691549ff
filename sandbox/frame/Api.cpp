/*
 * Keeps one table of endpoints, seeders and hooks for the whole process, which services fill and
 * requests are answered from. Method and address together form an endpoint's key, and a second
 * handler for a taken key ends the program. RunNewSeeds notes what it has finished for each app,
 * so that later runs pass over it.
 */
#include "sandbox/frame/Api.h"

namespace Vexlin::Sandbox {

Api& Api::Instance() {
    // Built on first use, so a service that registers during static initialization finds it ready.
    static Api api;
    return api;
}

Endpoint& Api::Get(const QString& address, Endpoint::Handler handler) {
    return Add("GET", address, std::move(handler));
}

Endpoint& Api::Post(const QString& address, Endpoint::Handler handler) {
    return Add("POST", address, std::move(handler));
}

Endpoint& Api::Delete(const QString& address, Endpoint::Handler handler) {
    return Add("DELETE", address, std::move(handler));
}

Endpoint& Api::Add(const QString& method, const QString& address, Endpoint::Handler handler) {
    const auto [entry, isNew] = endpoints.emplace(method + ' ' + address, Endpoint{std::move(handler)});
    if (!isNew) {
        qFatal("Two services answer %s", qPrintable(entry->first));
    }
    // Refers to the stored entry, so options that the caller chains on, such as Unwrapped, reach
    // the endpoint itself.
    return entry->second;
}

void Api::Seed(const QString& name, Seeder seeder, SeedStage stage) {
    if (!seeders.emplace(std::pair(stage, name), std::move(seeder)).second) {
        qFatal("Two seeds are called %s", qPrintable(name));
    }
}

void Api::OnNewProfile(ProfileHook hook) {
    profileHooks.push_back(std::move(hook));
}

void Api::OnRegistration(ProfileHook hook) {
    registrationHooks.push_back(std::move(hook));
}

const Endpoint* Api::Find(const QString& method, const QString& address) const {
    const auto entry = endpoints.find(method + ' ' + address);
    return entry == endpoints.end() ? nullptr : &entry->second;
}

void Api::OnLastCopyGone(CardHook hook) {
    lastCopyHooks.push_back(std::move(hook));
}

void Api::AnnounceLastCopyGone(const Call& call, const QString& profileId, const QString& cardId) const {
    for (const CardHook& hook : lastCopyHooks) {
        hook(call, profileId, cardId);
    }
}

QStringList Api::Routes() const {
    QStringList routes;
    for (const auto& [route, endpoint] : endpoints) {
        routes.append(route);
    }
    return routes;
}

void Api::RunNewSeeds(Call& call) const {
    Collection finished = call.Store("finished_seeds");
    for (const auto& [stageAndName, seeder] : seeders) {
        // The app is part of the id: "brask/feeds" being finished leaves the feeds of other apps
        // still to seed.
        const QString id = call.app + '/' + stageAndName.second;
        if (!finished.Find(id)) {
            seeder(call);
            // Noted only after the seeder returns, so one that throws is run again next time.
            finished.Put(Record({{"id", id}}));
        }
    }
}

void Api::AnnounceRegistration(Call& call, const QString& profileId) const {
    for (const ProfileHook& hook : registrationHooks) {
        hook(call, profileId);
    }
}

void Api::AnnounceNewProfile(Call& call, const QString& profileId) const {
    for (const ProfileHook& hook : profileHooks) {
        hook(call, profileId);
    }
}

} // namespace Vexlin::Sandbox
