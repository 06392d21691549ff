/*
 * Builds partner rows, the partner listing, a side table and the trades menu from short QML
 * snippets, then checks what they show and what their buttons do. The fixture signs in and loads
 * the profile and customizations before a test body runs. A test calls Show, which keeps the built
 * scene in root, and the lookup helpers search by object name below that root. The sum of a
 * partner's copies is tested without the fixture, as it needs neither scene nor session.
 */
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/trade/business/TradePartner.h"
#include "features/trade/presentation/partners/TradePartnerViews.h"
#include "features/trade/presentation/start/TradesMenuScreenController.h"
#include "features/trade/presentation/table/TradeSideTableController.h"
#include "tests/core/session/SessionTest.h"

#include <QQuickItem>

namespace Vexlin::Testing {
namespace {

using namespace Trade;

// Makes a profile with just an id and a name. The user part is assigned before its fields are
// written through it, and it carries the same id as the profile.
Profile::ProfileModelPtr Collector(const QString& id, const QString& name) {
    auto data = std::make_shared<Profile::ProfileData>();
    data->Id = id;
    data->User = Profile::UserData();
    data->User->UserId = id;
    data->User->Username = name;
    return Profile::ProfileManager::CreateProfile(data);
}

class TradeWidgetsTest : public ServerTest {
protected:
    // Members are initialized before this body, so both managers exist when it uses them. Signing
    // in comes first because the next step fetches the current profile. The checks are EXPECT,
    // since ASSERT cannot be used in a constructor; a failure here is recorded but does not stop
    // the test body.
    TradeWidgetsTest() {
        SessionPorts::Popups = around;
        SignInAs("DemoCollector");
        EXPECT_TRUE(Await(profiles->FetchBundleCurrentProfile()));
        EXPECT_TRUE(Await(customizations->StartupAsync()));
    }

    // Replaces root, so after a second call the helpers search the new scene only. The Column
    // gives the snippet a fixed width and stacks its children.
    Ref<SceneObject> Show(const QString& qml) {
        root = Instantiate("Column { width: 1029; " + qml + " }");
        StepFrames();
        return root;
    }
    // The lookup result is used unchecked, so the name must exist below root even when the object
    // is expected to be hidden.
    bool Shown(const QString& name) const { return root->FindDescendant(name)->IsActive(); }
    // Inactive text items are included, so a label can be read whether or not it is showing.
    QString TextOf(const QString& name) const {
        return root->FindDescendant(name)->GetComponentInChildren<TextItem>(Inactive::Include)->Text();
    }
    void Tap(const QString& name) const { root->FindDescendant(name)->GetComponent<Button>()->Click(); }

