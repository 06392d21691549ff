#include "core/performance/QualityManager.h"

#include "core/config/ConfigManager.h"
#include "core/performance/PerformanceManager.h"
#include "engine/events/EngineLog.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/space/Camera.h"
#include "engine/text/Format.h"
#include "engine/time/FrameLoop.h"

#include <array>

namespace Vexlin {
namespace {

constexpr int NoMipmapRule = -1;
constexpr std::array<QualitySettings::Shadows, 5> ShadowsByLevel{
    {{0, 0, 0}, {1, 1, 10}, {1, 1, 20}, {2, 2, 35}, {2, 4, 50}}};

QualitySettings SettingsOfLevel(int requested) {
    const int level = std::clamp<int>(requested, 0, ShadowsByLevel.size() - 1);
    return {level, ShadowsByLevel[level]};
}

} // namespace

void QualityManager::Initialize() {
    featureOverrides.clear();
    SetProfile(ConfigManager::Get(ConfigSection::Performance, "DefaultPerformanceProfileIndex",
                                  GetMaxProfileIndex()));
}

int QualityManager::GetMaxProfileIndex() const {
    return std::max<int>(performanceProfiles.size() - 1, 0);
}

void QualityManager::SetProfile(int requested) {
    const Ref<QualityProfile> profile = performanceProfiles[requested];
    if (!profile) {
        return;
    }
    settings = SettingsOfLevel(profile->qualityLevel);
    FrameLoop::SetTargetFrameRate(profile->targetFrameRate);
    Camera::SetAntiAliasing(static_cast<int>(profile->postProcessing));
    EngineLog::Info(
        Format("[Quality Manager] {0} Mode Configured, level={1}", profile->name, settings.level));
    currentProfile = requested;
    ApplyFeatureOverrides();
}

void QualityManager::RequestFeatureOverride(const Ref<QualitySetting>& feature) {
    featureOverrides.removeAll(feature);
    featureOverrides.append(feature);
    ApplyFeatureOverrides();
}

void QualityManager::ReleaseFeatureOverride(const Ref<QualitySetting>& feature) {
    if (featureOverrides.removeAll(feature) > 0) {
        ApplyFeatureOverrides();
    }
}

void QualityManager::ApplyFeatureOverrides() {
    for (const Ref<QualitySetting>& feature : featureOverrides) {
        if (feature) {
            feature->Apply(settings);
        }
    }
}

Ref<QualitySetting> QualityManager::GetPreset(PresetType type, const QString& name) const {
    for (const Ref<ShadowQSettingsValues>& preset : shadowPresets) {
        if (type == PresetType::Shadows && preset->name == name) {
            return preset;
        }
    }
    return {};
}

bool QualityManager::SetPreset(PresetType type, const QString& name) {
    const Ref<QualitySetting> preset = GetPreset(type, name);
    if (!preset) {
        return false;
    }
    ClearPresetsByType(type);
    activePresets.insert(type, preset);
    RequestFeatureOverride(preset);
    return true;
}

void QualityManager::ClearPresetsByType(PresetType type) {
    if (const Ref<QualitySetting> active = activePresets.take(type)) {
        ReleaseFeatureOverride(active);
    }
}

int QualityManager::GetMinTextureMipmapLevel(const TexturePtr& texture) {
    // Without a texture the setting is not read: a picture given up on the way, as most of a fling's are,
    // comes back without one.
    if (!texture) {
        return NoMipmapRule;
    }
    const int minSize = ConfigManager::Get(ConfigSection::Performance, "MinMipmapSize", 256);
    if (minSize < 0) {
        return NoMipmapRule;
    }
    const int shorterSide = std::min(texture->Width(), texture->Height());
    if (shorterSide <= minSize) {
        return 0;
    }
    return minSize == 0 ? NoMipmapRule : shorterSide / minSize - 1;
}

void QualityManager::SetTextureMipmaps(const TexturePtr& texture) {
    if (!texture) {
        return;
    }
    // A small picture keeps the mipmaps it has; a small live one is spared making them in every frame. So for
    // a picture that is not live the rule can only turn them on: one that has them already, as every decoded
    // picture does, is passed over without the setting being read, as each picture handed to a card was.
    const bool live = qobject_cast<RenderTexture*>(texture.get()) != nullptr;
    if (!live && texture->HasMipmaps()) {
        return;
    }
    const int level = GetMinTextureMipmapLevel(texture);
    if (level > 0 || (level == 0 && live)) {
        texture->SetMipmaps(level > 0);
    }
}

void QualityManager::OnApplicationQuit() {
    if (const Ref<PerformanceManager> monitor = PerformanceManager::Instance()) {
        monitor->StopMonitor();
    }
}

} // namespace Vexlin
