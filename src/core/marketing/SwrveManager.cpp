/*
 * Starts the marketing client, waits for its first resources and then answers configuration reads
 * from them. StartupAsync starts the client and waits a bounded time; OnResourcesUpdated sets the
 * shared ready flag, tells ConfigManager and ends that wait. Every configuration read goes through
 * FindResource, which finds nothing until the flag is set. Purchase and currency reports go
 * straight to the client.
 */
#include "core/marketing/SwrveManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/Deployment.h"
#include "core/config/IniSettings.h"
#include "core/logging/VELog.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "platform/device/PlatformUtility.h"
#include "platform/marketing/LocalMarketingClient.h"

namespace Vexlin {
namespace {

// Twenty checks with pauses of at most 50 ms hold start-up back for about one second.
constexpr int ReadyChecks = 20;
constexpr Seconds ReadyCheckPause = 50ms;

// Runs while the client is being started, so both listener factories must be filled in before
// StartupAsync. Any push provider other than Amazon's counts as the Google store.
MarketingClient::Configuration ClientConfiguration() {
    const bool isAmazon = PlatformUtility::GetSupportedPNPlatform() == PushProvider::AmazonDeviceMessaging;
    return {
        .AppId = IniSettings::Get<int>(ConfigSection::Application, "SwrveAppId"),
        .ApiKey = IniSettings::Get<QString>(ConfigSection::Application, "SwrveApiKey"),
        .AppStore = isAmazon ? "amazon" : "google",
        .Region = "EU",
        .MessageListener = SwrveManager::MakeMessageListener ? SwrveManager::MakeMessageListener() : nullptr,
        .ButtonListener = SwrveManager::MakeButtonListener ? SwrveManager::MakeButtonListener() : nullptr,
    };
}

} // namespace

SwrveManager::SwrveManager()
    : client(std::make_unique<LocalMarketingClient>(Deployment::RemoteConfigUrl())) {}

SwrveManager::~SwrveManager() {
    // Reads made while the rest of the app shuts down fall back to the packaged settings.
    ConfigManager::Remove(this);
}

Task<bool> SwrveManager::StartupAsync() {
    if (!client->IsReady()) {
        StartClient();
    }
    client->RefreshUserResourcesAndCampaigns();
    return WaitForSwrveToInitializeAsync();
}

// The flag decides the result, and it is read before the first pause, so a call made after the
// resources came returns true without waiting.
Task<bool> SwrveManager::WaitForSwrveToInitializeAsync() {
    for (int check = 0; check < ReadyChecks; ++check) {
        if (isSwrveReady) {
            EngineLog::Info("Swrve is ready");
            co_return true;
        }
        EngineLog::Info("Swrve is not ready, waiting");
        // An arrival cuts the pause short. The next check then succeeds, because
        // OnResourcesUpdated sets the flag before it completes this source.
        co_await WhenAny(Delay(ReadyCheckPause), resourcesArrived.GetTask());
    }
    co_return false;
}

// A key stored with an empty text still counts as an answer; only a missing resource or key gives
// none.
std::optional<QString> SwrveManager::TryGetConfigValue(ConfigSection section, const QString& key) const {
    const MarketingClient::Resource* resource = FindResource(section);
    return resource && resource->Contains(key) ? std::optional(resource->At(key)) : std::nullopt;
}

QStringList SwrveManager::GetConfigKeys(ConfigSection section) const {
    const MarketingClient::Resource* resource = FindResource(section);
    return resource ? resource->Keys() : QStringList();
}

void SwrveManager::OnConversionFailed(const QString& failure) const {
    EngineLog::Error("Swrve Resource Manager: " + failure);
}

// The wait for a profile id has no time limit. The client is therefore asked for its state after
// the wait, not before it.
Task<bool> SwrveManager::SetUserId() {
    co_await WaitWhile([] { return NorkaPlayerPrefs::p_ProfileId.Value().isEmpty(); });
    if (!client->IsReady()) {
        co_return false;
    }
    const auto failure = co_await client->Identify(NorkaPlayerPrefs::p_ProfileId);
    if (failure) {
        EngineLog::Error(Format("ERROR INITIALIZING SWRVE: {0}: {1}", failure->HttpCode, failure->Message));
    }
    co_return !failure;
}

QString SwrveManager::GetUserId() const {
    return client->IsReady() ? client->UserId() : "";
}

// A report made before the client is ready is dropped, not queued. The same holds for Purchase and
// CurrencyGiven.
void SwrveManager::Iap(const IapReport& report) {
    if (client->IsReady()) {
        client->Iap(report);
    }
}

void SwrveManager::Purchase(const QString& item, const QString& currency, qint64 cost, int quantity) {
    if (client->IsReady()) {
        client->Purchase(item, currency, cost, quantity);
    }
}

void SwrveManager::CurrencyGiven(const QString& givenCurrency, qint64 amount) {
    if (client->IsReady()) {
        client->CurrencyGiven(givenCurrency, amount);
    }
}

void SwrveManager::EnablePushNotifications() {
    client->SetPushNotificationsEnabled(true);
    PlayerPrefRecord<bool>(PUSH_NOTIFICATION_ENABLED_KEY).SetValue(true);
    PlayerPrefs::Save();
}

void SwrveManager::StartClient() {
    const MarketingClient::Configuration configuration = ClientConfiguration();
    if (configuration.AppId == 0) {
        VELog::LogError("No Swrve App ID available. App configuration not set.");
    }
    // Subscribed before Init, so that no update raised during Init is missed.
    client->ResourcesUpdated.Add(this, &SwrveManager::OnResourcesUpdated);
    client->Init(configuration);
    // Not awaited, so a profile id that is not stored yet does not hold up start-up.
    SetUserId();
}

// The flag comes first because whoever reacts to the calls below reads through FindResource, which
// would still find nothing.
void SwrveManager::OnResourcesUpdated() {
    isSwrveReady = true;
    // Every arrival may change the configuration's answers, the first from none.
    ConfigManager::SourceChanged();
    // Later arrivals stop here, after refreshing the configuration: the event and the end of the
    // wait belong to the first one.
    if (std::exchange(resourcesCame, true)) {
        return;
    }
    OnSwrveReady.Raise();
    // Start-up goes on inside this call, after those that wait for the configuration have taken it in.
    resourcesArrived.TrySetResult();
}

// The section's enum name is the key of its resource, so renaming an enumerator cuts that section
// off from its values. Callers use the pointer at once and do not keep it.
const MarketingClient::Resource* SwrveManager::FindResource(ConfigSection section) const {
    return isSwrveReady ? client->FindResource(EnumName(section)) : nullptr;
}

} // namespace Vexlin
