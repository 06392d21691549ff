/*
 * Tests how card records read from JSON become the values a card view binds to: names, colours,
 * picture and video addresses, upgrade levels, scores and sort order. The fixture loads one
 * metadata context into the manager, then each card is built from a few JSON fields whose ids
 * resolve against that context. Metadata therefore has to be loaded before the values that depend
 * on it are read. A test that needs other metadata loads a second context, which takes the place
 * of the first. Expected problems are announced with ExpectProblem before the call that raises
 * them.
 */
#include "cards/collectibles/CollectibleInstanceController.h"
#include "cards/collectibles/CollectibleManager.h"
#include "engine/records/Json.h"
#include "tests/support/app/ServerTest.h"

#include <limits>

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;
using Property = CollectibleModel::Property;

// The entries are chosen for their clashes as much as for their values: t1 and t2 share an
// external key, t3 has none, and league l2 has a short name that climbs out of its folder.
// Template ids differ from their keys, so a test can tell which of the two it was given. Only the
// FUSION screen has binder settings.
constexpr auto Context = R"({
  "context": {
    "parallels": [
      {"id": "gold", "name": "Gold", "color": 16766720, "collection_value_bonus": 0.2},
      {"id": "base", "name": "Base", "color": 255, "collection_value_bonus": 0.5},
      {"id": "ruby", "name": "Ruby", "color": 4096, "collection_value_bonus": 0.9}
    ],
    "affiliations": [
      {"id": "t1", "name": "Harbour Owls", "alias": "Owls", "color": 255, "league_id": "l1", "image": "owls fc",
       "external_key": "x"},
      {"id": "t2", "name": "Second Owls", "external_key": "x"},
      {"id": "t3", "name": "No Key"}
    ],
    "leagues": [{"id": "l1", "short_name": "qzv"}, {"id": "l2", "short_name": "../up"}],
    "designations": [{"id": "d1", "name": "Keeper", "abbr": "GK", "primary_image": "gk"}],
    "templates": [{"id": "7", "key": 57}, {"id": "8", "key": 5}, {"id": "9", "key": 1, "back": true}],
    "ui_templates": [{"id": "3", "template": "CardUi"}]
  },
  "binder_settings": {"screens": {"FUSION": {"MODE": "unlocked", "CATEGORIES": [{"CATEGORY": "year"}]}}}
})";

class CollectibleModelTest : public ServerTest {
protected:
    // The manager member is initialised before this body runs, so it can be used here. A
    // constructor cannot use the ASSERT macros, because they return from the function, hence
    // EXPECT_TRUE.
    CollectibleModelTest() { EXPECT_TRUE(manager->InitializeBinderSettings(Load(Context))); }

    static std::shared_ptr<const BinderContextData> Load(const char* json) {
        return std::make_shared<const BinderContextData>(FromJson<BinderContextData>(QString(json)));
    }

    // The card gets only the fields the JSON names, so a test shows just what it depends on.
    // Parallel, team, designation and template ids are looked up in the metadata loaded through
    // the manager.
    static CollectibleModelPtr Card(const QString& json) {
        auto record = std::make_shared<UnopenableCollectibleDefinitionDTO>(
            FromJson<UnopenableCollectibleDefinitionDTO>(json));
        return std::make_shared<CollectibleModel>(record, "owner");
    }

    // Suits values that are expected to exist. Where a missing value is the point, the tests ask
    // GetPropertyFieldValue for IsNull instead, so that absence is checked directly and not
    // through its text.
    static QString Text(const CollectibleModelPtr& card, Property key) {
        return card->GetPropertyFieldValue(key).ToString();
    }

    SingletonRef<CollectibleManager> manager = CollectibleManager::Create();
};

