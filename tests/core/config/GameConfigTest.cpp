/*
 * Checks what an edition's settings lead to: its URL scheme, scene names, hosts and image
 * addresses, and the apps it may switch to. UseSettings loads a settings text for a named edition,
 * and GameConfig, SceneNames and URLs are then asked for their results. The last two tests go
 * through the command line instead, where LaunchOptions parses the arguments and Apply puts them
 * into effect.
 */
#include "core/config/GameConfig.h"

#include "core/config/ConfigManager.h"
#include "core/config/LaunchOptions.h"
#include "core/config/SceneNames.h"
#include "core/config/URLs.h"
#include "core/logging/VELog.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin {
namespace {

using Testing::UseSettings;
using AppName = GameConfig::AppName;
using BundleName = GameConfig::BundleName;
using Edition = Testing::EngineTest;

TEST_F(Edition, NamesItsSchemeScenesAndHosts) {
    UseSettings("[Application]\nEnvironment = QA\nYear = 2024\n[API]\nUriRevision = /v1", "Zarora");
    // Outside Prod the environment becomes a suffix, here "-qa".
    EXPECT_EQ(GameConfig::URLScheme(), "zarora-qa");
    EXPECT_EQ(GameConfig::App(), AppName::Zarora);
    EXPECT_EQ(SceneNames::Home(), "Zarora-Home");
    EXPECT_EQ(SceneNames::News(), "Zarora-Articles");
    // With true the address goes to the legacy host, and its path is made of the app and year, the
    // revision and the endpoint. With false it goes to the gateway shared by the editions, with
    // the endpoint alone.
    EXPECT_EQ(GameConfig::URLWithEndPoint("profile/Show", true),
              "https://zarora-qa.legacy.vexlin.test/zarora2024/v1/profile/Show");
    EXPECT_EQ(GameConfig::URLWithEndPoint("auth/fan", false), "https://qa.gateway.vexlin.test/auth/fan");
    EXPECT_EQ(ConfigManager::Get(ConfigSection::WebSockets, "url", ""), "wss://events-qa.vexlin.test/events");

    const QString images = "https://zarora.assets.vexlin.test/images/";
    EXPECT_EQ(URLs::GetFullSizePackImageUrl("P1"), images + "packs/P1.png");
    EXPECT_EQ(URLs::GetStoreProductImageUrl("a.jpg"), images + "store/products/a.jpg");
    // The thumbnail's ending is added to the whole file name, so a.png becomes a.png_s.png.
    EXPECT_EQ(URLs::GetThumbnailStorePackImageUrl("a.png"), images + "store/products/a.png_s.png");
    // An empty file name, or the player id "0", gives a null string and not an address that ends
    // in a folder.
    EXPECT_TRUE(URLs::GetThumbnailStorePackImageUrl("").isNull());
    EXPECT_TRUE(URLs::GetPlayerVideoUrl("0").isNull());

    UseSettings("[Application]\nEnvironment = QA\n[API]\nAssetDomain = pictures.vexlin.test", "Zarora");
    EXPECT_EQ(URLs::GetFullSizePackImageUrl("P1"), "https://zarora.pictures.vexlin.test/images/packs/P1.png");
}

TEST_F(Edition, SwitchesOnlyToSupportedApps) {
    UseSettings("[Application]\nEnvironment = Prod", "Quennel");
    EXPECT_EQ(GameConfig::URLScheme(), "quennel");
    EXPECT_EQ(URLs::PACK_IMAGE_URL(), "https://quennel.assets.vexlin.test/images/packs/");
    // Switching the app moves the image host to Ostrel, while the scene names stay with the bundle
    // Quennel. The refused switch to Vesk leaves Ostrel in place.
    EXPECT_TRUE(GameConfig::SetApp(AppName::Ostrel));
    ExpectProblem("Attempting to set app to unsupported app=Vesk");
    EXPECT_FALSE(GameConfig::SetApp(AppName::Vesk));
    EXPECT_FALSE(GameConfig::IsDefaultAppSet());
    EXPECT_EQ(URLs::PACK_IMAGE_URL(), "https://ostrel.assets.vexlin.test/images/packs/");
    EXPECT_EQ(SceneNames::Home(), "Quennel-Home");
}

TEST_F(Edition, AnUnknownOneHasNoAddresses) {
    UseSettings("[Application]\nBundleName = Unknown");
    ExpectProblem("Cannot set current app to Unknown!");
    ExpectProblem("The prefix for the scene name of Unknown could not be found!");
    EXPECT_TRUE(URLs::GetNewsImageSqrUrl("a").isNull());
    // The scene name is still built, with the bundle in brackets where the prefix would be, and
    // the problem is logged.
    EXPECT_EQ(SceneNames::Home(), "[Unknown]-Home");
}

TEST_F(Edition, ListsTheScenesItIsBuiltWith) {
    // With both symbols on, the debug menu is still left out of the list.
    const QStringList scenes =
        SceneNames::GetAllSceneNames({{"DEBUG_MENU_GUI", true}, {"VEXLIN_CONFIG_RELEASE", true}});
    for (const char* scene : {"Boot", "HUD", "Zezezuve-ContestsHeatIndex", "Zezezuve-FusionHub"}) {
        EXPECT_TRUE(scenes.contains(scene)) << scene;
    }
    for (const char* scene : {"Debug Menu", "Zezezuve-CollectorTimelinePosts", "Zezezuve-BundleLauncher"}) {
        EXPECT_FALSE(scenes.contains(scene)) << scene;
    }
}

TEST_F(Edition, EveryOneHasSoundSettingsInEveryEnvironment) {
    constexpr ConfigSection Application = ConfigSection::Application;
    // Skips the first enum value and goes through the rest, so a bundle added to the enum is
    // tested without a change here.
    for (const BundleName bundle : EnumValues<BundleName>().mid(1)) {
        for (const QString environment : {"Dev", "QA", "Prod"}) {
            UseSettings("[Application]\nEnvironment = " + environment, EnumName(bundle));
            // Proves that the settings loaded are really those of this bundle before the other
            // entries are checked.
            EXPECT_EQ(ConfigManager::TryGet<BundleName>(Application, "BundleName"), bundle);
            // An edition has to list its own app among those it supports.
            EXPECT_TRUE(ConfigManager::GetArray<AppName>(Application, "SupportedApps")
                            .contains(GameConfig::GetAppNameFromBundleName(bundle)));
            EXPECT_FALSE(
                ConfigManager::GetArray<VELog::LogLevels>(ConfigSection::Config, "LogLevels").isEmpty());
        }
    }
}

TEST(LaunchOptions, GiveEachEditionItsOwnDataFolder) {
    // Taken before Apply, which moves the data folder and would change what File returns.
    const QString root = DataFolder::File("data");
    LaunchOptions::Parse({"vexlin", "--edition", "Vesk", "--data-dir", root, "vesk-dev://store"}).Apply();
    // The edition's name is added below the given directory, so two editions started with the same
    // --data-dir do not share files.
    EXPECT_EQ(DataFolder::Path(), root + "/Vesk");
    EXPECT_EQ(LaunchOptions::Current().deepLink, "vesk-dev://store");
    EXPECT_EQ(GameConfig::URLScheme(), "vesk-dev");
}

TEST(LaunchOptions, RefuseWhatCannotBeFollowed) {
    // In turn: a name that is no edition, an option without its value, an unknown option, a
    // settings file that does not exist, two deep links, and a folder below something that is not
    // a folder.
    const QStringList cases[] = {
        {"--edition", "Ostrel"},    {"--edition"},          {"--colour"},
        {"--settings", "/missing"}, {"a://one", "a://two"}, {"--data-dir", "/dev/null/data"},
    };
    for (const QStringList& arguments : cases) {
        // Parse and Apply stand in one expression because either of them may be the one that
        // refuses.
        EXPECT_THROW(LaunchOptions::Parse(QStringList{"vexlin"} + arguments).Apply(), LaunchError)
            << qPrintable(arguments.join(' '));
    }
}

} // namespace
} // namespace Vexlin
