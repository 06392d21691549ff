/*
 * Checks how a configuration value is found and converted: a remote source first, then the
 * edition's settings, then the caller's default. Remote stands in for the remote source and is
 * registered by the fixture, so a test changes its map and the next read sees it. UseSettings
 * supplies the text of the settings. The later tests build on this with colours, attribute maps
 * and feature states, which can hide scene objects.
 */
#include "core/config/ConfigManager.h"

#include "core/config/ConvertUtility.h"
#include "core/config/Deployment.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/LaunchOptions.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin {
namespace {

using Testing::UseSettings;
constexpr ConfigSection UI = ConfigSection::UI;

struct Remote : IConfig {
    StringMap<QString> values;

    std::optional<QString> TryGetConfigValue(ConfigSection section, const QString& key) const override {
        // One flat map serves all sections, with keys such as "UI/ServerTimeout".
        const QString* value = values.Find(EnumName(section) + '/' + key);
        return value ? std::optional(*value) : std::nullopt;
    }

    QStringList GetConfigKeys(ConfigSection) const override { return values.Keys(); }
};

struct Configuration : Testing::EngineTest {
    // ConfigManager goes on reading through this pointer, so the fixture owns the remote source
    // for the whole test.
    Configuration() { ConfigManager::Initialize(&remote); }

