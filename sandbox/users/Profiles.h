#pragma once

#include "sandbox/frame/Call.h"

namespace Vexlin::Sandbox {

/// The stored profiles: one account's purse, tags and choices in one edition.
class Profiles : public Collection {
public:
    explicit Profiles(Call& call) : Collection(call.Store("profiles")), call(call) {}

    /// The account's profile in the call's edition. A new one gets `newId` and the starting purse.
    Object FindOrCreate(const QString& accountId, const QString& newId = NewId());

    std::optional<Object> FindIn(const QString& app, const QString& accountId) const;
    std::vector<Object> InThisEdition() const;
    Object AccountOf(const QString& profileId) const;

    /// The profile as answers carry it. Private fields are there only for the caller's own.
    Object Describe(const QString& profileId) const;

    /// The chosen and the unlocked avatars and titles: the record of "customization_instances" that has the
    /// profile's id.
    Object CustomizationOf(const QString& profileId) const;

private:
    void AddCustomization(const QString& profileId);
    QString StatusOf(const Object& profile) const;

    Call& call;
};

} // namespace Vexlin::Sandbox
