/*
 * Drives the bars of the card detail screen and a single info page through their setters, then
 * checks which buttons, tags and facts show. One fixture launches with chosen feature states and
 * shows the bars; the other shows a carousel cell and switches it to its info page. Both find
 * elements by object name or localized term, so renaming those in the templates breaks the tests.
 */
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/collection/presentation/detail/CollectibleDetailInfoView.h"
#include "features/collection/presentation/detail/CollectibleDetailView.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using CollectibleDetail::CollectibleDetailInfoView;
using CollectibleDetail::CollectibleDetailView;

/// The detail screen's bars as authored, driven as the screen drives them.
class CardDetailBars : public Journey {
protected:
    // The feature states are fixed at launch, before the bars are created, and later expectations
    // rest on them: Share is off, Store is on and Trade is TempOff.
    CardDetailBars() {
        LaunchBare({.settings = "[FeatureStates]\nShare = Off\nStore = On\nTrade = TempOff\n"});
        canvas = Show(R"(CollectibleDetailViewTemplate { objectName: "Bars"; anchors.fill: parent })");
        bars = canvas->GetComponentInChildren<CollectibleDetailView>(Inactive::Include);
    }

    /// Shown or not.
    template <class T = SceneObject>
    Ref<T> Named(const QString& name) {
        const Ref<SceneObject> found = canvas->FindDescendant(name);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return found;
        } else {
            return found ? found->GetComponent<T>() : Ref<T>();
        }
    }

    Ref<Button> ButtonNamed(const QString& name) { return Named<Button>(name); }
    /// Whether the button's filled icon shows, rather than its outline.
    bool ShowsActive(const QString& name) {
        // The template has to expose its filled icon as the activeRoot property. In Qt Quick
        // isVisible also depends on the parents, so the icon counts as shown only while the bar
        // around it is visible.
        return Named<SceneObject>(name)->Item()->property("activeRoot").value<QQuickItem*>()->isVisible();
    }
    bool Shown(const QString& name) { return Named<SceneObject>(name)->IsActive(); }
    QString Text(const QString& name) { return Named<TextItem>(name)->Text(); }

    Ref<SceneObject> canvas;
    Ref<CollectibleDetailView> bars;
};

TEST_F(CardDetailBars, AButtonThatCannotBeUsedShowsItsInactiveIcon) {
    // Each case calls one setter, then states whether the named button can be pressed and whether
    // its filled icon shows. The two are separate: a locked card's button is usable and still
    // shows the outline.
    struct Case {
        std::function<void(CollectibleDetailView&)> set;
        const char* button;
        bool usable;
        bool active;
    };
    // The same pair of flags means different things to different setters: true, true leaves Lists
    // usable but CustomSet and Store not. Trade is refused even though the card can be traded,
    // because of the feature state given at launch.
    const Case cases[] = {
        {[](auto& view) { view.SetFavorited(false, true); }, "Favorite", false, false},
        {[](auto& view) { view.SetFavorited(true, true); }, "Favorite", true, true},
        {[](auto& view) { view.SetLocked(true, false); }, "Lock", true, false},
        {[](auto& view) { view.SetInCustomSet(true, true); }, "CustomSet", false, false},
        {[](auto& view) { view.SetInList(true, true); }, "Lists", true, true},
        {[](auto& view) { view.SetCanSearchStore(true, true); }, "Store", false, false},
        {[](auto& view) { view.SetCanSearchStore(true, false); }, "Store", true, false},
        {[](auto& view) { view.SetCanTrade(true); }, "Trade", false, false},
    };
    // All cases run on one view, so a later case for the same button must override the earlier
    // one, as the second Store case does.
    for (const Case& c : cases) {
        c.set(*bars);
        EXPECT_EQ(ButtonNamed(c.button)->IsInteractable(), c.usable) << c.button;
        EXPECT_EQ(ShowsActive(c.button), c.active) << c.button;
    }
}

TEST_F(CardDetailBars, ShareFollowsTheCardAndTheFeature) {
    bars->SetCanShare(false);
    EXPECT_TRUE(Shown("Share"))
        << "a card that cannot be shared shows the button disabled, whatever the feature";
    EXPECT_FALSE(ButtonNamed("Share")->IsInteractable());
    // With the feature off, a card that could be shared loses the button altogether instead of
    // having it disabled as above.
    bars->SetCanShare(true);
    EXPECT_FALSE(Shown("Share")) << "sharing is off";
}

TEST_F(CardDetailBars, TheInteractButtonShowsOnlyForACardWithSomethingToInteractWith) {
    bars->SetInteractModeEnabled(true);
    EXPECT_TRUE(Shown("Interact"));
    bars->SetInteractModeEnabled(false);
    EXPECT_FALSE(Shown("Interact"));
}

