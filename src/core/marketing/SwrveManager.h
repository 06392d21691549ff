#pragma once

#include "core/config/IConfig.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/marketing/MarketingClient.h"

#include <functional>
#include <memory>

namespace Vexlin {

/// The app's bridge to the marketing service. It starts the service's client, names the user to it, reports
/// purchases, and is the source of the remote configuration: one resource for each section.
class SwrveManager : public MonoBehaviourSingleton<SwrveManager>, public IConfig, public IStartupSystemAsync {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto PUSH_NOTIFICATION_ENABLED_KEY = "PushNotificationEnabled";

    SwrveManager();
    ~SwrveManager() override;

    /// False when the resources have not arrived within about a second; the packaged settings then apply
    /// until they do.
    Task<bool> StartupAsync() override;
    Task<bool> WaitForSwrveToInitializeAsync();

    static bool IsSwrveReady() { return isSwrveReady; }
    /// Raised once, when the first resources arrive.
    static inline Event<> OnSwrveReady;

    std::optional<QString> TryGetConfigValue(ConfigSection section, const QString& key) const override;
    QStringList GetConfigKeys(ConfigSection section) const override;
    void OnConversionFailed(const QString& failure) const override;

    /// Waits until a profile id is stored, then names the user by it.
    Task<bool> SetUserId();
    /// Empty until the client has started.
    QString GetUserId() const;

    void Iap(const IapReport& report);
    void Purchase(const QString& item, const QString& currency, qint64 cost, int quantity);
    void CurrencyGiven(const QString& givenCurrency, qint64 amount);
    void EnablePushNotifications();

    MarketingClient& Client() const { return *client; }

    /// Make the listeners that the client is given for its in-app messages; empty for none. `app/` fills
    /// them in.
    static inline std::function<std::shared_ptr<InAppMessageListener>()> MakeMessageListener;
    static inline std::function<std::shared_ptr<CustomButtonListener>()> MakeButtonListener;

private:
    void StartClient();
    void OnResourcesUpdated();
    const MarketingClient::Resource* FindResource(ConfigSection section) const;

    static inline bool isSwrveReady = false;
    std::unique_ptr<MarketingClient> client;
    /// Ends a pause of the wait for the resources as soon as they arrive.
    TaskCompletionSource<> resourcesArrived;
    bool resourcesCame = false;
};

} // namespace Vexlin
