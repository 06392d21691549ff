/*
 * Wraps each definition of a server answer in a shared read-only model, keeping the order; an
 * absent list gives no models.
 */
#include "features/guide/data/GuideRecords.h"

namespace Vexlin::Guide {

GuideModel::GuideModel(GuideData data) : Data(std::move(data)) {
    for (const GuideDefinition& definition : Data.GuideDefinitions.value_or(QList<GuideDefinition>())) {
        GuideDefinitions.append(std::make_shared<const GuideDefinitionModel>(definition));
    }
}

} // namespace Vexlin::Guide
