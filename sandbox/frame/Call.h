#pragma once

#include "sandbox/frame/ApiError.h"
#include "sandbox/frame/Http.h"
#include "sandbox/frame/Json.h"
#include "sandbox/frame/World.h"
#include "sandbox/storage/Collection.h"

namespace Vexlin::Sandbox {

/// One request as its handler sees it. It runs in a transaction: an exception undoes all that it changed.
struct Call {
    /// The stored records of one kind, such as "mail_instances". A new name needs no declaration.
    Collection Store(const QString& name) const { return {world.database, world.clock, name}; }

    /// The stored records of one kind that each edition keeps apart, such as the pack definitions that its
    /// catalogue names.
    Collection EditionStore(const QString& name) const { return Store(name + '/' + app); }

    /// The catalogue of the caller's edition.
    const Sandbox::Catalogue& Catalogue() const { return world.CatalogueOf(app); }

    QDateTime Now() const { return world.clock.Now(); }

    /// Refuses the request unless this is the caller's profile.
    void RequireSelf(const QString& ownerProfileId) const {
        if (ownerProfileId != profileId) {
            throw ApiError::Forbidden("This belongs to another user");
        }
    }

    /// Sends an event to a profile's live sockets once the request has succeeded.
    void Push(const QString& toProfileId, Object event) {
        events.emplace_back(toProfileId, std::move(event));
    }

    World& world;
    HttpRequest request;
    QString app;       ///< The edition, in lower case.
    QString profileId; ///< The caller; empty on a public endpoint and in a seed.
    Object body;       ///< The JSON body or the form, together with the query string.
    std::vector<std::pair<QString, Object>> events;
};

} // namespace Vexlin::Sandbox
