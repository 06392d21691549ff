/*
 * Checks a blinking graphic, rating stars, a link opener, a text block and the fields of a panel,
 * each built from a few lines of markup. The graphic tests move time on in steps and read the
 * state reached, so the waits add up within a test. The link test replaces the device's way of
 * opening addresses with a lambda that notes them in a list.
 */
#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"
#include "platform/device/Device.h"
#include "tests/support/engine/ToolkitTest.h"
#include "tests/ui/widgets/StateNote.h"
#include "ui/widgets/art/RandomizedFloatingGraphic.h"
#include "ui/widgets/panels/EnhanceablePanel.h"
#include "ui/widgets/text/LinkOpener.h"
#include "ui/widgets/text/RatingStars.h"
#include "ui/widgets/text/TextBlock.h"

namespace Vexlin {
namespace {

using SmallWidgetsTest = Testing::ToolkitTest;
using State = RandomizedFloatingGraphic::State;

TEST_F(SmallWidgetsTest, AFloatingGraphicWaitsBlinksAndStaysInItsViewport) {
    const Ref<SceneObject> holder = Instantiate(R"(Item {
        width: 100; height: 60
        Image {
            id: sparkle; width: 20; height: 10
            RandomizedFloatingGraphic { graphic: sparkle; viewport: holder; scaleMinMax: Qt.vector2d(1, 1) }
        }
        id: holder
    })");
    const Ref<RandomizedFloatingGraphic> sparkle =
        holder->GetComponentInChildren<RandomizedFloatingGraphic>();
    const QQuickItem* item = sparkle->Item();
    const Ref<Image> image = holder->GetComponentInChildren<Image>();
    const auto alpha = [&] { return image->GetColor().a; };

    // The waits add up to 0.5, 1.05, 1.55 and 2.05 s. With 1 s of waiting and 0.5 s each for
    // showing and hiding, those moments fall into Spawn, Show, Hide and the next Spawn.
    const QList<std::pair<Seconds, State>> steps = {
        {0.5s, State::Spawn}, {0.55s, State::Show}, {0.5s, State::Hide}, {0.5s, State::Spawn}};
    for (const auto& [wait, state] : steps) {
        StepTime(wait);
        EXPECT_EQ(sparkle->CurrentState(), state) << wait.count();
        // The graphic's middle, x + 10 and y + 5, may be off the viewport's middle (50, 30) by at
        // most (100 - 20) / 2 = 40 and (60 - 10) / 2 = 25, or an edge would stick out. The 0.01
        // allows for rounding.
        EXPECT_LE(std::abs(item->x() + 10 - 50), 40.01);
        EXPECT_LE(std::abs(item->y() + 5 - 30), 25.01);
    }
    EXPECT_FLOAT_EQ(alpha(), 0);
    // The graphic is invisible while it waits in Spawn, so stopping there has to bring its alpha
    // back to 1.
    sparkle->StopRandomize();
    EXPECT_FALSE(sparkle->IsRandomizing());
    EXPECT_FLOAT_EQ(alpha(), 1);
}

TEST_F(SmallWidgetsTest, AFloatingGraphicFadesOutFirstAndWaitsLongerOnce) {
    const Ref<SceneObject> holder = Instantiate(R"(Image {
        id: sparkle
        RandomizedFloatingGraphic { graphic: sparkle; randomizePosition: false; startFadeTime: 2; startDelayTime: 3 }
    })");
    const Ref<RandomizedFloatingGraphic> glint = holder->GetComponent<RandomizedFloatingGraphic>();
    StepTime(1s);
    EXPECT_EQ(glint->CurrentState(), State::Hide);
    // Halfway through the 2 s fade alpha is about 0.75 and not 0.5: the fade starts slowly, in
    // line with 1 - 0.5 * 0.5.
    EXPECT_NEAR(holder->GetComponent<Image>()->GetColor().a, 0.75, 0.05);
    // 2 s of fading, then 1 s of waiting and 3 more before the first appearance only.
    StepTime(4.5s);
    // This is 5.5 s in, still before the 2 + 1 + 3 = 6 s at which the graphic first appears.
    EXPECT_EQ(glint->CurrentState(), State::Spawn);
    StepTime(0.7s);
    EXPECT_EQ(glint->CurrentState(), State::Show);
    StepTime(1.5s);
    // At 7.7 s the blink from 6 to 7 s is over and a plain 1 s wait runs. At 8.3 s it shows again,
    // which another 3 s of delay would have prevented.
    EXPECT_EQ(glint->CurrentState(), State::Spawn);
    StepTime(0.6s);
    EXPECT_EQ(glint->CurrentState(), State::Show);
}

TEST_F(SmallWidgetsTest, AFloatingGraphicWithoutAnyTimeStillLetsFramesEnd) {
    const Ref<SceneObject> holder = Instantiate(R"(Image {
        id: sparkle
        RandomizedFloatingGraphic {
            graphic: sparkle; randomizePosition: false; randomizeColor: RandomizedFloatingGraphic.Swap
            spawnTimeMinMax: Qt.vector2d(0, 0); blinkTimeMinMax: Qt.vector2d(0, 0)
        }
    })");
    // Waiting and blinking take no time here, so each state is over as it begins. Running through
    // them without a pause would keep a frame from ending; all five frames must return with the
    // graphic still running.
    StepFrames(5);
    EXPECT_TRUE(holder->GetComponent<RandomizedFloatingGraphic>()->IsRandomizing());
}

