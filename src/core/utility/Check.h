#pragma once

#include <QString>

#include <typeinfo>

namespace Vexlin {

void WarnOfInvalidValue(const std::type_info& owner, const QString& name);

/// Reports a setting that was left empty or out of range, so that the owner can skip what needs it:
/// `if (!Check(this, titleLabel, "titleLabel")) { return; }`
template <class Owner, class Setting>
bool Check(const Owner* owner, const Setting& referenceOrCondition, const QString& name) {
    if (!referenceOrCondition) {
        WarnOfInvalidValue(typeid(*owner), name);
        return false;
    }
    return true;
}

} // namespace Vexlin