TEST_F(CollectibleModelTest, MetadataKeepsTheServerOrderAndTheFirstTeamOfAnExternalKey) {
    // SortIndex is the zero-based place in the server's list, not an alphabetical rank: gold is 0,
    // base 1 and ruby 2. The card sort relies on this order.
    EXPECT_EQ(manager->GetParallel("gold")->SortIndex, 0);
    EXPECT_EQ(manager->GetParallel("ruby")->SortIndex, 2);
    // t1 and t2 both carry the external key "x". The earlier one wins that lookup, while t2 can
    // still be reached by its own id.
    EXPECT_EQ(manager->GetAffiliationByExternalKey("x")->Name(), "Harbour Owls");
    EXPECT_EQ(manager->GetAffiliation("t2")->Name(), "Second Owls");
    EXPECT_FALSE(manager->GetAffiliationByExternalKey(""));
    EXPECT_FALSE(manager->GetUITemplate(""));
    EXPECT_FALSE(manager->GetParallel(QString()));

    // Context has no "upgradeables" screen. Its settings are derived from FUSION: they share the
    // categories but carry their own mode. MY_LOCKED gets no such substitute, so the lookup finds
    // nothing.
    const auto upgradeables = manager->GetScreenBinderSettingsDTOFor("upgradeables");
    ASSERT_TRUE(upgradeables);
    EXPECT_EQ(upgradeables->Mode, "upgradeables");
    EXPECT_EQ(upgradeables->Categories, manager->GetScreenBinderSettingsDTOFor("FUSION")->Categories);
    EXPECT_FALSE(manager->GetScreenBinderSettingsDTOFor("MY_LOCKED"));
}

TEST_F(CollectibleModelTest, AContextWithARepeatedIdFailsAndLeavesTheTablesWhole) {
    // The parallels are valid and only the designations repeat an id. A loader that stored each
    // table as soon as it was read would already have replaced the parallels by the time it met
    // the second "d".
    const auto repeated = Load(R"({"context": {"parallels": [{"id": "p"}, {"id": "n"}],
                                               "designations": [{"id": "d"}, {"id": "d"}]},
                                   "binder_settings": {}})");
    ExpectProblem("Repeated id d");
    EXPECT_FALSE(manager->InitializeBinderSettings(repeated));
    // The old "gold" is still there and the new "p" is not, so a refused context changes neither
    // table. New tables may take effect only once the whole context has passed.
    EXPECT_TRUE(manager->GetParallel("gold"));
    EXPECT_FALSE(manager->GetParallel("p"));
    EXPECT_TRUE(manager->GetDesignation("d1"));
    // A context without binder_settings is refused as well.
    EXPECT_FALSE(manager->InitializeBinderSettings(Load(R"({"context": {}})")));
    // An empty list is valid input and differs from a refused context: it replaces the old
    // parallels, leaving a count of 0.
    EXPECT_TRUE(
        manager->InitializeBinderSettings(Load(R"({"context": {"parallels": []}, "binder_settings": {}})")));
    EXPECT_EQ(manager->Parallels()->Count(), 0);
}

TEST_F(CollectibleModelTest, BindsNamesColoursAndAddresses) {
    const auto card = Card(R"({"id": "c1", "primary_name": "Ann", "secondary_name": "Smith", "image": "c1",
        "video": "clip", "parallel_id": "base", "affiliation_id": "t1", "designation_id": "d1",
        "primary_template_id": "7", "ui_template_id": "3",
        "upgrade_association": {"level": 3}})");
    EXPECT_EQ(Text(card, Property::Name_Full), "Ann Smith");
    EXPECT_EQ(Text(card, Property::Name_Initials), "AS");
    // The level is written as a Roman numeral, so 3 gives III in both the long and the short form.
    EXPECT_EQ(Text(card, Property::Upgradable_Title), "Level III");
    EXPECT_EQ(Text(card, Property::Upgradable_Abbr), "Lvl III");
    // 255 is 0x0000FF, so the text is padded to six digits and comes out as pure blue.
    EXPECT_EQ(Text(card, Property::Team_Color), "#0000ff");
    EXPECT_EQ(Text(card, Property::Parallel_Color), "#0000ff");
    EXPECT_EQ(Text(card, Property::Designation_Abbreviation), "GK");
    EXPECT_TRUE(Text(card, Property::Image_FrontNormal).endsWith("/c1_lg.jpg"));
    EXPECT_TRUE(Text(card, Property::Image_BackSmall_PNG).endsWith("/c1_bdc_s.png"));
    // The image name "owls fc" holds a space, which has to be percent-encoded in the address.
    EXPECT_TRUE(
        Text(card, Property::Team_ImageSmall_OverLight).endsWith("/logo-color-lightbg-small-owls%20fc.png"));
    // The card names no league. It is reached through the team: affiliation t1 points to league
    // l1, whose short name "qzv" goes into the file name.
    EXPECT_TRUE(Text(card, Property::League_Image).endsWith("/logo-color-qzv-2017.png"));
    EXPECT_TRUE(Text(card, Property::Designation_ImagePrimary).endsWith("/primary/gk.png"));
    // Designation d1 has only a primary image. The missing secondary one binds as null, not as an
    // address without a file name.
    EXPECT_TRUE(card->GetPropertyFieldValue(Property::Designation_ImageSecondary).IsNull());
    const QString video = Text(card, Property::Video);
    EXPECT_TRUE(video.endsWith("/clip_sd.mp4")) << video.toStdString();
    EXPECT_EQ(card->UITemplateId(), "CardUi");
    // PrimaryTemplateId gives the template's key, 57, while ToString prints the raw id 7 from the
    // record. The two must not be swapped.
    EXPECT_EQ(card->PrimaryTemplateId(), "57");
    EXPECT_EQ(card->ToString(), "Id=c1PrimaryTemplateId=7");
    // The text names both the property and the card, so a binding warning can be traced to its
    // source.
    EXPECT_EQ(card->PropertyFieldMeta(Property::Team_Color), "Team_Color[c1: Ann Smith]");
}

