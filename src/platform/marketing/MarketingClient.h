#pragma once

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "platform/analytics/AnalyticsSink.h"

#include <memory>
#include <optional>

namespace Vexlin {

/// One thing that came with a platform purchase.
struct IapReward {
    QString Name;
    /// "currency", "item", or the kind of an object, such as "pack".
    QString Kind;
    qint64 Amount = 0;
};

/// A purchase in the platform's app store.
struct IapReport {
    QString ProductId;
    double ProductPrice = 0;
    QString Currency;
    QList<IapReward> Rewards;
    QString PurchaseData;
    QString DataSignature;
};

/// Told about the service's in-app messages, which it draws over the app itself.
class InAppMessageListener {
public:
    virtual ~InAppMessageListener() = default;

    virtual void OnShow() = 0;
    virtual void OnShowing() = 0;
    virtual void OnDismiss() = 0;
};

/// Told when the user taps a message button that carries an action of the app's own.
class CustomButtonListener {
public:
    virtual ~CustomButtonListener() = default;

    virtual void OnAction(const QString& customAction) = 0;
};

/// The marketing service, which takes events and delivers the remote configuration as named resources.
class MarketingClient : public AnalyticsSink {
public:
    using Resource = StringMap<QString>;

    struct Configuration {
        int AppId = 0;
        QString ApiKey;
        QString AppStore;
        QString Region;
        std::shared_ptr<InAppMessageListener> MessageListener;
        std::shared_ptr<CustomButtonListener> ButtonListener;
    };

    struct IdentifyFailure {
        int HttpCode = 0;
        QString Message;
    };

    virtual void Init(const Configuration& configuration) = 0;
    virtual void SetPushNotificationsEnabled(bool isEnabled) = 0;

    /// Raises ResourcesUpdated when they have arrived, which may be never, and again for each later arrival.
    /// Those that an earlier launch kept may arrive within the call.
    virtual void RefreshUserResourcesAndCampaigns() = 0;
    /// Null when there is no resource of that name.
    virtual const Resource* FindResource(const QString& name) const = 0;
    Event<> ResourcesUpdated;

    virtual Task<std::optional<IdentifyFailure>> Identify(QString userId) = 0;
    virtual QString UserId() const = 0;

    virtual void Iap(const IapReport& report) = 0;
    virtual void Purchase(const QString& item, const QString& currency, qint64 cost, int quantity) = 0;
    virtual void CurrencyGiven(const QString& currency, qint64 amount) = 0;
};

} // namespace Vexlin
