#pragma once

#include "core/performance/QualitySettings.h"
#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/rendering/Texture.h"

namespace Vexlin {

enum class PresetType { Shadows };

/// Sets the frame rate and the anti-aliasing from a table of profiles, lets features lower the quality for as
/// long as they need, and decides which textures get mipmaps.
class QualityManager : public MonoBehaviourSingleton<QualityManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Applies the configured profile, by default the best.
    void Initialize();

    int CurrentProfile() const { return currentProfile; }
    int GetMaxProfileIndex() const;
    /// An index outside the table is ignored.
    void SetProfile(int requested);
    const QualitySettings& Settings() const { return settings; }

    /// The latest request is applied last. What a released one lowered stays low until the next profile.
    void RequestFeatureOverride(const Ref<QualitySetting>& feature);
    void ReleaseFeatureOverride(const Ref<QualitySetting>& feature);

    Ref<QualitySetting> GetPreset(PresetType type, const QString& name) const;
    /// Takes the place of the type's active preset. False, and no change, for an unknown name.
    bool SetPreset(PresetType type, const QString& name);
    void ClearPresetsByType(PresetType type);

    /// How many mipmap levels the texture may drop; -1 for no texture, and when the settings give no rule.
    static int GetMinTextureMipmapLevel(const TexturePtr& texture);
    static void SetTextureMipmaps(const TexturePtr& texture);

protected:
    void OnApplicationQuit() override;

private:
    void ApplyFeatureOverrides();

    /// From the poorest to the best: one for each performance state.
    AUTHORED_LIST(QualityProfile, performanceProfiles);
    AUTHORED_LIST(ShadowQSettingsValues, shadowPresets);

    QualitySettings settings;
    QList<Ref<QualitySetting>> featureOverrides;
    QMap<PresetType, Ref<QualitySetting>> activePresets;
    int currentProfile = 0;
};

} // namespace Vexlin