TEST_F(CollectibleModelTest, RefusesServerNamesThatClimbOutOfTheirFolder) {
    EXPECT_TRUE(Card(R"({"id": "c", "image": "../../secret"})")
                    ->GetPropertyFieldValue(Property::Image_FrontNormal)
                    .IsNull());
    // The name already contains %2F. It reaches the address unchanged: neither decoded to a slash
    // nor encoded again to %252F.
    EXPECT_TRUE(Text(Card(R"({"id": "c", "image": "2024/a%2F"})"), Property::Image_FrontNormal)
                    .endsWith("/2024/a%2F_lg.jpg"));
    // Only a whole ".." between slashes climbs; dots within a name do not.
    for (const auto& [image, safe] : {std::pair{"..", false},
                                      {"a/..", false},
                                      {"a/../b", false},
                                      {"a//../b", false},
                                      {"a..b", true},
                                      {"..a/b", true},
                                      {"a/b../c", true},
                                      {"a/.../b", true}}) {
        const QString json = QString(R"({"id": "c", "image": "%1"})").arg(image);
        EXPECT_EQ(Card(json)->GetPropertyFieldValue(Property::Image_FrontNormal).IsNull(), !safe) << image;
    }
    // In Context no team points to league l2, so its climbing short name could not be reached from
    // a card. This context links the two, which shows that names taken from metadata are checked
    // like the card's own.
    manager->InitializeBinderSettings(Load(R"({"context": {"affiliations": [{"id": "t", "league_id": "l2"}],
        "leagues": [{"id": "l2", "short_name": "../up"}]}, "binder_settings": {}})"));
    EXPECT_TRUE(Card(R"({"id": "c", "affiliation_id": "t"})")
                    ->GetPropertyFieldValue(Property::League_Image)
                    .IsNull());
}

TEST_F(CollectibleModelTest, NamesAndBoostsReadAsTheCardDetailShowsThem) {
    struct Case {
        const char* primary;
        const char* secondary;
        const char* full;
    };
    for (const Case& c :
         {Case{"", "Smith", "Smith"}, Case{"Ann", "", "Ann"}, Case{"Ann", "Smith", "Ann Smith"}}) {
        // The two-argument form of arg fills both places in one pass, so text inserted for %1 is
        // not searched again for %2.
        const auto card = Card(QString(R"({"id": "c", "primary_name": "%1", "secondary_name": "%2"})")
                                   .arg(c.primary, c.secondary));
        EXPECT_EQ(card->FullName(), c.full);
    }
    // One decimal is kept even for a whole number, so 2 reads "2.0", while further decimals appear
    // only when needed, as in 1.25.
    EXPECT_EQ(BaseCollectibleModel::FormatBoost(1.5F), "1.5");
    EXPECT_EQ(BaseCollectibleModel::FormatBoost(2), "2.0");
    EXPECT_EQ(BaseCollectibleModel::FormatBoost(1.25F), "1.25");
    EXPECT_EQ(HexColorOf(0), "#000000");
    // 4096 is 0x1000, four digits, so two leading zeros are needed. Without them the 10 would not
    // land in the green byte.
    EXPECT_EQ(HexColorOf(4096), "#001000");
}

