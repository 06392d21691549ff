#pragma once

#include "sandbox/frame/Call.h"

#include <functional>
#include <map>

namespace Vexlin::Sandbox {

/// What answers one method of one address.
struct Endpoint {
    using Handler = std::function<Json(Call&)>;

    /// Needs no signed-in user.
    Endpoint& Public() {
        isPublic = true;
        return *this;
    }

    /// The handler's keys stand beside "status" instead of under "data", as in a count answer.
    Endpoint& Unwrapped() {
        isUnwrapped = true;
        return *this;
    }

    Handler handler;
    bool isPublic = false;
    bool isUnwrapped = false;
};

/// The order in which seeds run.
enum class SeedStage { Definitions, Collectors, Content };

/// The table of all endpoints and seeds, filled by the `Service` objects.
class Api {
public:
    using Seeder = std::function<void(Call&)>;
    using ProfileHook = std::function<void(Call&, const QString& profileId)>;
    using CardHook = std::function<void(const Call&, const QString& profileId, const QString& cardId)>;

    static Api& Instance();

    Endpoint& Get(const QString& address, Endpoint::Handler handler);
    Endpoint& Post(const QString& address, Endpoint::Handler handler);
    Endpoint& Delete(const QString& address, Endpoint::Handler handler);

    /// Runs once for each data folder and edition (`call.app`), before that edition's first request. A seed
    /// that gets a new name runs again.
    void Seed(const QString& name, Seeder seeder, SeedStage stage = SeedStage::Content);

    /// Runs for every profile that is created, the seeded ones included.
    void OnNewProfile(ProfileHook hook);

    /// Runs for the profile of every account that registers, a converted guest's included; not for guests.
    void OnRegistration(ProfileHook hook);

    /// Runs when a profile gives up its last copy of a card, in the request that takes it.
    void OnLastCopyGone(CardHook hook);

    const Endpoint* Find(const QString& method, const QString& address) const;
    /// Every endpoint, as "METHOD address", in order.
    QStringList Routes() const;
    void RunNewSeeds(Call& call) const;
    void AnnounceNewProfile(Call& call, const QString& profileId) const;
    void AnnounceRegistration(Call& call, const QString& profileId) const;
    void AnnounceLastCopyGone(const Call& call, const QString& profileId, const QString& cardId) const;

private:
    Endpoint& Add(const QString& method, const QString& address, Endpoint::Handler handler);

    std::map<QString, Endpoint> endpoints;
    std::map<std::pair<SeedStage, QString>, Seeder> seeders;
    std::vector<ProfileHook> profileHooks;
    std::vector<ProfileHook> registrationHooks;
    std::vector<CardHook> lastCopyHooks;
};

/// Adds a service's endpoints and seeds as the program starts. Define one at the end of the service's file.
struct Service {
    explicit Service(void (*describe)(Api&)) { describe(Api::Instance()); }
};

} // namespace Vexlin::Sandbox
