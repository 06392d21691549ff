/*
 * Keeps one snapshot of the granted awards for the whole program, stamped with the edition it was
 * stored in. The lookups read it through Current, which drops a snapshot of another edition first.
 */
#include "features/awards/data/GrantedAwards.h"

#include "core/config/GameConfig.h"

namespace Vexlin::Awards {
namespace {

struct Held {
    GrantedAwardsModelPtr awards;
    GameConfig::AppName app{};
};

Held& State() {
    static Held held;
    return held;
}

} // namespace

GrantedAwardsModelPtr GrantedAwards::Current() {
    Held& held = State();
    if (held.awards && held.app != GameConfig::App()) {
        // Dropped for good: switching back to the earlier edition does not bring it back.
        held.awards = nullptr;
    }
    return held.awards;
}

void GrantedAwards::SetCurrent(GrantedAwardsModelPtr awards) {
    State() = {std::move(awards), GameConfig::App()};
}

void GrantedAwards::Clear() {
    State().awards = nullptr;
}

bool GrantedAwards::DoesSetHaveClaimableAward(const QString& setId) {
    // This copy keeps the model alive during the lookup; without a snapshot the answer is false.
    const GrantedAwardsModelPtr awards = Current();
    return awards && awards->ContainsSetId(setId);
}

bool GrantedAwards::DoesWaveHaveClaimableAward(const QString& waveId) {
    const GrantedAwardsModelPtr awards = Current();
    return awards && awards->ContainsWaveId(waveId);
}

bool GrantedAwards::DoesVariantHaveClaimableAward(const QString& variantId) {
    const GrantedAwardsModelPtr awards = Current();
    return awards && awards->ContainsVariantId(variantId);
}

} // namespace Vexlin::Awards
