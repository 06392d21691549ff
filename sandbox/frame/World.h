#pragma once

#include "sandbox/catalogue/Catalogue.h"
#include "sandbox/controls/Faults.h"
#include "sandbox/controls/HeldAnswers.h"
#include "sandbox/controls/RequestLog.h"
#include "sandbox/events/LiveEvents.h"
#include "sandbox/frame/Clock.h"
#include "sandbox/frame/Options.h"
#include "sandbox/security/Nonces.h"
#include "sandbox/security/Secrets.h"
#include "sandbox/security/Throttle.h"
#include "sandbox/security/Tokens.h"
#include "sandbox/storage/Database.h"

#include <map>
#include <memory>
#include <mutex>

namespace Vexlin::Sandbox {

/// Everything that outlives a request. Only the database and the secrets outlive the process.
struct World {
    const Options options;
    const Secrets secrets = Secrets::LoadOrCreate(options.dataFolder);
    /// The catalogue of an edition (the first edition's for an unknown one), built when first asked for. Any
    /// thread may ask.
    const Catalogue& CatalogueOf(const QString& edition) const {
        const QString known = EditionNames().contains(edition) ? edition : EditionNames().front();
        const std::lock_guard lock(catalogueGuard);
        std::unique_ptr<const Catalogue>& catalogue = catalogues[known];
        if (!catalogue) {
            catalogue = std::make_unique<const Catalogue>(BuildCatalogue(known, options.cardCount));
        }
        return *catalogue;
    }

    Database database{options.dataFolder + "/state.sqlite"};
    Clock clock;
    Tokens tokens{secrets.tokenSecret, database, clock};
    LiveEvents liveEvents;
    SeenNonces nonces;
    /// Failed sign-ins, by account and by device.
    Throttle signInFailures{5, std::chrono::minutes(15)};
    Throttle deviceSignInFailures{20, std::chrono::minutes(15)};

    bool underMaintenance = false;
    bool updateRequired = false;
    Faults faults;
    HeldAnswers heldAnswers{clock};
    RequestLog requestLog;
    QString latestProfileId; ///< Whom a control means when it names nobody.

    // Reached through `CatalogueOf` alone.
    mutable std::mutex catalogueGuard;
    mutable std::map<QString, std::unique_ptr<const Catalogue>> catalogues;
};

} // namespace Vexlin::Sandbox
