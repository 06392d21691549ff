#include "core/localization/StringTables.h"
#include "platform/device/Device.h"
#include "tests/support/app/Journey.h"

#include <QSet>

namespace Vexlin {
namespace {

/// The app in the device's language, whose screens must show no English that has a translation.
struct Languages : Testing::Journey, testing::WithParamInterface<const char*> {
    Languages() { Device::Override().language = GetParam(); }

    /// The English texts that read otherwise in the language under test.
    void LearnTheEnglish() {
        StringTables& tables = *StringTables::Instance();
        const QString language = tables.CurrentLanguage();
        QHash<QString, QString> translated;
        for (const QString& term : tables.Terms()) {
            translated.insert(term, tables.GetTranslation(term));
        }
        tables.SetCurrentLanguage(StringTables::DefaultLanguage);
        for (const QString& term : tables.Terms()) {
            const QString english = tables.GetTranslation(term);
            if (!english.isEmpty() && english != translated.value(term)) {
                englishOnly.insert(english);
            }
        }
        tables.SetCurrentLanguage(language);
        for (const QString& text : std::as_const(translated)) {
            englishOnly.remove(text);
        }
        StepFrames();
    }

    /// Looks at the screen as it is, and at every page of the list when one is given.
    void Check(const QString& screen, const QString& list = {}) {
        QStringList seen = VisibleTexts();
        if (!list.isEmpty()) {
            for (int page = 0; page < 8; ++page) {
                Swipe(list, User::Direction::Up);
                StepTime(0.5s);
                seen += VisibleTexts();
            }
        }
        Screenshot(QString("languages/%1-%2").arg(GetParam(), screen));
        QStringList english;
        for (const QString& text : seen) {
            if (englishOnly.contains(text) && !ServerNames.contains(text) && !english.contains(text)) {
                english.append(text);
            }
        }
        EXPECT_TRUE(english.isEmpty()) << qPrintable(screen + " shows English: " + english.join(" | "));
    }

    /// Names that the back end gives, which the app shows as they come: a card finish is called so
    /// everywhere.
    static inline const QSet<QString> ServerNames{"Base"};
    QSet<QString> englishOnly;
};

TEST_P(Languages, TheBarsScreensShowNoEnglish) {
    LaunchSignedIn();
    StepTime(1s);
    LearnTheEnglish();
    Check("home", "HomeList");

    Tap(Term("NavBar/STORE"));
    StepTime(2s);
    Check("store");
    Tap(Term("NavBar/COLLECTION"));
    StepTime(2s);
    Check("collection");
    Tap(Term("NavBar/MORE"));
    StepTime(1s);
    Check("more");
}

TEST_P(Languages, TheMenusFeaturesShowNoEnglish) {
    LaunchSignedIn();
    StepTime(1s);
    LearnTheEnglish();
    // Each feature of the menu that this user has.
    const Testing::Locator menu("NavMenuPanel");
    for (const char* feature : {"PROFILE", "TRADE", "CRAFTING", "AWARDS", "ARCADE", "CONTESTS", "CAMPAIGNS",
                                "PROGRESSION", "MISSIONS"}) {
        Tap(Term("NavMenu/MENU"));
        const Testing::Locator entry = Testing::Locator::Term(QString("NavMenu/") + feature).In(menu);
        WaitFor(entry);
        StepTime(0.5s);
        if (!Find<QQuickItem>(entry)->property("usable").toBool()) {
            PressBack();
            StepTime(0.5s);
            continue;
        }
        Tap(entry);
        StepTime(3s);
        Check(QString(feature).toLower());
        Tap(Term("NavBar/HOME"));
        StepTime(2s);
    }
}

TEST_P(Languages, TheSettingsAndTheirPopupsShowNoEnglish) {
    LaunchSignedIn();
    StepTime(1s);
    LearnTheEnglish();
    Tap(Term("NavMenu/SETTINGS"));
    WaitFor("SettingsList");
    StepTime(1s);
    Check("settings", "SettingsList");
    // The popups of the settings.
    ScrollTo("PrivacyPreferences", "SettingsList", User::Direction::Down);
    Tap("PrivacyPreferences");
    WaitFor("RejectAll");
    StepTime(1s);
    Check("privacy");
    PressBack();
    WaitUntilGone("PrivacyPopup");
    ScrollTo("Languages", "SettingsList");
    Tap("Languages");
    WaitFor(Term("Settings/LANGUAGE_SPANISH_SPAIN"));
    StepTime(1s);
    Check("languages");
    PressBack();
    StepTime(1s);
    ScrollTo("DeveloperTools", "SettingsList");
    Tap("DeveloperTools");
    WaitFor("Button1");
    Check("developer-tools", "DeveloperToolsList");
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, Languages, testing::Values("German", "Spanish"));

} // namespace
} // namespace Vexlin
