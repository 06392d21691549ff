/*
 * Sets the fields one at a time from a list held by value, so the coroutine does not depend on the
 * LookSwitches that started it.
 */
#include "features/progression/presentation/LookSwitches.h"

namespace Vexlin::Progression {

Task<> LookSwitches::Apply(QList<std::pair<Ref<Fields::PropertyField>, bool>> switches) {
    for (const auto& [field, value] : switches) {
        if (field) {
            co_await field->SetValue(Value(value));
        }
    }
}

} // namespace Vexlin::Progression