    // Held by the fixture too, so the popup surroundings live as long as the test, whatever the
    // port does with its own reference.
    std::shared_ptr<SessionSurroundings> around = std::make_shared<SessionSurroundings>();
    SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
    SingletonRef<Customization::CustomizationManager> customizations =
        Customization::CustomizationManager::Create();
    Ref<SceneObject> root;
};

// No map and an empty map both count as 0. Copies are summed, not distinct cards: 2 of card-1 and
// 5 of card-2 give 7, not 2. The partner needs no profile for this.
TEST(TradePartnerTest, CountsEveryCopyOfTheCardsAskedAbout) {
    const struct {
        std::optional<StringMap<int>> copies;
        int count;
    } cases[] = {
        {std::nullopt, 0},
        {StringMap<int>{}, 0},
        {StringMap<int>{{"card-1", 3}}, 3},
        {StringMap<int>{{"card-1", 2}, {"card-2", 5}}, 7},
    };
    for (const auto& [copies, count] : cases) {
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((TradePartner{nullptr, copies}.GetCollectiblesCount()), count);
    }
}

TEST_F(TradeWidgetsTest, APartnerRowShowsTheCopiesOnlyAboveNoneAndMarksAFollowedCollector) {
    Show(R"(TradePartnerItemTemplate { objectName: "Row" })");
    const auto row = root->FindDescendant("Row")->GetComponent<TradePartnerItem>();
    // value(0) yields an empty string when nobody is followed, and the ASSERT below then ends the
    // test before the followed mark is checked against a useless id.
    const QString followed = profiles->Current()->Following.Keys().value(0);
    ASSERT_FALSE(followed.isEmpty());
    int taps = 0;
    row->Init(Collector(followed, "FoilFinder"), 3, {Lifetime::Forever(), [&] { ++taps; }});
    EXPECT_TRUE(Shown("PartnerCopies"));
    EXPECT_EQ(TextOf("PartnerCopies"), "x3");
    EXPECT_TRUE(Shown("FollowedPartner"));
    EXPECT_EQ(TextOf("PartyName"), "FoilFinder");
    Tap("TradePartner");
    EXPECT_EQ(taps, 1);
    Screenshot("trade/partner-row");

    // The same row is initialized again for another collector. The new callback adds 10, so one
    // tap takes the count from 1 to 11; had the first callback still been attached, it would be
    // 12.
    row->Init(Collector("stranger-1", "Stranger"), 0, {Lifetime::Forever(), [&] { taps += 10; }});
    EXPECT_FALSE(Shown("PartnerCopies")) << "a collector without copies shows no count";
    EXPECT_FALSE(Shown("FollowedPartner"));
    EXPECT_EQ(TextOf("PartyName"), "Stranger");
    Tap("TradePartner");
    EXPECT_EQ(taps, 11) << "the row runs the callback of the collector it shows";

    // After unsubscribing, a tap must reach no callback, so the count stays at 11.
    row->Unsubscribe();
    Tap("TradePartner");
    EXPECT_EQ(taps, 11);
}

TEST_F(TradeWidgetsTest, AListingViewShowsWhatItHasOrOnlyItsNoteAndTogglesTheFollowingFilter) {
    Show(R"(PartnerListingViewTemplate { objectName: "PartnerListing"; height: 1600 })");
    const auto view = root->FindDescendant("PartnerListing")->GetComponentInChildren<PartnerListingView>();
    QList<bool> filters;
    view->FollowingFilterButtonClicked.Add(Lifetime::Forever(), [&](bool on) { filters.append(on); });
    // Counts cells as the view reports them, so the handler has to be attached before the view is
    // given any partners.
    int rows = 0;
    view->OnAutoCellAdded.Add(Lifetime::Forever(), [&](const Ref<AutoScrollCell>&, int) { ++rows; });

    // With neither listings nor partners, the note is the one part on show. The next two calls
    // fill one kind each and expect the other parts to hide.
    view->InitializeScrollViews({}, 0);
    StepFrames();
    EXPECT_TRUE(Shown("NoPartnersPart"));
    EXPECT_FALSE(Shown("PartnerPart"));
    EXPECT_FALSE(Shown("ListingPart"));

    view->InitializeScrollViews({}, 2);
    StepFrames();
    EXPECT_FALSE(Shown("NoPartnersPart"));
    EXPECT_TRUE(Shown("PartnerPart"));
    EXPECT_FALSE(Shown("ListingPart"));
    EXPECT_EQ(rows, 2) << "the collectors' rows reach the screen that fills them";

    int listingCells = 0;
    // Attached only now, so the count covers just the call below that passes a listing.
    view->OnSnapCellAdded.Add(Lifetime::Forever(), [&](const Ref<SnapScrollCell>&, int) { ++listingCells; });
    const auto listing = std::make_shared<TradeModel>(
        std::make_shared<ModifiableTradeInfo>(TradeSide(), TradeSide(), QString(), "foilfinder", nullptr,
                                              TradeTargetType::Listing, false, nullptr));
    view->InitializeScrollViews({listing}, 0);
    StepFrames();
    EXPECT_TRUE(Shown("ListingPart"));
    EXPECT_FALSE(Shown("PartnerPart"));
    EXPECT_FALSE(Shown("NoPartnersPart"));
    // One listing must produce a cell, but the exact number of cells the snap view creates is left
    // open.
    EXPECT_GE(listingCells, 1);

    EXPECT_FALSE(view->IsFollowingFilterActive());
    // The filter starts off, so two taps must report the new state each time: first true, then
    // false.
    Tap("FollowingOnly");
    Tap("FollowingOnly");
    EXPECT_EQ(filters, (QList<bool>{true, false}));
}

TEST_F(TradeWidgetsTest, ASideLaidOutWithoutACopyCounterOrAGrowingPanelStillTakesABulkTrade) {
    // The three optional parts are set to null in the snippet, so every call below has to cope
    // without them. The side is later found under the name given as sideName.
    Show(R"(TradeSideTableTemplate {
                sideName: "Bare"
                controller.bulkCounterPanel: null
                controller.maxBulkCountButton: null
                controller.enhanceableController: null
            })");
    const auto side = root->FindDescendant("Bare")->GetComponentInChildren<TradeSideTableController>();
    ASSERT_TRUE(side);
    const auto bulk = std::make_shared<TradeModel>(std::make_shared<ModifiableTradeInfo>(
        TradeSide(), TradeSide(), QString("foilfinder"), profiles->ProfileId(), nullptr,
        TradeTargetType::Targeted, true, nullptr));
    QList<TradeSide> accepted;
    side->OnAcceptSelection.Add(Lifetime::Forever(), [&](const TradeSide& cards) { accepted.append(cards); });

