/*
 * Checks how a term becomes the text on screen: tables are read per language, the edition's own
 * texts go over the common ones, and arguments, keywords and plural sections are then filled in.
 * Tests of rendering use the shared tables that the fixture fills, while tests of loading build
 * their own StringTables to see what is read and when. The rest covers the text helpers:
 * highlighting, tag removal, chained lookups and remapping by prefix.
 */
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "core/localization/I2LocHelpers.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/StringRemapping.h"
#include "core/localization/StringTables.h"
#include "core/localization/TextHighlights.h"
#include "core/localization/TextLookup.h"
#include "core/localization/TranslatedTerm.h"
#include "core/prefs/AppSettings.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

class Localization : public EngineTest {
protected:
    // The shared tables get their test terms before Init runs. SHARED stands both under Test and
    // under the bundle's own Test section, so a test can tell which one wins.
    Localization() {
        StringTables::Instance()->AddTable("English", R"(
            [Test]
            GREETING = Hi {USERNAME}, {0}
            PLACES = {0}{1} {2} {A} {nobody}
            TITLE = {TEST_NAME} cards
            LOOP = {TEST_LOOP}
            COUNT = {VALUE} cards[i2p_One]One card[i2p_Zero]No cards
            YES = Yes
            SHARED = common
            [Game]
            TEST_NAME = Vexlin
            TEST_LOOP = again {TEST_LOOP}
            [)" + GameConfig::BundleString() + R"(/Test]
            SHARED = this edition's)");
        StringTables::Instance()->AddTable("German", "[Test]\nYES = Ja");
        LocalizationManager::Instance()->Init();
    }
};

class RouteLabels : public DeepLinkTextLookup {
    StringMap<QString> CreateDictionary() const override { return {{"store", "Shop"}, {"mail", "Inbox"}}; }
    QString DefaultValue() const override { return "Go"; }
};

} // namespace

TEST_F(Localization, RendersOverridesArgumentsAndKeywords) {
    NorkaPlayerPrefs::p_Name.SetValue("ADA");
    // The name fills {USERNAME}, but an argument that itself looks like a keyword, {USERCOINS}, is
    // inserted as it stands. Without arguments {0} becomes [0]; with two, PLACES keeps {2} and {A}
    // while the unknown {nobody} becomes [NOBODY]. A missing term is shown between ?¿? marks, and
    // blank text gives an empty string.
    const std::pair<StringAndParams, QString> cases[] = {
        {"Test/SHARED", "this edition's"},    {{"Test/GREETING", {"{USERCOINS}"}}, "Hi ADA, {USERCOINS}"},
        {"Test/GREETING", "Hi ADA, [0]"},     {{"Test/PLACES", {1, "b"}}, "1b {2} {A} [NOBODY]"},
        {"Test/TITLE", "Vexlin cards"},       {"Common/X", "?¿?Common/X?¿?"},
        {StringAndParams::Raw("{0}"), "{0}"}, {"  ", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text.ToLocalizedString(), expected);
    }
    // The keyword is replaced once and the result is not expanded again, so a term that names
    // itself comes to an end.
    EXPECT_EQ(I2Loc::Get("Test/LOOP"), "again {TEST_LOOP}");
}

TEST_F(Localization, PicksThePluralSectionForACount) {
    // The text before the first marker serves the general case. A count of -3 takes the Zero
    // section, 2000 takes the general one with "2k" put in for {VALUE}, and a term without
    // sections is returned whole.
    EXPECT_EQ(I2Loc::GetPlural("Test/COUNT", -3), "No cards");
    EXPECT_EQ(I2Loc::GetPlural("Test/COUNT", 1), "One card");
    EXPECT_EQ(I2LocHelpers::GetPlural("Test/COUNT", 2000, "2k"), "2k cards");
    EXPECT_EQ(I2Loc::GetPlural("Test/YES", 0), "Yes");
}

TEST_F(Localization, BindingsFollowTheLanguageButTranslatedTermsDoNot) {
    const auto label =
        Instantiate(R"(Item { objectName: Loc.get("Test/YES") + " " + Loc.get("Test/PLACES", [1, 2, 3]) })");
    const TranslatedTerm kept("Test/YES");
    EXPECT_EQ(kept.FinalText(), "Yes");

    StringTables::Instance()->SetCurrentLanguage("German");

    // The binding is evaluated again after the switch. PLACES was added in English only, so that
    // half of the label falls back to English beside the German "Ja".
    EXPECT_EQ(label->Name(), "Ja 12 3 {A} [NOBODY]");
    EXPECT_EQ(kept.FinalText(), "Yes");
    EXPECT_EQ(StringTables::Instance()->CurrentLanguageCode(), "de");
}

TEST_F(Localization, StartsInTheStoredLanguageAmongTheShippedOnes) {
    // The language is stored before a fresh StringTables is built, since the shared one was
    // already set up by the fixture.
    AppSettings::language.SetValue("Spanish");
    const StringTables tables;

    EXPECT_EQ(tables.Languages(), QStringList({"English", "German", "Spanish"}));
    EXPECT_EQ(tables.CurrentLanguage(), "Spanish");
    EXPECT_EQ(tables.GetTranslation("Common/Cancel"), "Cancelar");
}