TEST_F(CollectibleModelTest, ANumberedColourReadsAsItsTextWould) {
    struct Case {
        int number;
        Color color;
    };
    // The case list holds the edges where the digit count changes. 0xFFFFFF is the last six-digit
    // number and 0x1000000 the first with seven. With eight digits the leading byte is red and the
    // last is alpha, so 0x10203040 has alpha 0x40. Negative numbers give the clear colour.
    for (const Case& c :
         {Case{0, Color::FromBytes(0, 0, 0)}, Case{4096, Color::FromBytes(0, 0x10, 0)},
          Case{0xFFD700, Color::FromBytes(0xFF, 0xD7, 0)}, Case{0xFFFFFF, Color::FromBytes(0xFF, 0xFF, 0xFF)},
          // Seven digits name no colour, eight give the alpha too.
          Case{0x1000000, Color::Clear()}, Case{0xFFFFFFF, Color::Clear()},
          Case{0x10203040, Color::FromBytes(0x10, 0x20, 0x30, 0x40)},
          Case{0x7FFFFFFF, Color::FromBytes(0x7F, 0xFF, 0xFF, 0xFF)}, Case{-1, Color::Clear()},
          Case{std::numeric_limits<int>::min(), Color::Clear()}}) {
        EXPECT_EQ(ColorOf(c.number), c.color) << c.number;
        // ColorOf must agree with the longer way through text: format the number, parse it, and
        // take the clear colour if parsing fails. A change to HexColorOf or to the parser has to
        // be matched in ColorOf.
        EXPECT_EQ(ColorOf(c.number), Color::TryParse(HexColorOf(c.number)).value_or(Color::Clear()))
            << c.number;
    }
    // 16766720 is 0xFFD700, the same gold as in the cases above.
    EXPECT_EQ(manager->GetParallel("gold")->GetColor(), Color::FromRgb(16766720));
    EXPECT_EQ(manager->GetAffiliation("t1")->GetColor(), Color::FromRgb(255));
}

