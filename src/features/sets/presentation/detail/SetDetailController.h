#pragma once

#include "cards/collectibles/CollectibleEvents.h"
#include "features/sets/business/SetDataHelper.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/ScreenControllerBase.h"

namespace Vexlin {
class LoadingScreenController;
} // namespace Vexlin

namespace Vexlin::Awards {
class AwardsController;
} // namespace Vexlin::Awards

namespace Vexlin::Sets {

class SetCollectiblesListBase;
class SetDetailView;
class SetLevelsList;
class SetVariantsList;
class SetWavesList;

/// The set detail screen: a set's waves, a wave's variants (or an upgradeable set's levels), and a
/// variant's cards with its awards, each level with its meter, title and way back.
class SetDetailController : public ScreenControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Mode { Waves = 0, Variants = 1, Collectibles = 2 };
    Q_ENUM(Mode)

    void Initialize(const Value& initializationData) override;
    Task<> ForceRefresh();
    void SetMode(Mode mode, bool refreshing);
    Mode CurrentMode() const { return currentMode; }

protected:
    void Awake() override;
    void OnDestroy() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override {}

private:
    const WaveModelPtr& AllWavesModel();
    Task<> InitStartingModeAsync(SetDetailInitializationData data, int generation);
    void ResetMode();
    Task<> ShowWaveAsync(int generation);
    Task<> ShowVariantAsync(bool refreshing, int generation);
    Task<QString> GetActiveVariantNameAsync(VariantModelPtr variant);
    QString ActiveWaveName(const WaveModelDataPtr& wave) const;
    bool IsCurrent(int generation) const { return generation == modeGeneration; }
    bool IsUpgradable() const;
    bool IsSingleWave() const;
    bool ShowsDescription() const;

    void OnWave(const WaveModelPtr& waveModel);
    Task<> ShowWave(WaveModelPtr waveModel);
    void OnAllWaves();
    void OnVariant(const VariantModelPtr& variantModel);
    void OnLevel(const VariantModelPtr& variantModel);
    void OnClaim();
    void OnRedemptionAcquired(const Collectibles::RedemptionAcquiredEvent& event);

    AUTHORED_REQUIRED(SetDetailView, view);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED_REQUIRED(SetWavesList, wavesList);
    AUTHORED_REQUIRED(SetVariantsList, variantsList);
    /// The upgrade levels; a screen without upgradable sets may leave them out.
    AUTHORED_REF(SetLevelsList, levelsList);
    AUTHORED_REF(SetCollectiblesListBase, collectiblesList);
    /// The shown variant's awards, which a screen may leave out.
    AUTHORED_REF(Awards::AwardsController, awardsController);

    bool initialized = false;
    Mode currentMode = Mode::Waves;
    bool collectiblesAcquiredSinceRefresh = false;
    QString variantId;
    std::shared_ptr<SetDataHelper> dataHelper;
    WaveModelPtr allWavesModel;
    /// Each mode switch starts a new generation; the steps of an older one stop at their next wait.
    int modeGeneration = 0;
};

} // namespace Vexlin::Sets
