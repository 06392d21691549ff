/*
 * Lifts a card off its shelf into the overlay and checks where it goes, which actions close the
 * overlay and what is reported. Lift prepares a request whose callbacks append to one list, heard,
 * so the order of button actions and closing can be compared as text. The manager is taken from
 * OverlayUiManager::Instance once the OverlayUi scene is loaded.
 */
#include "engine/objects/Scenes.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/layout/overlay/OverlayUiManager.h"

namespace Vexlin::Testing {
namespace {

struct Overlay : ToolkitTest {
    Overlay() {
        // The card spans x 580 to 820, well inside the screen. It is the buttons beside it that
        // reach past the edge.
        Show(R"(Item { anchors.fill: parent
            BackButtonManager {}
            Item { objectName: "Shelf"; x: 560; y: 1500; width: 500; height: 400
                Rectangle { objectName: "Card"; x: 20; y: 10; width: 240; height: 340; color: "steelblue" } } })");
        Await(Scenes::LoadAsync("OverlayUi")->Finished());
        StepFrames();
        overlay = OverlayUiManager::Instance();
        card = Named("Card");
    }

    OverlayUiPanelData Lift(bool interactive = false) {
        OverlayUiPanelData data;
        data.Item = card;
        data.EnableItemInteraction = interactive;
        // Notes the card's parent at the moment of closing. "closed in Attach" therefore proves
        // that the callback runs before the card returns to the shelf.
        data.OnClose = {Lifetime::Forever(), [this] { heard << "closed in " + card->Parent()->Name(); }};
        // Upgrade sets two further flags, and with them its tap leaves the overlay open. Burn
        // keeps the defaults and closes it.
        data.Buttons = {
            {ButtonType::Standard,
             {},
             {},
             "Upgrade",
             {Lifetime::Forever(), [this] { heard << "upgrade"; }},
             true,
             false},
            {ButtonType::Alt1, {}, {}, "Burn", {Lifetime::Forever(), [this] { heard << "burn"; }}},
            {ButtonType::Alt2, {}, {}, "Card info", {}}};
        return data;
    }

    Rect CardRect() const { return RectTransform::Of(card)->ScreenRect(); }

    /// The label that shows the text.
    Ref<TextItem> Find(const QString& text) const {
        // Searches beyond the test's own tree for an exact match of the text, and returns null
        // when no label has it.
        for (const Ref<TextItem>& label : Scenes::FindComponents<TextItem>()) {
            if (label->PlainText() == text) {
                return label;
            }
        }
        return nullptr;
    }

    void PressBackKey() {
        hands.PressKey(Qt::Key_Escape);
        StepFrames(2);
    }

    Ref<OverlayUiManager> overlay;
    Ref<SceneObject> card;
    QStringList heard;
};

TEST_F(Overlay, LiftsTheItemInPlaceThenGlidesInsideTheScreen) {
    const Rect before = CardRect();
    overlay->Show(Lift());
    // No frame has passed, so the change of parent alone must not move the card on the screen.
    EXPECT_EQ(CardRect(), before);
    EXPECT_NE(card->Parent()->Name(), "Shelf");
    StepTime(0.5s);
    Screenshot("layout/overlay");
    // Its buttons stood out beyond the screen's edge; now the whole panel is inside the margins.
    const Rect panel = RectTransform::Of(card->Parent()->Parent())->ScreenRect();
    // With a margin of 48 on a width of 1125 the right edge may reach 1077; the half unit allows
    // for rounding.
    EXPECT_LE(panel.x + panel.width, 1125 - 48 + 0.5F);
    EXPECT_LT(CardRect().x, before.x);

    PressBackKey();
    EXPECT_EQ(heard, QStringList{"closed in Attach"});
    EXPECT_EQ(card->Parent()->Name(), "Shelf");
    // Closing also undoes the glide, down to the exact rectangle.
    EXPECT_EQ(CardRect(), before);
}

TEST_F(Overlay, AButtonActsAndClosesOnlyWhenItSaysSoAndATapOnTheItemCloses) {
    overlay->Show(Lift());
    StepTime(0.5s);
    hands.Tap(Find("Upgrade"));
    StepFrames();
    EXPECT_EQ(heard, QStringList{"upgrade"});
    hands.Tap(Find("Burn"));
    StepFrames();
    // The button's action comes first and the closing after it.
    EXPECT_EQ(heard, (QStringList{"upgrade", "burn", "closed in Attach"}));

    heard.clear();
    overlay->Show(Lift());
    StepTime(0.5s);
    // A second request replaces the first without closing it.
    overlay->Show(Lift());
    StepTime(0.5s);
    EXPECT_TRUE(heard.isEmpty());
    hands.Tap(card);
    StepFrames();
    EXPECT_EQ(heard, QStringList{"closed in Attach"});
    PressBackKey();
    // The overlay is already closed, so the back key finds nothing to close a second time.
    EXPECT_EQ(heard.size(), 1);
}

} // namespace
} // namespace Vexlin::Testing
