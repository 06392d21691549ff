#pragma once

#include "engine/tasks/Task.h"
#include "ui/fields/PropertyField.h"

#include <QList>

#include <utility>

namespace Vexlin::Progression {

/// Design switches of a season's views: lists of fields, each set to a flag, one field after the other in
/// the order the lists were added.
class LookSwitches {
public:
    template <typename Fields>
    LookSwitches& Add(const Fields& fields, bool value) {
        for (const auto& field : fields) {
            switches.append({field, value});
        }
        return *this;
    }

    /// Each set awaited before the next; an absent field is passed over.
    Task<> Apply() const { return Apply(switches); }

private:
    static Task<> Apply(QList<std::pair<Ref<Fields::PropertyField>, bool>> switches);

    QList<std::pair<Ref<Fields::PropertyField>, bool>> switches;
};

} // namespace Vexlin::Progression
