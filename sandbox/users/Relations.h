/*
 * Declares one-way relations between profiles, read and changed through the stores of a call.
 */
#pragma once

#include "sandbox/frame/Call.h"

namespace Vexlin::Sandbox {

// Setting one kind leaves the other as it is; keeping them consistent is up to the caller.
enum class Relation { Follows, Ignores };

/// Who follows and who ignores whom, by profile id.
class Relations {
public:
    explicit Relations(const Call& call) : call(call) {}

    bool Has(const QString& fromId, Relation relation, const QString& toId) const;
    void Set(const QString& fromId, Relation relation, const QString& toId, bool holds);

    QStringList From(const QString& fromId, Relation relation) const;
    QStringList To(const QString& toId, Relation relation) const;

private:
    Collection StoreOf(Relation relation) const;

    // Held by reference, so the call must outlive this object.
    const Call& call;
};

} // namespace Vexlin::Sandbox
