#pragma once

#include <QString>

#include <typeinfo>

namespace Vexlin {

void WarnOfInvalidValue(const std::type_info& owner, const QString& name);

/// Reports a setting that is out of range, or a part that the owner looks for itself and did not find, so
/// that the owner can skip what needs it: `if (!Check(this, holdTime >= 0, "holdTime")) { return; }`. An
/// authored field says so in its declaration instead (AUTHORED_EXPECTED), and the engine warns as its owner
/// wakes.
template <class Owner, class Setting>
bool Check(const Owner* owner, const Setting& referenceOrCondition, const QString& name) {
    if (!referenceOrCondition) {
        WarnOfInvalidValue(typeid(*owner), name);
        return false;
    }
    return true;
}

} // namespace Vexlin
