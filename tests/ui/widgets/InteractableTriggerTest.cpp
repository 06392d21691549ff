#include "ui/widgets/pointer/InteractableTrigger.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin {
namespace {

class InteractableTriggerTest : public Testing::ToolkitTest {
protected:
    Ref<InteractableTrigger> ShowCard(const QString& settings) {
        Show("InteractableTrigger { objectName: \"Card\"; width: 400; height: 560; " + settings + " }");
        const Ref<InteractableTrigger> card = Named<InteractableTrigger>("Card");
        card->OnClicked.Add(Lifetime::Forever(), [this] { heard << "click"; });
        card->OnDoubleClicked.Add(Lifetime::Forever(), [this] { heard << "double"; });
        card->OnLongPressed.Add(Lifetime::Forever(), [this] { heard << "long"; });
        return card;
    }

    QStringList heard;
};

TEST_F(InteractableTriggerTest, HoldingGivesALongPressAndNoClick) {
    const Ref<InteractableTrigger> card = ShowCard("longPress: true");
    const Vector2 centre = Testing::Hands::CentreOf(card);
    hands.Press(centre);
    StepTime(0.5s);
    EXPECT_TRUE(heard.isEmpty());
    StepTime(0.2s);
    hands.Release();
    StepFrames(2);
    EXPECT_EQ(heard, QStringList({"long"}));

    hands.Tap(centre);
    StepFrames(2);
    EXPECT_EQ(heard, QStringList({"long", "click"}));
}

TEST_F(InteractableTriggerTest, TwoQuickTapsAreOneDoubleClickAndOneWaitsForItsSecond) {
    const Ref<InteractableTrigger> card = ShowCard("doubleClick: true");
    const Vector2 centre = Testing::Hands::CentreOf(card);
    hands.Tap(centre);
    StepFrames(1);
    hands.Tap(centre);
    StepTime(0.5s);
    EXPECT_EQ(heard, QStringList({"double"}));

    hands.Tap(centre);
    StepTime(0.5s);
    EXPECT_EQ(heard, QStringList({"double", "click"}));

    // A card that goes while its click waits for a second tap says nothing more.
    hands.Tap(centre);
    Destroy(card->Object());
    StepTime(0.5s);
    EXPECT_EQ(heard, QStringList({"double", "click"}));
}

} // namespace
} // namespace Vexlin
