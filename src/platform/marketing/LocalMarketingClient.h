#pragma once

#include "platform/analytics/FileAnalyticsSink.h"
#include "platform/marketing/MarketingClient.h"

namespace Vexlin {

/// The marketing service on the desktop: resources come from the deployment's own address, and everything
/// that the app reports goes to a file in the data folder. The resources last fetched are kept there too, and
/// a launch starts with them while it fetches fresh ones.
class LocalMarketingClient : public MarketingClient, public LifetimeOwner {
public:
    explicit LocalMarketingClient(QString resourcesAddress) : resourcesUrl(std::move(resourcesAddress)) {}

    void Init(const Configuration& configuration) override;
    /// As Init was given it. The desktop draws no in-app messages, so its listeners are never told.
    const Configuration& Settings() const { return settings; }
    bool IsReady() const override { return isInitialized; }
    void SetPushNotificationsEnabled(bool isEnabled) override;

    void RefreshUserResourcesAndCampaigns() override;
    const Resource* FindResource(const QString& name) const override { return resources.Find(name); }

    Task<std::optional<IdentifyFailure>> Identify(QString id) override;
    QString UserId() const override;

    void SendEvent(const QString& name, const ValueMap& parameters) override;
    void Iap(const IapReport& report) override;
    void Purchase(const QString& item, const QString& currency, qint64 cost, int quantity) override;
    void CurrencyGiven(const QString& currency, qint64 amount) override;

private:
    Task<> FetchResources();
    /// Takes the resources kept by an earlier launch from the same address; false when there are none.
    bool TakeKeptResources();
    void KeepResources() const;

    QString resourcesUrl;
    Configuration settings;
    FileAnalyticsSink events{FileAnalyticsSink::Marketing};
    StringMap<Resource> resources;
    bool hasResources = false;
    QString userId;
    bool isInitialized = false;
};

} // namespace Vexlin