TEST_F(SmallWidgetsTest, StarsShowARatingInHalvesAndWholes) {
    const Ref<SceneObject> holder = Instantiate(R"(Row {
        RatingStars { m_StarFills: [a, b, c, d, e]; ratingCount: count }
        Image { id: a } Image { id: b } Image { id: c } Image { id: d } Image { id: e }
        Text { id: count }
    })");
    const Ref<RatingStars> stars = holder->GetComponent<RatingStars>();
    QList<int> announced;
    stars->e_SetRatingInt.Add(Lifetime::Forever(), [&](int rating) { announced.append(rating); });
    StepFrames(1);

    // A fill of -1 stands for a hidden star, whose fill amount is expected to be 0. A rating of
    // 3.5 fills three stars and half of the fourth, and hides the fifth.
    const QList<std::pair<float, QList<float>>> cases = {
        {3.5F, {1, 1, 1, 0.5F, -1}}, {0, {-1, -1, -1, -1, -1}}, {2, {1, 1, -1, -1, -1}}};
    const auto images = holder->GetComponentsInChildren<Image>();
    for (const auto& [rating, fills] : cases) {
        stars->SetRatingCount(rating, 12);
        for (int star = 0; star < 5; ++star) {
            EXPECT_EQ(images[star]->IsActive(), fills[star] >= 0) << rating << " star " << star;
            EXPECT_FLOAT_EQ(images[star]->FillAmount(), std::max(fills[star], 0.0F));
        }
    }
    EXPECT_EQ(holder->GetComponentInChildren<TextItem>()->Text(), "12");
    // SetRatingCount announced nothing in the loop above, while SetRating does, which adds the 4.
    stars->SetRating(4);
    // The default rating was shown when the stars started.
    EXPECT_EQ(announced, QList<int>({5, 4}));
}

TEST_F(SmallWidgetsTest, ALinkOpensOnlyMailAndWebAddresses) {
    QStringList opened;
    Device::Override().openUrl = [&](const QString& url) { opened.append(url); };
    const Ref<LinkOpener> links = Instantiate("Text { LinkOpener {} }")->GetComponent<LinkOpener>();
    QStringList mailed;
    // Returning true claims the link and keeps it from being opened. The handler notes what it is
    // asked about, so mailed also shows that the web address with an @ in its query was not taken
    // for mail.
    const int mail = links->AddSendEmailHandler({Lifetime::Forever(), [&](const QString& link) {
                                                     mailed.append(link);
                                                     return link.startsWith("help@");
                                                 }});
    links->AddDeeplinkHandler(
        {Lifetime::Forever(), [](const QString& link) { return link.startsWith("vexlin://"); }});

    // The first address and the app's own scheme are claimed by handlers, and the last three are
    // neither mail nor web, so none of these opens anything.
    const QList<std::pair<QString, QString>> cases = {
        {"help@vexlin.test", ""},
        {"fan@vexlin.test", "mailto:fan@vexlin.test?subject=&body="},
        {"https://vexlin.test/page?from=fan@vexlin.test", "https://vexlin.test/page?from=fan@vexlin.test"},
        {"vexlin://store", ""},
        {"file:///etc/passwd", ""},
        {"/home/user/.profile", ""},
        {"javascript:alert(1)", ""},
    };
    for (const auto& [link, expected] : cases) {
        opened.clear();
        links->Open(link);
        // On an empty list value(0) yields an empty string, so an empty expectation means that
        // nothing was opened.
        EXPECT_EQ(opened.value(0), expected) << link.toStdString();
    }
    EXPECT_EQ(mailed, QStringList({"help@vexlin.test", "fan@vexlin.test"}));

    // Without its handler the address that was claimed before is opened like other mail.
    links->RemoveSendEmailHandler(mail);
    opened.clear();
    links->Open("help@vexlin.test");
    EXPECT_EQ(opened.size(), 1);
    // The lambda refers to a local list, so it must be taken out before the test ends.
    Device::Override().openUrl = nullptr;
}

TEST_F(SmallWidgetsTest, ATextBlockWritesItsPrefixAndHidesAtNothing) {
    const Ref<SceneObject> holder = Instantiate("Text { id: field; TextBlock { textField: field } }");
    const Ref<TextBlock> block = holder->GetComponent<TextBlock>();
    const Ref<TextItem> field = holder->GetComponent<TextItem>();
    struct Case {
        int value;
        bool hideIfZero, showValue1;
        QString text;
        bool shown;
    };
    // The first case hides the whole object, and the next one has to bring it back. A value of 1
    // with showValue1 set leaves the text empty but the object shown.
    for (const Case& test : QList<Case>{{0, true, false, "x0", false},
                                        {1, false, true, "", true},
                                        {5, false, false, "x5", true},
                                        {0, false, false, "x0", true}}) {
        block->SetValue(test.value, "x", test.hideIfZero, test.showValue1);
        EXPECT_EQ(field->Text(), test.text);
        EXPECT_EQ(holder->IsActive(), test.shown);
    }
    // An empty text drops the prefix as well.
    block->SetText("", "Owned: ");
    EXPECT_EQ(field->Text(), "");
    block->SetText("4", "Owned: ");
    EXPECT_EQ(field->Text(), "Owned: 4");
}

TEST_F(SmallWidgetsTest, APanelTellsItsFieldsEachState) {
    const Ref<SceneObject> holder = Instantiate(R"(Item {
        TransitionEnhanceable { id: level }
        EnhanceablePanel { controller: level; statePropertyFields: [note] }
        StateNote { id: note }
    })");
    const Ref<EnhanceablePanel> panel = holder->GetComponent<EnhanceablePanel>();
    // The field is told the starting state too, so the notes open with Minimized before this call
    // adds Maximized.
    panel->Maximize();
    panel->Toggle();
    EXPECT_EQ(holder->GetComponent<Testing::StateNote>()->notes,
              QStringList({"Minimized", "Maximized", "Minimized"}));
}

} // namespace
} // namespace Vexlin