TEST_F(CollectibleModelTest, UpgradeValuesFollowTheLevelStreakAndLayers) {
    // There is no upgrade_association, so the level defaults to 1 and the card counts as fully
    // upgraded. Rarity is divided by 1000 and rounded down, so 2000 gives 2 and 3500 gives 3. The
    // base layer is left out of the list.
    const auto base = Card(R"({"id": "b", "options": {"layers": {"base": {"rarity": 0}, "a": {"rarity": 2000},
        "b": {"rarity": 3500}}}})");
    EXPECT_EQ(base->CurrentUpgradeLevel(), 1);
    EXPECT_TRUE(base->IsFullyUpgraded());
    EXPECT_FALSE(base->IsUpgradable());
    EXPECT_EQ(base->GetUpgradeTraitRarityIndexes(), (QList<int>{2, 3}));
    // The value is 100 plus the trait indexes, here 105.
    EXPECT_EQ(base->GetValue(), 100 + 2 + 3);
    EXPECT_EQ(base->UpgradableTitle(), "Level I");

    // Layer b has rarity 0 and ends the list, so c is not counted although its rarity is 4000.
    // Only a, with 1500 rounded down to 1, remains.
    const auto stopped = Card(R"({"id": "s", "options": {"layers": {"base": {}, "a": {"rarity": 1500},
        "b": {"rarity": 0}, "c": {"rarity": 4000}}}})");
    EXPECT_EQ(stopped->GetUpgradeTraitRarityIndexes(), (QList<int>{1}));
    // A layer with no rarity has index -1, which keeps it apart from a real index of 0.
    EXPECT_EQ(stopped->Layers()->at(0).RarityIndex, -1);

    // Neither of these cards has layers. Level 3 is then worth -1000 and level 2 is worth 0, and
    // the trait_streak flag alone does not make level 2 a streak.
    const auto third = Card(R"({"id": "t", "upgrade_association": {"level": 3}})");
    EXPECT_EQ(third->GetValue(), -1000);
    const auto second = Card(R"({"id": "t", "upgrade_association": {"level": 2, "trait_streak": true}})");
    EXPECT_EQ(second->GetValue(), 0);
    EXPECT_FALSE(second->IsUpgradeStreak());

    // Both cards have the same five layers, so only the level differs: at level 5 the progress
    // reads 1, at level 2 it reads 0 and the card can still be upgraded.
    const auto fifth = Card(R"({"id": "f", "upgrade_association": {"level": 5}, "options": {"layers": {
        "1": {}, "2": {}, "3": {}, "4": {}, "5": {}}}})");
    EXPECT_EQ(fifth->GetPropertyFieldValue(Property::Upgradable_Level_Progress).To<int>(), 1);
    const auto early = Card(R"({"id": "f", "upgrade_association": {"level": 2}, "options": {"layers": {
        "1": {}, "2": {}, "3": {}, "4": {}, "5": {}}}})");
    EXPECT_EQ(early->GetPropertyFieldValue(Property::Upgradable_Level_Progress).To<int>(), 0);
    EXPECT_TRUE(early->IsUpgradable());

    EXPECT_EQ(CollectibleModel::GetRarityColor(0), Color::White());
    // Index 7 reads as white just like 0, while 6 still has a colour of its own.
    EXPECT_EQ(CollectibleModel::GetRarityColor(7), Color::White());
    EXPECT_EQ(CollectibleModel::GetRarityColor(6), Color::FromBytes(131, 17, 191));
}

TEST_F(CollectibleModelTest, LayerTypesAndSubTemplatesComeFromTheFrontDesign) {
    // Both borders use template 7, so the border key alone decides whether the Motion type
    // appears: "009" brings it and "008" does not.
    const auto border = [](const char* key) {
        return Card(QString(R"({"id": "c", "primary_template_id": "7", "options": {"customizations": [
            {"customization_name": "border_template_key", "customization_value": "%1"}]}})")
                        .arg(key));
    };
    EXPECT_FALSE(border("008")->LayerEffectTemplateTypes().contains(LayerTemplateType::Motion));
    EXPECT_TRUE(border("009")->LayerEffectTemplateTypes().contains(LayerTemplateType::Motion));
    // Template 8 has key 5, which brings Parallax. The award flag adds its own type beside it and
    // does not replace it.
    const auto parallax = Card(R"({"id": "c", "primary_template_id": "8", "options": {"is_award": true}})");
    EXPECT_EQ(parallax->LayerEffectTemplateTypes(),
              (LayerTemplateTypes{LayerTemplateType::Award, LayerTemplateType::Parallax}));

    // Ids that match no template still give both faces, in the order front then back, with the
    // built-in UIFront and UIBack and template id "0". No layer effects come with them.
    const auto unknown =
        Card(R"({"id": "c", "primary_template_id": "nope", "secondary_template_id": "nope"})");
    const auto subTemplates = unknown->SubTemplates();
    EXPECT_EQ(subTemplates.Keys(), (QStringList{"front", "back"}));
    EXPECT_EQ(subTemplates.Get("front").SubTemplateKey, "UIFront");
    EXPECT_EQ(subTemplates.Get("front").TemplateId, "0");
    EXPECT_EQ(subTemplates.Get("back").SubTemplateKey, "UIBack");
    EXPECT_TRUE(unknown->LayerEffectTemplateTypes().empty());
}

