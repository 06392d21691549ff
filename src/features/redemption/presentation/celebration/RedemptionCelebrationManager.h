#pragma once

#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/events/ScopeGuard.h"
#include "features/redemption/business/RedemptionCelebrationData.h"
#include "features/redemption/business/RedemptionPorts.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationView.h"
#include "ui/loading/LoadingGuard.h"
#include "ui/navigation/IDeepLinkLockable.h"

namespace Vexlin::Redemption {

class FlowRedemptionSequence;

/// Plays reward celebrations: turns a claim into one record per kind, has the template factory make the
/// theme's flow, and plays it under a navigation lock, with skip, exit and the back key, between a started
/// and a completed event.
class RedemptionCelebrationManager : public MonoBehaviourSingleton<RedemptionCelebrationManager>,
                                     public IDeepLinkLockable {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto CONTAINER_NONE = ContainerRedemptionSequenceData::NoContainer;
    static constexpr auto THEME_DEFAULT = "default";
    static constexpr auto THEME_MYSTERYBOX = "MysteryBox";
    static constexpr auto THEME_CRAFTING = "Crafting";
    static constexpr auto THEME_CAMPAIGN = "Campaign";
    static constexpr auto THEME_CONTEST = "Contest";
    static constexpr auto THEME_BURN = "Burn";
    static inline const QStringList THEME_KEYS{THEME_MYSTERYBOX, THEME_CRAFTING, THEME_CAMPAIGN,
                                               THEME_CONTEST, THEME_BURN};

    static inline bool& LockSequenceFlow = RedemptionPorts::LockSequenceFlow;

    static bool ShowCurrencyRedemptions();
    static bool ShowXpRedemptions();

    using MonoBehaviourSingleton::MonoBehaviourSingleton;

    /// From the start of a celebration to its end, for the looks that only show meanwhile.
    OBSERVABLE(bool, playing, Playing, false);
    /// Off while a step with controls of its own plays, which moves the celebration on itself.
    OBSERVABLE(bool, tapToContinue, TapToContinue, true);

    /// Turns the tap that moves the celebration on off while a step with controls of its own plays, and on
    /// again when the guard goes.
    static ScopeGuard HoldTapToContinue();

    /// Plays one celebration from start to end. True unless the user left it for another screen.
    Task<bool> PlayAsync(CelebrationDataPtr data);
    /// One record per kind; none when cancelled.
    Task<CreateDataPtr> ConvertData(CelebrationDataPtr data, CancellationToken token);

    /// Ends the running celebration because the user leaves it for another screen.
    void ForceComplete();
    void SetVisible(bool visible);
    void EnableIterate(bool enable);

    Ref<RedemptionCelebrationView> View() const { return view.Get(); }
    Ref<LayeredScene> GetLayeredScene() const { return layeredScene.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// One call of PlayAsync: an overlapping call ends the one before, and each call's ending touches only
    /// what is its own.
    struct Run {
        CancellationSource source;
        Ref<FlowRedemptionSequence> flow;
        LoadingGuard overlay;
        bool willReturn = true;
    };

    Task<bool> PlaySequence(CreateDataPtr data, CancellationToken token, std::shared_ptr<Run> run);
    Task<QList<RedemptionStepDataPtr>> ConvertCurrencies(CelebrationDataPtr data, QString themeKey,
                                                         CancellationToken token);
    Task<bool> ConvertCustomizations(CelebrationDataPtr data, QString themeKey, CreateDataPtr created,
                                     CancellationToken token);
    Task<bool> ConvertUpgrades(CelebrationDataPtr data, QString themeKey, CreateDataPtr created,
                               CancellationToken token);
    void Finish(const std::shared_ptr<Run>& run, const CelebrationDataPtr& data);

    void OnIterate();
    void OnExit();
    bool BackButtonTriggered();
    void Cleanup();
    void CleanupRun(Run& run);
    void ResetView();

    AUTHORED_REF(LayeredScene, layeredScene);
    AUTHORED_REF(RedemptionCelebrationView, view);
    /// Where the flows go; the manager's own object without it.
    AUTHORED_REF(SceneObject, flowAttach);

    std::shared_ptr<Run> current;
    /// Celebrations under way, an ending one included.
    int playingCount = 0;
};

} // namespace Vexlin::Redemption
