#pragma once

#include "cards/collectibles/CollectibleVfx.h"
#include "cards/effects/CollectibleVfxData.h"

#include <QList>

#include <optional>

namespace Vexlin::Collectibles {

/// Helpers for reading card data and groups the way every step does.
namespace StepData {

/// The first two numbers of a list attribute; none when the data lacks it or holds fewer than two, so that
/// the step keeps its authored pair.
inline std::optional<std::pair<float, float>> Pair(const CollectibleVfxDataPtr& groupData,
                                                   const QString& key) {
    const VfxDataModel* data = VfxDataOf(groupData);
    QList<float> values;
    if (!data || !data->TryGetAttributeArray<float>(key, values, {}) || values.size() < 2) {
        return std::nullopt;
    }
    return std::pair{values[0], values[1]};
}

/// A string attribute, or none.
inline std::optional<QString> Text(const CollectibleVfxDataPtr& groupData, const QString& key) {
    const VfxDataModel* data = VfxDataOf(groupData);
    QString text;
    if (!data || !data->TryGetAttributeValue<QString>(key, text, QString()) || text.isNull()) {
        return std::nullopt;
    }
    return text;
}

/// The authored groups of a list setting, as options.
template <class Option>
QList<Option> Options(const QList<int>& authored) {
    QList<Option> options;
    for (const int value : authored) {
        options.append(static_cast<Option>(value));
    }
    return options;
}

/// The renderers of the authored groups, group by group; a group that the effect lacks, and an empty entry,
/// are passed over.
inline QList<Ref<Renderer>> Renderers(const CollectibleVfxDataPtr& groupData, const QList<int>& authored) {
    QList<Ref<Renderer>> renderers;
    for (const RendererGroupOptions group : Options<RendererGroupOptions>(authored)) {
        const auto found = groupData->RendererLookup().constFind(group);
        if (found == groupData->RendererLookup().constEnd()) {
            continue;
        }
        for (const Ref<Renderer>& renderer : found.value()) {
            if (renderer) {
                renderers.append(renderer);
            }
        }
    }
    return renderers;
}

} // namespace StepData
} // namespace Vexlin::Collectibles