    // Both Initialize calls get the same trade and differ only in the third argument. The count of
    // 2 set between them must survive the second call, and the whole sequence may raise the accept
    // event just once.
    side->Initialize(TradeSideTableData({}, profiles->Current(), nullptr, 1), bulk, false, {}, false);
    side->SetIsEditable(true);
    side->SetBulkCount(2);
    side->SetMaximized(true);
    side->Initialize(TradeSideTableData({}, profiles->Current(), nullptr, 1), bulk, true, {}, false);
    StepFrames();
    EXPECT_EQ(side->BulkCount(), 2);
    EXPECT_EQ(accepted.size(), 1) << "the count set by the host reaches it without a counter to show it";
    EXPECT_TRUE(side->IsSelecting());
}

TEST_F(TradeWidgetsTest, TheBulkSwitchOfTheMenuFollowsTheFeatureState) {
    // Three states, two of which block bulk trading: TempOff keeps the switch visible but dimmed
    // to 0.5, while Off hides it.
    const struct {
        const char* state;
        bool switchShown;
        bool bulkUsable;
        double restingOpacity;
    } cases[] = {
        {"On", true, true, 1.0},
        {"TempOff", true, false, 0.5},
        {"Off", false, false, 0.5},
    };
    for (const auto& [state, switchShown, bulkUsable, restingOpacity] : cases) {
        SCOPED_TRACE(state);
        // The settings are replaced before the scene is built, so each menu starts under the state
        // being tested.
        UseSettings(SandboxSettings() + QString("[FeatureStates]\nBulkTrading = %1\n").arg(state));
        Show("TradesMenuScene {}");
        root->GetComponentInChildren<TradesMenuScreenController>()->Initialize({});
        StepFrames();
        EXPECT_EQ(root->FindDescendant("TradingModes")->IsActive(), switchShown);
        const auto bulkButton = root->FindDescendant("BulkTrading")->GetComponent<Button>();
        // The button of the chosen mode is not interactable either, so this flag alone does not
        // tell a chosen button from a disabled one; the resting opacity below does.
        EXPECT_EQ(bulkButton->IsInteractable(), bulkUsable);
        EXPECT_FALSE(root->FindDescendant("OpenTrading")->GetComponent<Button>()->IsInteractable())
            << "open trading is the one chosen";
        EXPECT_DOUBLE_EQ(root->FindDescendant("BulkTrading")->Item()->property("restingOpacity").toDouble(),
                         restingOpacity);
        // Only the On case can switch modes. The click must swap the two buttons: bulk becomes the
        // chosen one at full opacity and open trading can be pressed again.
        if (bulkUsable) {
            bulkButton->Click();
            StepFrames();
            EXPECT_FALSE(bulkButton->IsInteractable()) << "bulk is now the one chosen";
            EXPECT_TRUE(root->FindDescendant("OpenTrading")->GetComponent<Button>()->IsInteractable());
            EXPECT_DOUBLE_EQ(root->FindDescendant("BulkTrading")->Item()->opacity(), 1.0);
        }
        // Each pass removes its own menu before the next one changes the settings. Until the next
        // Show, root still refers to the destroyed scene and must not be used.
        Destroy(root);
        StepFrames();
    }
}

} // namespace
} // namespace Vexlin::Testing
