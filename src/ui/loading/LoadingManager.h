#pragma once

#include "core/startup/MonoBehaviourSingleton.h"
#include "ui/loading/LoadingGuard.h"
#include "ui/navigation/IDeepLinkLockable.h"

#include <limits>

namespace Vexlin {

class GameObjectPool;
class LoadingScreen;

namespace LoadingScreenTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(LoadingScreenType)

/// The kinds of overlay for a part of a screen.
enum class LoadingScreenType {
    /// Dims the area, under a spinner.
    Default,
    /// The same with a spinner that shrinks to fit, for small areas.
    Dynamic,
    /// A shimmer in the place of a picture.
    Texture,
    /// Hides the area behind the screen's background, under a spinner.
    Universal,
    /// The spinner alone.
    DefaultNoOverlay,
};
Q_ENUM_NS(LoadingScreenType)

} // namespace LoadingScreenTypes

using LoadingScreenTypes::LoadingScreenType;

struct LoadingOptions {
    static constexpr Seconds NoTimeout{std::numeric_limits<float>::max()};

    /// Zero for the default of 70 seconds.
    Seconds Timeout{0};
    QString Text;
    bool ShowOverlay = true;
    bool ShowAnimation = true;
};

/// Owns the overlay that covers the whole screen and locks navigation while anybody asks for it, and the
/// pools of those that cover one area.
class LoadingManager : public MonoBehaviourSingleton<LoadingManager>, public IDeepLinkLockable {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Seconds TimeoutBuffer = 2s;
    static constexpr int InitialTargetedLoadScreenPoolCount = 3;
    static constexpr int MaxTargetedLoadScreenPoolCount = 10;

    /// `const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();`. The overlay goes at the
    /// end of the frame in which the last guard does. If the time runs out first, the server-error popup
    /// takes its place. Text and flags count only when the overlay is not up yet. Without a manager nothing
    /// happens.
    static LoadingGuard ShowFullScreenLoadingScreen(const LoadingOptions& options = {});
    static bool IsFullScreenLoadingScreenDisplayed();

    /// Ends one request whose guard was detached.
    static void HideFullScreenLoadingScreen();
    static bool HasDetachedRequest();

    /// An overlay stretched over `target`; LoadingScreenController does the bookkeeping.
    Ref<SceneObject> ShowTargetedLoadingScreen(const Ref<QObject>& target, LoadingScreenType type);
    void HideTargetedLoadingScreen(const Ref<SceneObject>& overlay, LoadingScreenType type);

protected:
    void Awake() override;
    void Start() override;

private:
    friend class LoadingGuard;

    LoadingGuard Request(const LoadingOptions& options);
    void Release(int request);
    void OnFrameEnding();
    void TurnOff();
    void TimeOut();
    Ref<GameObjectPool> GetObjectPool(LoadingScreenType type) const;

    AUTHORED_REQUIRED(LoadingScreen, loadingScreen);
    /// In the order of LoadingScreenType. The first one serves the kinds that have none.
    AUTHORED_LIST(GameObjectPool, targetedLoadScreenPools);

    QList<int> requests;
    QList<int> detachedRequests;
    static inline int lastRequest = 0;
    /// In real time. It has a value exactly while the overlay is up.
    std::optional<double> deadline;
};

} // namespace Vexlin