TEST_F(Localization, ReadsALanguageWhenItIsFirstNeededWithTheEditionsTextsAndTheFallback) {
    AppSettings::language.SetValue("Spanish");
    StringTables tables;
    // All three languages are listed, but only the current one and the English fallback have been
    // read so far.
    EXPECT_EQ(tables.ReadLanguages(), QStringList({"English", "Spanish"}));
    EXPECT_EQ(tables.Languages(), QStringList({"English", "German", "Spanish"}));

    // The edition's texts are copied before German is read; a table added to it goes over its files.
    tables.CopyTexts("Tavion/Game/COLLECTED_SUBJECTS", "Game/COLLECTED_SUBJECTS");
    tables.AddTable("English", "[Test]\nONLY = English only");
    tables.AddTable("German", "[Test]\nYES = Ja");
    EXPECT_EQ(tables.ReadLanguages(), QStringList({"English", "German", "Spanish"}));
    EXPECT_EQ(tables.CurrentLanguage(), "Spanish");
    // Spanish was read before the copy was asked for, so the copy has to reach texts already
    // loaded; German below shows that it also reaches a language read later.
    EXPECT_EQ(tables.GetTranslation("Game/COLLECTED_SUBJECTS"), "pilotos");

    tables.SetCurrentLanguage("German");
    const std::pair<const char*, QString> texts[] = {
        {"Game/COLLECTED_SUBJECTS", "Fahrer"}, {"Common/Cancel", "Abbrechen"}, {"Test/YES", "Ja"},
        {"Test/ONLY", "English only"},         {"Test/NONE", QString()},
    };
    for (const auto& [term, text] : texts) {
        EXPECT_EQ(tables.GetTranslation(term), text) << term;
        // QString compares null and empty as equal, so a missing term needs this second check to
        // prove that it gives null.
        EXPECT_EQ(tables.GetTranslation(term).isNull(), text.isNull()) << term;
    }
    EXPECT_TRUE(tables.HasTerm("Test/YES"));
    EXPECT_FALSE(tables.HasTerm("Test/NONE"));
    // The copy leaves its source term in place.
    EXPECT_EQ(tables.TermsStartingWith(u"Tavion/Game/"), QStringList({"Tavion/Game/COLLECTED_SUBJECTS"}));
}

TEST_F(Localization, MarksMatchesOutsideTagsOnly) {
    // Matching ignores case but keeps the letters as written, so Bob gives [B]o[b]. The comma
    // means that <a, b> is no tag, and its b is marked too.
    EXPECT_EQ(TextHighlights::MarkText("<b>Bob</b> <a, b>", "b", "[{0}]"), "<b>[B]o[b]</b> <a, [b]>");
}

TEST_F(Localization, RemovesEachRunFromALessThanToTheNextGreaterThanWithoutACommaOrBackslash) {
    // The rule knows nothing of real tags: "1 < 2 and 3 > 2" loses everything from < through >,
    // leaving the two spaces around it. A run starts at the first <, so "<<b>" vanishes whole.
    const std::pair<QString, QString> cases[] = {
        {"<b>1</b> <2, 3>", "1 <2, 3>"},
        {"<<b>", ""},
        {"a<b<i>c", "ac"},
        {"<a\\b>x<c>", "<a\\b>x"},
        {"1 < 2 and 3 > 2", "1  2"},
        {"<b>open", "open"},
        {"no tags > here <", "no tags > here <"},
        {"", ""},
    };
    for (const auto& [text, stripped] : cases) {
        EXPECT_EQ(TextHighlights::RemoveHtmlTags(text), stripped) << text.toStdString();
    }
    EXPECT_TRUE(TextHighlights::RemoveHtmlTags(QString()).isNull());
}

TEST_F(Localization, LookUpsFallThroughToTheRouteAndItsDefault) {
    RouteLabels routes;
    // An empty text in the chain's own entries counts as no answer, so "store" goes on to the
    // route and gives Shop.
    ChainedTextLookup chain({{"mail", "Letters"}, {"store", ""}}, &routes);

    EXPECT_EQ(routes.GetText("unknown"), "Go");
    // The route is found after dropping the leading space, the case and everything from the colon
    // on.
    EXPECT_EQ(routes.GetText(" Store:p1"), "Shop");
    EXPECT_EQ(chain.GetText("MAIL"), "Letters");
    EXPECT_EQ(chain.GetText("store"), "Shop");
}

TEST_F(Localization, RemapsByPrefixOnlyWhenTheKeysAgree) {
    const auto remapping = Instantiate<StringRemapping>(R"(Item { StringRemapping { remapping: [
        {key: "go", value: "A"}, {key: "golden", value: "A"}, {key: "si", value: "B"}, {key: "silvery", value: "C"}] } })");

    EXPECT_EQ(remapping->GetRemappedString("GOLDEN", true), "A");
    EXPECT_EQ(remapping->GetRemappedString("gold", true), "gold");
    // Without the exact flag a key matches if either string begins with the other. For "gold" both
    // go and golden say A; for "silver", si says B and silvery says C, so the input comes back
    // unchanged.
    EXPECT_EQ(remapping->GetRemappedString("gold", false), "A");
    EXPECT_EQ(remapping->GetRemappedString("silver", false), "silver");
}

} // namespace Vexlin::Testing
