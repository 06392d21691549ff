/*
 * Builds a four-component vector and writes it to the setter's targets in one go. Each component
 * is resolved on its own from its position object, which picks a fixed number, a number attribute
 * or one element of a list attribute. Two caches, one for numbers and one for lists, are passed
 * through the lookups so that components sharing an attribute read it from the data once. Missing
 * data or attributes lead to the component's default, not to a failure.
 */
#include "cards/effects/setters/ShaderVectorSetter.h"

#include "cards/collectibles/CollectibleVfx.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Collectibles {

// For a list of 5 and 7, index 1 gives 7, while indexes 2 and -1 give the default.
float ShaderVectorPosition::GetArrayValue(const std::optional<QList<float>>& array) const {
    // An index the data does not reach reads as the authored value, as a missing list does.
    if (!array || arrayIndex < 0 || arrayIndex >= array->size()) {
        return defaultValue;
    }
    return array->at(arrayIndex);
}

Task<TaskOutcome> ShaderVectorSetter::Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                                            CancellationToken) {
    static const TargetTexts texts{
        "Failed to apply vector: No Material or Block Setter Update Types found.",
        "Failed to apply vector: No Materials found in setterData",
        "Failed to apply vector: No Property Block found in setterData",
    };
    if (const std::optional<QString> failure = CheckTargets(*setterData, texts)) {
        co_return TaskOutcome::Failure(*failure);
    }
    const VfxDataModel* data = VfxDataOf(groupData);
    // The caches are local to one application, so the next one reads the attributes afresh and
    // sees changed data.
    Floats floats;
    Arrays arrays;
    const float x = GetValue(xPosition.Get(), data, floats, arrays);
    const float y = GetValue(yPosition.Get(), data, floats, arrays);
    const float z = GetValue(zPosition.Get(), data, floats, arrays);
    const float w = GetValue(wPosition.Get(), data, floats, arrays);
    const QVector4D vector(x, y, z, w);
    const QString& id = shaderProperty.Id();
    WriteTargets(*setterData, [&](MaterialPropertyBlock& target) { target.SetVector(id, vector); });
    co_return TaskOutcome::Success();
}

float ShaderVectorSetter::GetValue(const ShaderVectorPosition* position, const VfxDataModel* data,
                                   Floats& floats, Arrays& arrays) const {
    // A component with no position object is 0, since there is no authored default to take.
    if (!position) {
        return 0;
    }
    switch (position->dataType) {
    case ShaderVectorPosition::DataType::DEFAULT:
        return position->defaultValue;
    case ShaderVectorPosition::DataType::FLOAT:
        return GetAttributeFloat(*position, data, floats);
    case ShaderVectorPosition::DataType::ARRAY:
        return GetAttributeArray(*position, data, arrays);
    }
    // Reached only when the stored type is none of the declared enumerators.
    return 0;
}

// Only values that were found go into the cache, which is keyed by the attribute alone. A default
// must stay out of it: two components may name the same absent attribute with different defaults,
// say 0 and 1, and each has to get its own.
float ShaderVectorSetter::GetAttributeFloat(const ShaderVectorPosition& position, const VfxDataModel* data,
                                            Floats& floats) const {
    if (const auto known = floats.constFind(position.attributeKey); known != floats.constEnd()) {
        return known.value();
    }
    float value = 0;
    if (data && data->TryGetAttributeValue<float>(position.attributeKey, value, 0.0F)) {
        floats.insert(position.attributeKey, value);
        return value;
    }
    return position.defaultValue;
}

float ShaderVectorSetter::GetAttributeArray(const ShaderVectorPosition& position, const VfxDataModel* data,
                                            Arrays& arrays) const {
    if (const auto known = arrays.constFind(position.attributeKey); known != arrays.constEnd()) {
        return position.GetArrayValue(known.value());
    }
    QList<float> values;
    if (data && data->TryGetAttributeArray<float>(position.attributeKey, values, {})) {
        // The whole list is cached, not the chosen element, because components usually differ in
        // index. With x at index 0 and y at index 1 of a list 0.2, 0.8, one lookup serves both.
        arrays.insert(position.attributeKey, values);
        return position.GetArrayValue(values);
    }
    return position.defaultValue;
}

} // namespace Vexlin::Collectibles
