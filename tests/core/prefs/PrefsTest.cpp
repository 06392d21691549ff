/*
 * Checks how preferences, tokens, passwords, shadow files and app settings are stored and read
 * back. Most tests write a raw value through PlayerPrefs and read it through a typed record, or
 * the other way round, which pins down both the stored form and the conversion. The settings tests
 * go one level up, to AppSettings, which keeps its values under ASPP_ keys. The support test
 * catches the opened address and reads the message in it.
 */
#include "core/account/AccountSummary.h"
#include "core/prefs/AppSettings.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/prefs/PlayerPrefRecordPassword.h"
#include "core/prefs/PlayerPrefSettingsCache.h"
#include "core/prefs/StorageShadow.h"
#include "core/prefs/StringEncrypt.h"
#include "engine/time/Clock.h"
#include "platform/device/Device.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {

using Prefs = EngineTest;

TEST_F(Prefs, ARecordAsksTheStoreUntilItHasAValue) {
    PlayerPrefRecord<int> record("count", 3);
    EXPECT_EQ(record.Value(), 3);
    PlayerPrefs::SetInt("count", 5);
    EXPECT_EQ(record.Value(), 5);
    // The record took 5 from the store at its last read and keeps it, so this direct write goes
    // unseen. Before that it had found no value and gave its default of 3 without holding on to
    // it.
    PlayerPrefs::SetInt("count", 6);
    EXPECT_EQ(record.Value(), 5);

    record.Clear();

    EXPECT_EQ(record.Value(), 3);
    EXPECT_FALSE(record.Exists());
}

TEST_F(Prefs, StoredFormsStayAsEarlierVersionsWroteThem) {
    PlayerPrefRecord<DateTime>("date").SetValue(DateTime::FromTicks(7, DateTimeKind::Utc));
    PlayerPrefRecord<double>("tenth").SetValue(0.1);
    PlayerPrefs::SetInt("two", 2);
    PlayerPrefs::SetString("broken", "soon");

    // The ticks are stored with the kind in the high bits: UTC adds 2^62, which is
    // 4611686018427387904, and the 7 ticks make the last digits 911.
    EXPECT_EQ(PlayerPrefs::GetString("date"), "4611686018427387911");
    // Doubles pass through single precision, so 0.1 comes back as the nearest float.
    EXPECT_EQ(PlayerPrefRecord<double>("tenth").Value(), 0.10000000149011612);
    // A stored 2 is read as false and does not fall back to the default of true. Text that is no
    // date throws instead of giving a default.
    EXPECT_FALSE(PlayerPrefRecord<bool>("two", true).Value());
    EXPECT_THROW(PlayerPrefRecord<DateTime>("broken").Value(), FormatError);
}

TEST_F(Prefs, TokensStayOutOfThePreferenceFile) {
    NorkaPlayerPrefs::p_DrovelToken.SetValue("header.payload.signature");

    EXPECT_EQ(NorkaPlayerPrefs::p_DrovelToken.Value(), "header.payload.signature");
    // The token can be read back, yet the preference store has no key at all.
    EXPECT_TRUE(PlayerPrefs::Keys().isEmpty());
}

TEST_F(Prefs, EachPasswordRecordEncryptsItsOwnPlainText) {
    // printf secret | openssl enc -des-ede -a -K "$(printf phrase | md5sum | cut -c1-32)"
    EXPECT_EQ(StringEncrypt::Encrypt("secret", "phrase"), "X6rPDJueO80=");
    EXPECT_TRUE(StringEncrypt::Decrypt("not base64!").startsWith("Wrong Input. "));

    for (const QString key : {"first", "second"}) {
        PlayerPrefs::SetString(key, "plain " + key);
        // The order matters: reading the record finds plain text, returns it and replaces it with
        // the encrypted form, which the next line then sees in the store.
        EXPECT_EQ(PlayerPrefRecordPassword(key).Value(), "plain " + key);
        EXPECT_EQ(PlayerPrefs::GetString(key), StringEncrypt::Encrypt("plain " + key));
    }

    ExpectProblem("could not be encrypted");
    // A null string is refused and reported, and the value stored before stays readable.
    EXPECT_FALSE(PlayerPrefRecordPassword("first").SetValue(QString()));
    EXPECT_EQ(PlayerPrefRecordPassword("first").Value(), "plain first");
}

TEST_F(Prefs, AShadowGivesBackOnlyWhatItsOwnVersionWrote) {
    StorageShadow<QStringList> shadow("deep/list", 1);
    shadow.Put({"a", "b"});

    EXPECT_EQ(shadow.Get().Obj, QStringList({"a", "b"}));
    EXPECT_EQ(shadow.Get().Timestamp, Clock::UtcNow().ToUnixSeconds());
    // The same path read as version 2 gives no object, though the file of version 1 is there.
    EXPECT_FALSE(StorageShadow<QStringList>("deep/list", 2).Get().Obj);

    AllowProblem("Failed reading shadow");
    // Cutting the file to 10 bytes makes it unreadable. The read then reports a problem and
    // answers with timestamp 0 instead of throwing.
    QFile::resize(shadow.FilePath(), 10);
    EXPECT_EQ(shadow.Get().Timestamp, 0);
    // Deleting succeeds the second time too, when the file is already gone.
    EXPECT_TRUE(shadow.Delete() && shadow.Delete());
}

