/*
 * Turns a script's authored step names into the shared step objects, in authored order, looking
 * them up anew at each call.
 */
#include "ui/guide/GuideScriptSO.h"

#include "ui/guide/GuideAssets.h"

namespace Vexlin::Guide {

QList<Ref<GuideBlueprintSO>> GuideScriptSO::Substeps() const {
    QList<Ref<GuideBlueprintSO>> steps;
    for (const QString& name : substeps) {
        if (const Ref<GuideBlueprintSO> step = GuideAssets::Step(name)) {
            steps.append(step);
        }
    }
    return steps;
}

} // namespace Vexlin::Guide