TEST_F(CollectibleModelTest, SortsAwardsAndKnownParallelsFirstWhateverTheCountsSay) {
    // Counts that are compared only when both are set make a cycle: a < b < c < a.
    QList<CollectibleModelPtr> cards{
        Card(R"({"id": "a", "parallel_id": "base", "printed_count": 1, "active_count": 0})"),
        Card(R"({"id": "lost", "parallel_id": "missing"})"),
        Card(R"({"id": "b", "parallel_id": "base", "printed_count": 0, "active_count": 1})"),
        Card(R"({"id": "award", "parallel_id": "ruby", "options": {"is_award": true}})"),
        Card(R"({"id": "g", "parallel_id": "gold"})"),
    };
    // A sort needs a consistent ordering. With a cycle among the cards its result is undefined,
    // and cards could even be lost or repeated, which is why the size is checked at the end.
    CollectibleModel::SortByParallelAwardsFirst(cards);
    QStringList order;
    for (const auto& card : cards) {
        order.append(card->Id());
    }
    // The award card is ruby, the last parallel, yet it comes before gold, so the award flag
    // outranks the parallel order. The card with an unknown parallel goes to the end. The order of
    // a and b, both base, is left open.
    EXPECT_EQ(order.first(), "award");
    EXPECT_EQ(order.at(1), "g");
    EXPECT_EQ(order.last(), "lost");
    EXPECT_EQ(order.size(), 5);
}

TEST_F(CollectibleModelTest, ScoresAreBoostedAndGamesEvaluatedOnEveryAsk) {
    const auto card =
        Card(R"({"id": "s", "calculated_boost": 1.5, "scores": {"is_scoring": true, "points": 10,
        "avg_game_points": 2, "games": [{"game_key": "g1", "game_at": "2026-12-01T18:00:00Z", "game_points": 4},
                                        {"game_key": "g2", "game_at": "soon"}]}})");
    // The boost multiplies the raw score: 10 points times 1.5 give +15, the average of 2 gives 3,
    // and the 4 points of the first game give 6.
    EXPECT_EQ(Text(card, Property::Scoring_SeasonPoints_Signed), "+15");
    EXPECT_FLOAT_EQ(card->Scores().CalculatedAverageGamePoints(), 3);
    EXPECT_EQ(Text(card, Property::Scoring_Boost_Formatted), "1.5");
    EXPECT_TRUE(card->GetPropertyFieldValue(Property::Heat_Boost).IsNull());
    const auto& games = card->Scores().GameModels();
    ASSERT_EQ(games.size(), 2);
    EXPECT_FLOAT_EQ(games[0]->CalculatedPoints(), 6);
    // "soon" is not a time. The game stays in the list and its time reads as the minimum value.
    EXPECT_TRUE(games[1]->GameTime().IsMinValue());
    EXPECT_FALSE(games[0]->GetDefaultEvaluatedStats());

    // The arguments are the counts, the points for each stat and the boost. Two goals at 1.5 give
    // a base score of 3, and the boost of 1.2 makes it 3.6. "card" has no points entry, so it
    // scores 0 but is still listed, and the given order is kept.
    const EvaluatedStats stats(StringMap<float>{{"goal", 2}, {"card", 1}}, StringMap<float>{{"goal", 1.5F}},
                               1.2F);
    ASSERT_EQ(stats.stats.size(), 2);
    EXPECT_FLOAT_EQ(stats.stats[0].baseScore, 3);
    EXPECT_FLOAT_EQ(stats.stats[0].evaluatedScore, 3.6F);
    EXPECT_FLOAT_EQ(stats.stats[1].evaluatedScore, 0);
}

TEST_F(CollectibleModelTest, BindingWarningsNameTheKeyAndTheCardAndFlipsAreShared) {
    const auto card = Card(R"({"id": "c1", "primary_name": "Ace"})");
    // The key arrives here as a plain number and must still be turned back into the property's
    // name.
    EXPECT_EQ(card->PropertyFieldMeta(static_cast<qint64>(Property::Name_Full)), "Name_Full[c1: Ace]");
    EXPECT_EQ(card->PropertyFieldMeta(static_cast<qint64>(Property::Upgradable_Trait_Current_Icon)),
              "Upgradable_Trait_Current_Icon[c1: Ace]");

    CollectibleInstanceController flips;
    // FlipAll toggles one state: the first call turns to the back, the second returns to the
    // front.
    flips.FlipAll();
    EXPECT_FALSE(flips.IsRotatedFront());
    flips.FlipAll();
    EXPECT_TRUE(flips.IsRotatedFront());
}

} // namespace
} // namespace Vexlin::Testing