TEST_F(CardDetailBars, TagsShowCountsSaleStateAndParallel) {
    bars->SetCollectibleCount(3, false);
    EXPECT_EQ(Text("OwnedCount"), "x3");
    // A count of -1 gives the not-available text, while 0 is a real count and is printed as such.
    bars->SetInstanceCount(-1);
    EXPECT_EQ(Named<SceneObject>("Instances")->GetComponentInChildren<TextItem>()->Text(),
              I2Loc::Get("Common/ABBR_NOT_AVAILABLE"));
    bars->SetInstanceCount(0);
    EXPECT_EQ(Named<SceneObject>("Instances")->GetComponentInChildren<TextItem>()->Text(), "0");
    bars->SetParallel("Gold", Color(1, 0.8F, 0));
    EXPECT_EQ(Text("Parallel"), "Gold");

    bars->SetSaleState("sold_out");
    EXPECT_TRUE(Sees(Term("Common/Sold Out")));
    // This state follows sold_out on the same bars, so the old tag has to be taken away and not
    // just left unset.
    bars->SetSaleState("retired");
    EXPECT_FALSE(Sees(Term("Common/Sold Out")));
    EXPECT_FALSE(Sees(Term("Common/FOR_SALE")));
    EXPECT_FALSE(Sees(Term("Common/Coming Soon")));
}

TEST_F(CardDetailBars, TheModeButtonSwitchesAndSaysWhereItLeads) {
    int switches = 0;
    bars->ModeEvent.Add(bars.Get(), [&switches] { ++switches; });
    bars->Init();
    EXPECT_FALSE(bars->GetMode());
    // A click flips the mode and raises the event. The label then names the other view, the one
    // that the next click leads to.
    ButtonNamed("Mode")->Click();
    EXPECT_TRUE(bars->GetMode());
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(Sees(Term("Common/COLLECTIBLE")));
    EXPECT_FALSE(Shown("SecondBar")) << "the info pages take the second bar's room";
    // SetMode changes the mode and the label as a click does, but without the event, so the screen
    // can set the mode without hearing its own change.
    bars->SetMode(false);
    EXPECT_EQ(switches, 1) << "the screen's own switch raises nothing";
    EXPECT_TRUE(Sees(Term("Common/Info")));
}

/// One info page of the carousel, filled as the info presentation fills it.
class CardDetailInfoPage : public Journey {
protected:
    // The page is switched to its info side and a frame is stepped before the tests fill in
    // values.
    CardDetailInfoPage() {
        Show(R"(CollectibleDetailCellTemplate { objectName: "Cell"; anchors.fill: parent })");
        page =
            Find<SceneObject>("Cell")->GetComponentInChildren<CollectibleDetailInfoView>(Inactive::Include);
        page->ShowInfo();
        StepFrames();
    }

    // Finds the text that equals the translated term, then returns the second text under the same
    // parent. This relies on each fact keeping its label first and its value second. A label
    // without a value gives empty text and an absent label gives the marker below, so neither can
    // pass for a dash.
    QString Fact(const QString& term) {
        for (const Ref<TextItem>& text : Find<SceneObject>("InfoPage")->GetComponentsInChildren<TextItem>()) {
            if (text->Text() == I2Loc::Get(term)) {
                const auto texts = text->Object()->Parent()->GetComponentsInChildren<TextItem>();
                return texts.size() > 1 ? texts.at(1)->Text() : QString();
            }
        }
        return "(no such fact)";
    }

    Ref<CollectibleDetailInfoView> page;
};

TEST_F(CardDetailInfoPage, MissingValuesShowADashAndZeroIsAValue) {
    page->SetReleaseYear("0");
    EXPECT_EQ(Fact("Cards/RELEASE_YEAR"), "0");
    page->SetSetName({});
    EXPECT_EQ(Fact("Cards/SET"), "-");
    // With only the variant missing, the separator stays and the text ends in a dash and a space.
    // Only when both parts are missing does it shrink to a single dash.
    page->SetWaveAndVariant("Wave 2", {});
    EXPECT_EQ(Fact("Cards/WAVE_VARIANT"), "Wave 2 - ");
    page->SetWaveAndVariant({}, {});
    EXPECT_EQ(Fact("Cards/WAVE_VARIANT"), "-");
    page->SetSearchTerm({});
    // An absent search term reads as the word for none, not as the dash used for the set name.
    EXPECT_EQ(Fact("Cards/SEARCH_TERM"), I2Loc::Get("Common/None"));
    page->SetInstanceCount(-1);
    EXPECT_EQ(Fact("Cards/IN_EXISTENCE"), I2Loc::Get("Common/ABBR_NOT_AVAILABLE"));
}

TEST_F(CardDetailInfoPage, AvailabilityAndTheSetLink) {
    page->SetAvailability("sold_out");
    EXPECT_TRUE(Sees(Term("Common/Sold Out")));
    // The expected problem is announced before the call that reports it.
    ExpectProblem("doesn't match a defined state");
    page->SetAvailability("retired");
    EXPECT_TRUE(Sees(Term("Common/Sold Out"))) << "an unknown state leaves the badge as it was";

    auto set = std::make_shared<Collectibles::CollectibleSetDTO>();
    set->SetId = "set-1";
    set->WaveId = "wave-1";
    page->SetCollectibleSetData(set);
    // The set and wave ids are both present at this point, so the missing variant alone is what
    // withholds the detail data.
    EXPECT_FALSE(page->SetDetailData()) << "without a variant the card is not part of a set";
    set->VariantId = "variant-1";
    // The set is handed over again once the variant is filled in, and the detail data then carries
    // both ids.
    page->SetCollectibleSetData(set);
    ASSERT_TRUE(page->SetDetailData());
    EXPECT_EQ(page->SetDetailData()->WaveId, "wave-1");
    EXPECT_EQ(page->SetDetailData()->VariantId, "variant-1");
}

} // namespace
} // namespace Vexlin::Testing
