/*
 * Keeps the remote sources and asks them in the order they were added; the typed readers in the
 * header turn to the edition's settings when no source gives a text that converts. Adding or
 * removing a source, or its own notice, moves a counter that is summed with that of the settings,
 * so callers can tell when a kept value is stale.
 */
#include "core/config/ConfigManager.h"

#include "core/logging/VELog.h"
#include "engine/records/Json.h"
#include "engine/text/Format.h"

namespace Vexlin {

namespace {

// Not owned: a source has to be removed before it is destroyed, or the next read would follow a
// dangling pointer.
QList<const IConfig*> configs;
bool initialized = false;
int sourceChanges = 0;

} // namespace

// Null still marks the configuration as initialized. Adding a source twice changes neither the
// list nor the generation.
void ConfigManager::Initialize(const IConfig* remote) {
    if (remote && !configs.contains(remote)) {
        configs.append(remote);
        ++sourceChanges;
    }
    initialized = true;
}

void ConfigManager::Remove(const IConfig* remote) {
    if (configs.removeAll(remote) > 0) {
        ++sourceChanges;
    }
}

bool ConfigManager::Initialized() {
    return initialized;
}

void ConfigManager::SourceChanged() {
    ++sourceChanges;
}

int ConfigManager::Generation() {
    // Both only ever grow, so their sum changes whenever either does.
    return sourceChanges + IniSettings::Generation();
}

// The channels 255, 128, 0 become an opaque orange with alpha 255; a missing list, or one of two
// or five numbers, gives nothing.
std::optional<Color> ConfigManager::TryGetColor(ConfigSection section, const QString& key) {
    constexpr int Opaque = 255;
    const QList<int> channels = GetArray<int>(section, key);
    if (channels.size() != 3 && channels.size() != 4) {
        return std::nullopt;
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels.value(3, Opaque));
}

bool ConfigManager::ReadRemote(ConfigSection section, const QString& key, const std::type_info& type,
                               const std::function<void(const QString&)>& accept) {
    for (const IConfig* config : std::as_const(configs)) {
        const std::optional<QString> text = config->TryGetConfigValue(section, key);
        if (!text) {
            continue;
        }
        // A text that does not convert is reported to its source and the next source is tried, so
        // `accept` may run several times in one read and must discard what an earlier try left.
        try {
            accept(text->isNull() ? "" : *text);
            return true;
        } catch (const FormatError& failure) {
            config->OnConversionFailed(failure.what());
            VELog::LogError(Format("Cannot convert value '{0}' to type: {1}", *text, TypeName(type)));
        }
    }
    return false;
}

ValueList ConfigManager::ParseRemoteArray(const QString& text) {
    // "null" is matched in any letter case and gives an empty list without being parsed.
    return text.isEmpty() || text.toLower() == "null" ? ValueList() : FromJson<ValueList>(text);
}

} // namespace Vexlin
