/*
 * Holds which edition is running (bundle, environment, active app, supported apps and year) and
 * forms the server addresses from it. The identity is filled from the settings at the first
 * question about it and kept; after that only SetApp changes it. SwitchApp builds on SetApp: it
 * then rebuilds the factories, puts the matching tokens in use and reloads the card metadata, in
 * that order. The address builders read the active app anew on each call, so they follow a switch.
 */
#include "core/config/GameConfig.h"

#include "core/config/ConfigManager.h"
#include "core/config/Deployment.h"
#include "core/config/EditionDependents.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "core/session/AuthorizationService.h"
#include "engine/events/EngineLog.h"
#include "engine/text/Format.h"

#include <QHash>

namespace Vexlin {

namespace {

using AppName = GameConfig::AppName;
using BundleName = GameConfig::BundleName;
using Environment = GameConfig::Environment;

// Unknown and 0 are what remains when a setting is missing.
struct Identity {
    BundleName bundle = BundleName::Unknown;
    Environment environment = Environment::Unknown;
    AppName app = AppName::Unknown;
    QList<AppName> supportedApps;
    int year = 0;
};

void ApplyConfigSettings(Identity& identity) {
    constexpr ConfigSection Section = ConfigSection::Application;
    identity.bundle = ConfigManager::Get(Section, "BundleName", BundleName::Unknown);
    identity.environment = ConfigManager::Get(Section, "Environment", Environment::Unknown);
    identity.supportedApps = ConfigManager::GetArray<AppName>(Section, "SupportedApps");
    identity.year = ConfigManager::Get(Section, "Year", 0);
    // Has to come last: SetApp checks the app against the supported ones, which it reads back
    // through Running() from this half-filled identity. If it refuses, the app stays Unknown.
    GameConfig::SetApp(GameConfig::DefaultApp());
}

Identity& Running() {
    static Identity identity;
    // A flag of its own, because filling the identity comes back here.
    static bool isFilled = false;
    // The flag is set before the filling starts, so the nested call returns the identity as filled
    // so far instead of recursing without end.
    if (!std::exchange(isFilled, true)) {
        ApplyConfigSettings(identity);
    }
    return identity;
}

// Without both, a host name would contain "unknown", so the address builders return a null string
// instead.
bool HasHosts() {
    return GameConfig::App() != AppName::Unknown && GameConfig::Env() != Environment::Unknown;
}

} // namespace

BundleName GameConfig::Bundle() {
    return Running().bundle;
}

QString GameConfig::BundleString() {
    return EnumName(Bundle());
}

Environment GameConfig::Env() {
    return Running().environment;
}

QString GameConfig::EnvString() {
    return EnumName(Env());
}

AppName GameConfig::App() {
    return Running().app;
}

QString GameConfig::AppString() {
    return EnumName(App());
}

int GameConfig::Year() {
    return Running().year;
}

// The bundle Soccer gives "soccer" in production and "soccer-" followed by the environment's name
// elsewhere, so builds for different environments have different schemes.
QString GameConfig::URLScheme() {
    return Env() == Environment::Prod ? BundleStringLower() : BundleStringLower() + '-' + EnvStringLower();
}

QList<AppName> GameConfig::SupportedApps() {
    return Running().supportedApps;
}

// The two enumerations are compared by the names of their members, so an app and its bundle must
// be spelled alike.
bool GameConfig::IsAppBundle(AppName app) {
    return EnumName(app) == BundleString();
}

// A bundle with no app of the same name gives Unknown, as does a number outside the enumeration.
AppName GameConfig::GetAppNameFromBundleName(BundleName bundle) {
    return IsDefined(bundle) ? ParseEnum<AppName>(EnumName(bundle)).value_or(AppName::Unknown)
                             : AppName::Unknown;
}

// A refusal is logged and leaves the active app as it was.
bool GameConfig::SetApp(AppName app) {
    if (app == AppName::Unknown) {
        EngineLog::Error("Cannot set current app to Unknown!");
        return false;
    }
    if (!SupportedApps().contains(app)) {
        EngineLog::Error(Format("Attempting to set app to unsupported app={0}", app));
        return false;
    }
    Running().app = app;
    return true;
}

// The app is set before anything else because the factories rebuilt next look things up by the
// active app. When a later step fails, the result is false and the new app remains set.
Task<bool> GameConfig::SwitchApp(AppName app) {
    if (!SetApp(app)) {
        co_return false;
    }
    EditionDependents::ReinitializeFactories();

    if (IsAppBundle(app)) {
        // Back to the build's own edition: its stored tokens serve again, and stay stored as they are.
        AuthorizationData::JwtData jwtData;
        jwtData.ProfileId = NorkaPlayerPrefs::p_DrovelProfileId.Value();
        jwtData.Jwt = NorkaPlayerPrefs::p_DrovelToken.Value();
        jwtData.JwtRefreshToken = NorkaPlayerPrefs::p_DrovelRefreshToken.Value();
        AuthorizationManager::UpdateJwt(jwtData, false);
    } else {
        const JwtRefreshResult result =
            co_await AuthorizationService::Instance()->GroupedRefreshQuennelJwtAsync(
                NorkaPlayerPrefs::p_DrovelToken.Value());
        const std::optional<AuthorizationData::JwtData> tokens =
            result.Succeeded() ? result.Data->Data : std::nullopt;
        // A reply counts only with all three parts present. Otherwise the switch ends before
        // UpdateJwt, and the tokens in use are not replaced by an incomplete set.
        if (!tokens || tokens->Jwt.isEmpty() || tokens->JwtRefreshToken.isEmpty() ||
            tokens->ProfileId.isEmpty()) {
            EngineLog::Error(Format("Failed to GenerateJwt when switching app! app={0}", app));
            co_return false;
        }
        AuthorizationManager::UpdateJwt(tokens, false);
    }

    // Tested first, since calling an empty std::function throws. An answer of none lets the switch
    // go on; only a definite false fails it.
    if (EditionDependents::ReloadCardMetadata) {
        if (const std::optional<bool> loaded = co_await EditionDependents::ReloadCardMetadata();
            loaded && !*loaded) {
            EngineLog::Error(Format("Failed to initialize binder settings when switching app! app={0}", app));
            co_return false;
        }
    }

    EngineLog::Info(Format("Successfully switched to app={0}", app));
    co_return true;
}

// The result is dropped, so a failure shows only in the log.
Task<> GameConfig::SwitchToDefaultApp() {
    co_await SwitchApp(DefaultApp());
}

QString GameConfig::ForceUpdateUrl() {
    return ConfigManager::Get(ConfigSection::Store, "ForceUpdateUrl", "");
}

QString GameConfig::RateAppUrl() {
    return ConfigManager::Get(ConfigSection::Store, "RateAppUrl", "");
}

QString GameConfig::SocialSharingUrl() {
    return ConfigManager::Get(ConfigSection::Store, "SocialSharingUrl", "");
}

QString GameConfig::URLForS3WithEndPoint(const QString& endPoint) {
    if (endPoint.isEmpty() || !HasHosts()) {
        return {};
    }
    // Every picture of a card asks for its folder's address, a row of cards at a time while a grid is flung:
    // each folder's is formed once for the app in use and the settings as loaded, which name the asset
    // domain, and again when either changes.
    struct Formed {
        AppName app;
        int settings = 0;
        QString url;
    };
    // One map for each thread, so no lock is needed.
    thread_local QHash<QString, Formed> formed;
    const AppName app = App();
    // A folder asked for the first time gets an entry with an empty address, which the test below
    // takes as not yet formed.
    Formed& folder = formed[endPoint];
    if (folder.url.isEmpty() || folder.app != app || folder.settings != IniSettings::Generation()) {
        const QString domain = Deployment::AssetDomain();
        // The whole address is put in lower case, the folder included: the end point Cards/Small
        // ends up as "cards/small/". The closing slash lets a file name be appended directly.
        folder = {app, IniSettings::Generation(),
                  Format("{0}://{1}.{2}/{3}/", SCHEME, app, domain, endPoint).toLower()};
    }
    return folder.url;
}

QString GameConfig::URLWithEndPoint(const QString& endPoint, bool legacyAPI) {
    // Only a null end point is refused here; an empty one gives the base address with its closing
    // slash.
    if (endPoint.isNull() || !HasHosts()) {
        return {};
    }
    if (!legacyAPI) {
        return Format("{0}://{1}.{2}/{3}", SCHEME, EnvStringLower(), Deployment::GatewayDomain(), endPoint);
    }
    const QString host =
        Format("{0}-{1}.{2}", AppStringLower(), EnvStringLower(), Deployment::LegacyDomain());
    // App, year and revision run together without separators; a missing revision adds nothing.
    const QString prefix =
        AppStringLower() + YearString() + ConfigManager::Get(ConfigSection::API, "UriRevision", "");
    return Format("{0}://{1}/{2}/{3}", SCHEME, host, prefix, endPoint);
}

QList<BundleName> GameConfig::ContestsGames() {
    return {BundleName::Zezezuve, BundleName::Soccer, BundleName::Zarora};
}

// Names the exceptions, so a newly added bundle has curated collections unless it is listed here.
bool GameConfig::HasCuratedCollectionsFor(BundleName bundle) {
    return bundle != BundleName::Vesk && bundle != BundleName::Quennel;
}

bool GameConfig::HasTradeImprovementsFor(BundleName bundle) {
    // A range over the order in which the bundles are declared, less Vesk: one declared between
    // Zezezuve and Lumaro is included without a change here, and reordering them changes the
    // answer.
    return bundle >= BundleName::Zezezuve && bundle <= BundleName::Lumaro && bundle != BundleName::Vesk;
}

bool GameConfig::HasUpdatedProfileBarFor(BundleName bundle) {
    return bundle == BundleName::Zezezuve || bundle == BundleName::Halcyra;
}

} // namespace Vexlin
