#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "platform/ads/AdNetworks.h"

#include <QHash>

#include <memory>

namespace Vexlin::Ads {

/// Rewarded coin and gem videos of the engine vendor's ad service, switched on by the settings. After a
/// finished video the profile is fetched again and its gain celebrated.
class UnityAdService : public StartupSingleton<UnityAdService>,
                       public IStartupSystemAsync,
                       public AdServiceListener {
public:
    static constexpr auto AD_TYPE_COINS = "coins";
    static constexpr auto AD_TYPE_GEMS = "gems";
    static constexpr auto OS_ANDROID = "android";
    static constexpr auto OS_IOS = "ios";

    /// The ad service's server-side user data.
    struct UnityAdOptions {
        QString ProfileId;
        QString App;
        QString AdType;
        QString Os;

        QString ToJson() const;
    };

    /// The build's service; `app/` fills it in. Without one the system is switched off.
    static inline std::shared_ptr<EngineAdService> Service;

    std::optional<bool> Enabled() const override;
    Task<bool> StartupAsync() override;

    void ShowCoinsVideo();
    void ShowGemsVideo();
    /// False, after the no-ads popup, when the service has not started.
    bool ShowPlacement(const QString& placementId, const QString& adType);
    void ShowNoAdsAvailablePopup() const;
    Task<> ShowRedemptionCelebration(QString placementId);

    void OnInitializationComplete() override;
    void OnInitializationFailed(int error, const QString& message) override;
    void OnAdLoaded(const QString& placementId) override;
    void OnFailedToLoad(const QString& placementId, AdLoadError error, const QString& message) override;
    void OnShowFailure(const QString& placementId, AdShowError error, const QString& message) override;
    void OnShowStart(const QString& placementId) override;
    void OnShowClick(const QString& placementId) override;
    void OnShowComplete(const QString& placementId, AdShowCompletionState state) override;

private:
    QString GAME_ID;
    QString COIN_PLACEMENT_ID;
    QString GEM_PLACEMENT_ID;
    QString APP;
    QHash<QString, QString> adTypeMap;
};

} // namespace Vexlin::Ads