    Remote remote;
};

TEST_F(Configuration, RemoteWinsOverSettingsWhichWinOverTheDefault) {
    // The section and the key are written in lower case here and still match the names asked for
    // below.
    UseSettings("[ui]\nservertimeout = 20\nBlank =\nIds = [1, 2]");
    EXPECT_EQ(ConfigManager::Get(UI, "Missing", 15), 15);
    // An entry with nothing after the equals sign counts as present, so the default is not used.
    EXPECT_EQ(ConfigManager::Get(UI, "Blank", "default"), "");
    EXPECT_EQ(ConfigManager::Get(UI, "ServerTimeout", 15), 20);
    EXPECT_EQ(ConfigManager::GetArray<int>(UI, "Ids"), (QList{1, 2}));

    remote.values = {{"UI/ServerTimeout", "5"}, {"UI/Ids", "[3]"}, {"API/AssetDomain", "elsewhere.test"}};
    EXPECT_EQ(ConfigManager::Get(UI, "ServerTimeout", 15), 5);
    EXPECT_EQ(ConfigManager::GetArray<int>(UI, "Ids"), QList{3});
    // The asset domain ignores the remote value set above.
    EXPECT_EQ(Deployment::AssetDomain(), "assets.vexlin.test");

    // A remote number that does not convert is logged and the settings' 20 is used. NULL, however,
    // is a valid empty list, so neither [1, 2] from the settings nor the default appears.
    remote.values = {{"UI/ServerTimeout", "soon"}, {"UI/Ids", "NULL"}};
    ExpectProblem("Cannot convert value 'soon'");
    EXPECT_EQ(ConfigManager::Get(UI, "ServerTimeout", 15), 20);
    EXPECT_TRUE(ConfigManager::GetArray<int>(UI, "Ids", {9}).isEmpty());
}

TEST_F(Configuration, CorruptValuesAreLoggedOnceAndGiveTheDefault) {
    // One bad element rejects the whole of Mixed. Bare lacks its brackets and gives the default
    // without a log line. The empty brackets of None hold one empty string.
    UseSettings("[UI]\nFlag = yes\nMixed = [1, x, 3]\nBare = 1, 2\nNone = []");
    ExpectProblem("IniSettings: Cannot convert value 'yes'");
    ExpectProblem("Cannot convert value 'x' to type: int");
    for (int read = 0; read < 2; ++read) {
        EXPECT_TRUE(ConfigManager::Get(UI, "Flag", true));
        EXPECT_EQ(ConfigManager::GetArray<int>(UI, "Mixed", {9}), QList{9});
    }
    EXPECT_EQ(ConfigManager::GetArray<int>(UI, "Bare", {9}), QList{9});
    EXPECT_EQ(ConfigManager::GetArray<QString>(UI, "None"), QStringList{""});
    // Each value was read twice, yet there is one line per corrupt value.
    EXPECT_EQ(LogLines().size(), 2);
}

TEST_F(Configuration, MissingSettingsGiveDefaultsAlthoughTheLoggerNeedsThemToo) {
    LaunchOptions{.edition = "Missing"}.Apply();
    EXPECT_EQ(ConfigManager::Get(UI, "ServerTimeout", 3), 3);
}

TEST_F(Configuration, ColoursAreThreeOrFourBytes) {
    UseSettings("[Color]\nThree = [257, 2, 3]\nTwo = [1, 2]");
    // Components wrap as bytes: 257 becomes 1.
    EXPECT_EQ(ConfigManager::TryGetColor(ConfigSection::Color, "Three"), Color::FromBytes(1, 2, 3));
    EXPECT_EQ(ConfigManager::TryGetColor(ConfigSection::Color, "Two"), std::nullopt);
}

TEST_F(Configuration, AttributeMapsConvertOrLog) {
    const ValueMap attributes{{"half", 2.5}, {"list", "1, 2"}, {"open", "1,"}};
    EXPECT_EQ(ConvertUtility::TryConvertValue<int>(attributes, "half"), 2);
    EXPECT_EQ(ConvertUtility::TryConvertValue<int>(attributes, "missing"), std::nullopt);
    EXPECT_EQ(ConvertUtility::TryConvertStringToArray<float>(attributes, "list"), (QList{1.0F, 2.0F}));
    ExpectProblem("ConvertUtility.TryConvertStringToArray() key=open");
    // The comma announces a second element, and an empty one is not a number.
    EXPECT_EQ(ConvertUtility::TryConvertStringToArray<float>(attributes, "open"), std::nullopt);
}

TEST_F(Configuration, FlagsCombine) {
    UseSettings("[FeatureStates]\nA = Off\nB = TempOff");
    // The joint state is the most enabled one in the list, so TempOff beats Off, and an unlisted
    // feature counts as On. The pending state is the least enabled one, and an empty list gives
    // the fallback.
    EXPECT_EQ(FeatureStateSettings::GetJointFeaturesState({"A", "B"}), FeatureState::TempOff);
    EXPECT_EQ(FeatureStateSettings::GetJointFeaturesState({"A", "Unlisted"}), FeatureState::On);
    EXPECT_EQ(FeatureStateSettings::GetPendingFeaturesState({"B", "A"}), FeatureState::Off);
    EXPECT_EQ(FeatureStateSettings::GetPendingFeaturesState({}, FeatureState::Off), FeatureState::Off);
    EXPECT_EQ(FeatureStateSettings::GetFeatureState("Unlisted", "B"), FeatureState::TempOff);
}

TEST_F(Configuration, ARemoteFlagHidesAnObjectAtItsNextEnable) {
    UseSettings("[FeatureStates]\nStore = TempOff");
    // Without stateToEnable the object also shows for TempOff, and the empty feature name does not
    // hide it. The strict one below needs On.
    const auto lenient =
        Instantiate(R"(SceneObject { FeatureStateObject { featureStates: ["Store", ""] } })");
    const auto strict = Instantiate(R"(SceneObject {
        FeatureStateObject { featureStates: ["Store"]; stateToEnable: FeatureState.On }
    })");
    remote.values = {{"FeatureStates/Store", "Off"}};
    EXPECT_TRUE(lenient->IsActive());
    EXPECT_FALSE(strict->IsActive());

    // A changed flag has no effect on an object that is already active. Switching it off and on
    // makes it look again and find the remote Off.
    FeatureStateSettings::SetStateForSection(lenient, FeatureState::Off);
    FeatureStateSettings::SetStateForSection(lenient, FeatureState::On);
    EXPECT_FALSE(lenient->IsActive());
}

} // namespace
} // namespace Vexlin
