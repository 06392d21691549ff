/*
 * Keeps the chosen overlay layers in memory and in the preferences as a JSON array of enum
 * numbers. The first read parses the stored text, and later reads use the held list. Changes go
 * through SaveCollectibleLayerTypes, which updates both places.
 */
#include "features/collection/business/CollectibleLayerSettings.h"

#include "core/logging/VELog.h"
#include "platform/storage/PlayerPrefs.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Vexlin::Collection {

namespace {

// Upper bound for stored numbers. It relies on Upgrade having the highest value: a layer numbered
// above it would be dropped by Parse.
constexpr int LastLayerType = int(DisplayableItems::LayerType::Upgrade);

} // namespace

QList<CollectibleLayerSettings::LayerType> CollectibleLayerSettings::Parse(const QString& stored) {
    if (stored.isEmpty()) {
        return FlagsEnabledTypes;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        VELog::LogWarning(QString("Stored card flags are unreadable, showing all of them: ") + stored);
        return FlagsEnabledTypes;
    }
    QList<LayerType> types;
    for (const QJsonValue& entry : document.array()) {
        const double number = entry.toDouble(-1);
        if (entry.isDouble() && number == int(number) && number >= 0 && number <= LastLayerType) {
            types.append(LayerType(int(number)));
        }
    }
    // An array with no usable entry gives an empty list, not the full one, and GetAllFlagsEnabled
    // then answers false, as 0 is not above 2.
    return types;
}

const QList<CollectibleLayerSettings::LayerType>& CollectibleLayerSettings::GetCollectibleLayerTypes() {
    if (!layerTypes) {
        layerTypes = Parse(PlayerPrefs::GetString(LAYERS_ENABLED_KEY));
    }
    return *layerTypes;
}

bool CollectibleLayerSettings::GetAllFlagsEnabled() {
    return GetCollectibleLayerTypes().size() > FlagsDisabledTypes.size();
}

void CollectibleLayerSettings::SetAllFlagsEnabled(bool isEnabled) {
    SaveCollectibleLayerTypes(isEnabled ? FlagsEnabledTypes : FlagsDisabledTypes);
}

void CollectibleLayerSettings::SaveCollectibleLayerTypes(const std::optional<QList<LayerType>>& types) {
    if (!types) {
        VELog::LogError("Trying to save a list of layer settings that is null");
        return;
    }
    layerTypes = *types;
    QJsonArray stored;
    for (const LayerType type : *types) {
        // Stored by number, so renumbering the enum would change what saved choices mean.
        stored.append(int(type));
    }
    PlayerPrefs::SetString(LAYERS_ENABLED_KEY,
                           QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));
}

void CollectibleLayerSettings::AddEnabledType(LayerType layerType) {
    // Decided before the full list changes: with nothing stored, the first read copies that list,
    // and would already contain the new type. With the flags off only the full list changes, and
    // the choice stays as it was.
    const bool shouldSave = GetAllFlagsEnabled() && !GetCollectibleLayerTypes().contains(layerType);
    if (!FlagsEnabledTypes.contains(layerType)) {
        FlagsEnabledTypes.append(layerType);
    }
    if (shouldSave) {
        SaveCollectibleLayerTypes(FlagsEnabledTypes);
    }
}

void CollectibleLayerSettings::RemoveEnabledType(LayerType layerType) {
    const bool shouldSave = GetAllFlagsEnabled() && GetCollectibleLayerTypes().contains(layerType);
    FlagsEnabledTypes.removeAll(layerType);
    if (shouldSave) {
        SaveCollectibleLayerTypes(FlagsEnabledTypes);
    }
}

} // namespace Vexlin::Collection
