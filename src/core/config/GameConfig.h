#pragma once

#include "engine/tasks/Task.h"

#include <QList>
#include <QObject>
#include <QString>

namespace Vexlin {

/// The identity of the running build: its edition, its environment and the active app. It is read from the
/// configuration on first use; afterwards only the active app changes, and only in the multi-edition build.
class GameConfig {
    Q_GADGET

public:
    /// The packaged edition.
    enum class BundleName {
        Unknown = -1,
        Zezezuve,
        Halcyra,
        Zarora,
        Soccer,
        Vesk,
        Brask,
        Tavion,
        Lumaro,
        Quennel
    };
    Q_ENUM(BundleName)

    /// The active app. Its numbers differ from those of BundleName; only the names correspond.
    enum class AppName {
        Unknown = -1,
        Zezezuve,
        Halcyra,
        Ostrel,
        Zarora,
        Soccer,
        Vesk,
        Brask,
        Kestel,
        Tavion,
        Lumaro,
        Quennel
    };
    Q_ENUM(AppName)

    enum class Environment { Unknown = -1, Dev, QA, Prod };
    enum class Platform { All = -1, iOS, Android };

    static constexpr auto ApplicationVersion = "20.8.0";
    static constexpr int BuildNumber = 500707;
    static constexpr auto SCHEME = "https";

    static BundleName Bundle();
    static QString BundleString();
    static QString BundleStringLower() { return BundleString().toLower(); }
    static QString BundleStringUpper() { return BundleString().toUpper(); }

    static Environment Env();
    static QString EnvString();
    static QString EnvStringLower() { return EnvString().toLower(); }
    static QString EnvStringUpper() { return EnvString().toUpper(); }

    static AppName App();
    static QString AppString();
    static QString AppStringLower() { return AppString().toLower(); }
    static QString AppStringUpper() { return AppString().toUpper(); }

    /// The catalogue's year; 0 when none is configured.
    static int Year();
    static QString YearString() { return QString::number(Year()); }

    /// The scheme of the app's own deep links, such as "zarora-qa".
    static QString URLScheme();

    static QList<AppName> SupportedApps();
    static AppName DefaultApp() { return GetAppNameFromBundleName(Bundle()); }
    static bool IsDefaultAppSet() { return App() == DefaultApp(); }
    static bool IsAppBundle(AppName app);
    static AppName GetAppNameFromBundleName(BundleName bundle);

    /// Makes `app` the active app. Logs, changes nothing and answers false when this build does not support
    /// it.
    static bool SetApp(AppName app);
    /// Makes `app` the active app and brings along what depends on it: the template factories, the session
    /// tokens of the main back end and the card metadata. A failure after the app has changed leaves it
    /// active.
    static Task<bool> SwitchApp(AppName app);
    static Task<> SwitchToDefaultApp();

    static QString ForceUpdateUrl();
    static QString RateAppUrl();
    static QString SocialSharingUrl();

    // Both are null while the app or the environment is unknown.

    /// A folder of the active app's asset host, in lower case and ending in a slash.
    static QString URLForS3WithEndPoint(const QString& endPoint);
    /// An endpoint of one of the two older back ends: the legacy one, or else the gateway.
    static QString URLWithEndPoint(const QString& endPoint, bool legacyAPI);

    // What an edition is built with. The feature flags can switch these off at run time, so test both.
    static QList<BundleName> ContestsGames();
    static bool HasContestsFor(BundleName bundle) { return ContestsGames().contains(bundle); }
    static bool HasCuratedCollectionsFor(BundleName bundle);
    static bool HasCollectorTimelineFor(BundleName bundle) { return bundle == BundleName::Tavion; }
    static bool HasTradeImprovementsFor(BundleName bundle);
    static bool HasArticlesInMailFor(BundleName bundle) { return HasTradeImprovementsFor(bundle); }
    static bool HasUpdatedProfileBarFor(BundleName bundle);
    static bool HasDpmV3For(BundleName bundle) { return bundle == BundleName::Halcyra; }
    static bool HasPopupLayoutFor(BundleName bundle) { return bundle == BundleName::Zezezuve; }
    static bool HasCollectionImprovementsFor(BundleName bundle) { return bundle == BundleName::Zezezuve; }
    static bool HasFusionImprovementsFor(BundleName bundle) { return bundle == BundleName::Zezezuve; }
    static bool HasUpgradeablesFor(BundleName bundle) { return bundle == BundleName::Zezezuve; }
    static bool HasBottomSheetFor(BundleName bundle) { return bundle == BundleName::Zezezuve; }
};

} // namespace Vexlin