TEST_F(Prefs, TheSettingsMemoryKeepsMoreThanItSaves) {
    PlayerPrefRecord<QString> record("memory");
    // The memory holds three entries and stores two. After four saves, 1 has dropped out, 2 is
    // only in memory, and 3 and 4 are stored.
    PlayerPrefSettingsCache<int> memory(record, 3, 2);
    for (const int number : {1, 2, 3, 4}) {
        // The flag is true for 4 alone, whose settings are stored as null. That is why the most
        // recent entry has nothing to load below.
        memory.SaveSettings(QString::number(number), number * 10, number == 4);
    }
    EXPECT_EQ(record.Value(), R"([{"Key":"3","Settings":30},{"Key":"4","Settings":null}])");
    EXPECT_EQ(memory.LoadSettings("1"), std::nullopt);
    EXPECT_EQ(memory.LoadTheMostRecent(), std::nullopt);
    // Loading an entry also makes it the most recent, so 2 moves ahead of 4, and the stored list
    // follows, as the next run's previous value shows.
    EXPECT_EQ(memory.LoadSettings("2"), 20);
    EXPECT_EQ(memory.LoadTheMostRecent(), 20);

    PlayerPrefSettingsCache<int> nextRun(record, 3, 2);
    nextRun.SaveSettings("5", 50, false);
    EXPECT_EQ(nextRun.GetPrevious(), 20) << "saving before any read must not drop the stored list";
}

TEST_F(Prefs, AFirstRunStoresEverySettingAndTakesOverOldOnes) {
    // Values from older keys and forms: two bare keys, which are taken over and then removed, a
    // cache mode saved as a number, and a text that cannot be parsed, which is reported and leaves
    // tool tips on.
    PlayerPrefs::SetFloat("TOUCH_SENSITIVITY", 1.5F);
    PlayerPrefs::SetInt("SOUND_ON_KEY", 2);
    PlayerPrefs::SetString("ASPP_CacheMode", R"({"isEnabled":true,"mySaveSavedValue":1})");
    PlayerPrefs::SetString("ASPP_TOOL_TIPS_KEY", "{");
    ExpectProblem("ASPP_TOOL_TIPS_KEY is unreadable");

    EXPECT_TRUE(Await(AppSettings::Create()->StartupAsync()));

    EXPECT_EQ(PlayerPrefs::Keys().filter("ASPP_").size(), 25);
    EXPECT_EQ(PlayerPrefs::GetString("ASPP_VIBRATION_EFFECT_KEY"),
              R"({"mySaveSavedValue":true,"isEnabled":true})");
    EXPECT_EQ(AppSettings::GetValueForSetting<float>(AppSettings::TOUCH_SENSITIVITY), 1.5F);
    EXPECT_EQ(AppSettings::GetValueForSetting<CacheMode>(AppSettings::CACHE_MODE_KEY), CacheMode::High);
    EXPECT_TRUE(AppSettings::GetValueForSetting<bool>(AppSettings::TOOL_TIP_EFFECT_ENABLED));
    EXPECT_FALSE(AppSettings::GetValueForSetting<bool>(AppSettings::SOUND_EFFECT_ENABLED));
    EXPECT_FALSE(PlayerPrefs::HasKey("TOUCH_SENSITIVITY") || PlayerPrefs::HasKey("SOUND_ON_KEY"));
}

TEST_F(Prefs, TheMasterSwitchDisablesEveryNotificationAndIsStored) {
    AppSettings::SetEnabledForSetting(AppSettings::ALLOW_NOTIFICATIONS, false);
    EXPECT_FALSE(AppSettings::GetEnabledForSetting(AppSettings::ALLOW_TRADE_ACCEPTED_NOTIFICATIONS));
    // A new record with a default of true still reads false, so the switch was written to the
    // store and not just held in memory.
    EXPECT_FALSE(AppSettingsPlayerPref(AppSettings::ALLOW_NOTIFICATIONS, true).GetIsEnabled());

    AppSettings::SetEnabledForSetting(AppSettings::ALLOW_NOTIFICATIONS, true);
    EXPECT_TRUE(AppSettings::GetEnabledForSetting(AppSettings::ALLOW_TRADE_ACCEPTED_NOTIFICATIONS));
}

TEST_F(Prefs, SettingsRefuseUnknownNamesAndOtherKinds) {
    ExpectProblem("Type Miss Match");
    ExpectProblem("no setting named 'NOPE'");

    // The kind must match exactly: a float is refused where the setting holds a double, and
    // nothing is converted on writing.
    EXPECT_FALSE(AppSettings::SetValueForSetting(AppSettings::TOUCH_SENSITIVITY, 2.0F));
    EXPECT_TRUE(AppSettings::SetValueForSetting(AppSettings::TOUCH_SENSITIVITY, 2.0));
    // An unknown name is reported and reads as false.
    EXPECT_FALSE(AppSettings::GetValueForSetting<bool>("NOPE"));
}

TEST_F(Prefs, SupportGetsTheProfileOnlyWhenThereIsOne) {
    QString draft;
    // The support message travels inside the address, so it is decoded before the tests search it.
    Device::Override().openUrl = [&](const QString& url) { draft = QUrl::fromPercentEncoding(url.toUtf8()); };

    AppSettings::Create()->ShowHelpShiftConversation();
    EXPECT_TRUE(draft.contains("App Version: 20.8.0"));
    EXPECT_FALSE(draft.contains("Coins"));

    AccountSummary::Source = [] { return AccountSummary{.ProfileId = "p1", .Coins = 70}; };
    AppSettings::Instance()->ShowHelpShiftConversation();
    EXPECT_TRUE(draft.contains("userId: p1") && draft.contains("Coins: 70"));
}

} // namespace Vexlin::Testing
