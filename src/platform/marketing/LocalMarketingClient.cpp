/*
 * Records what the app reports as events in a local file, and serves named resources fetched over
 * HTTP. The reporting methods shape their arguments into an event and pass it through SendEvent to
 * one sink. Resources take another path: a refresh first loads the copy on disk if nothing has
 * been loaded yet, then starts a fetch whose answer replaces the map, is saved and raises
 * ResourcesUpdated. Both sources fill the same map, which FindResource reads.
 */
#include "platform/marketing/LocalMarketingClient.h"

#include "engine/records/Json.h"
#include "engine/tasks/Tasks.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"
#include "platform/storage/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace Vexlin {
namespace {

constexpr Seconds FetchTimeout = 15s;

struct ResourcesAnswer {
    RECORD(ResourcesAnswer);
    FIELD(StringMap<MarketingClient::Resource>, resources);
};

/// The resources last fetched, and from where, kept for the next launch.
struct KeptResources {
    RECORD(KeptResources);
    FIELD(QString, address);
    FIELD(StringMap<MarketingClient::Resource>, resources);
};

constexpr auto KeptFolder = "marketing";
constexpr auto KeptFile = "marketing/resources.json";

} // namespace

void LocalMarketingClient::Init(const Configuration& configuration) {
    isInitialized = true;
    settings = configuration;
    SendEvent("client.session_start", {{"app_id", configuration.AppId},
                                       {"app_store", configuration.AppStore},
                                       {"region", configuration.Region}});
}

void LocalMarketingClient::SetPushNotificationsEnabled(bool isEnabled) {
    SendEvent("client.push_notifications", {{"enabled", isEnabled}});
}

// Answers nullopt, meaning no failure, for any id. An empty id makes UserId fall back to the
// device's id again.
Task<std::optional<MarketingClient::IdentifyFailure>> LocalMarketingClient::Identify(QString id) {
    userId = id;
    SendEvent("client.identify", {{"user_id", id}});
    co_return std::nullopt;
}

QString LocalMarketingClient::UserId() const {
    return userId.isEmpty() ? Device::Id() : userId;
}

void LocalMarketingClient::SendEvent(const QString& name, const ValueMap& parameters) {
    events.SendEvent(name, parameters);
}

void LocalMarketingClient::Iap(const IapReport& report) {
    ValueMap rewards;
    for (const IapReward& reward : report.Rewards) {
        rewards.Set(reward.Name, ValueMap{{"type", reward.Kind}, {"amount", reward.Amount}});
    }
    // The receipt and its signature prove the purchase, and so stay out of a plain file.
    SendEvent("client.iap", {{"product_id", report.ProductId},
                             {"cost", report.ProductPrice},
                             {"currency", report.Currency},
                             {"rewards", rewards}});
}

void LocalMarketingClient::Purchase(const QString& item, const QString& currency, qint64 cost, int quantity) {
    SendEvent("client.purchase",
              {{"item", item}, {"currency", currency}, {"cost", cost}, {"quantity", quantity}});
}

void LocalMarketingClient::CurrencyGiven(const QString& currency, qint64 amount) {
    SendEvent("client.currency_given", {{"currency", currency}, {"amount", amount}});
}

// The first call can lead to two ResourcesUpdated events: one within the call for the kept copy,
// one later for the fetched answer. Once hasResources is set the file is not read again, so an old
// copy can't replace fetched resources.
void LocalMarketingClient::RefreshUserResourcesAndCampaigns() {
    // As the service's own clients do, the resources of the last launch serve until fresh ones arrive.
    if (!hasResources && TakeKeptResources()) {
        ResourcesUpdated.Raise();
    }
    FetchResources();
}

Task<> LocalMarketingClient::FetchResources() {
    if (resourcesUrl.isEmpty()) {
        co_return;
    }
    const HttpResponse response = co_await HttpClient::Get(resourcesUrl, {}, FetchTimeout);
    // A failed request and an unreadable body both end as nullopt, which leaves the current
    // resources and the kept file as they were and raises nothing.
    const auto answer = response.IsSuccess() ? TryFromJson<ResourcesAnswer>(response.Body) : std::nullopt;
    if (answer) {
        // The map is replaced, not merged, so a name absent from the answer is gone afterwards. It
        // is set before the event is raised, because listeners look their resources up in it.
        resources = answer->resources;
        hasResources = true;
        KeepResources();
        ResourcesUpdated.Raise();
    }
}

bool LocalMarketingClient::TakeKeptResources() {
    QFile file(DataFolder::File(KeptFile));
    const auto kept =
        file.open(QIODevice::ReadOnly) ? TryFromJson<KeptResources>(file.readAll()) : std::nullopt;
    // Those of another deployment say nothing of this one.
    if (!kept || kept->address != resourcesUrl) {
        return false;
    }
    resources = kept->resources;
    hasResources = true;
    return true;
}

void LocalMarketingClient::KeepResources() const {
    // QSaveFile does not create missing folders, so on a first launch the open below would fail
    // without this.
    QDir().mkpath(DataFolder::File(KeptFolder));
    KeptResources kept;
    kept.address = resourcesUrl;
    kept.resources = resources;
    // Written whole or not at all, so that a launch never reads half of it.
    QSaveFile file(DataFolder::File(KeptFile));
    if (file.open(QIODevice::WriteOnly) && file.write(ToJsonBytes(kept)) >= 0) {
        // Until this call the data sits in a temporary file; if the write failed, that file is
        // dropped and the earlier copy stays.
        file.commit();
    }
}

} // namespace Vexlin
