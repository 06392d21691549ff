/*
 * Checks the rules by which the special card faces move, fade, scale and swap their pictures. Most
 * tests build a small scene from QML text, call the face directly with a sensor reading, a video
 * or a card, and then read positions, alphas, scales or sprites from the named objects. Motion
 * over time is driven by stepping the clock, so a face changes between two readings only as far as
 * the test lets time pass. Expected numbers follow from the sizes written in the scene text.
 */
#include "cards/collectibles/CollectibleManager.h"
#include "cards/views/CollectibleCreationData.h"
#include "cards/views/faces/LenticularUICollectibleView.h"
#include "cards/views/faces/ParallaxUICollectibleView.h"
#include "cards/views/faces/ScoreWindow.h"
#include "cards/views/faces/SoccerFront18.h"
#include "cards/views/faces/VideoUICollectibleView.h"
#include "core/motion/GyroscopeData.h"
#include "engine/controls/Image.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/geometry/RectTransform.h"
#include "engine/media/VideoPlayer.h"
#include "engine/records/Json.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Collectibles {
namespace {

using namespace Testing;

using CardFaceRulesTest = ToolkitTest;

// The range is 300, so values wrap beyond 600: 700 - 600 = 100, and -700 becomes -100, while 500
// stays as it is. The wrap is done once and not repeated, so 1500 gives 900. Reversed, the wrapped
// 100 turns into -100.
TEST_F(CardFaceRulesTest, ParallaxValuesWrapOnceBeyondTwiceTheRangeAndMirrorFromBehind) {
    struct Case {
        float value;
        bool reversed;
        float expected;
    };
    for (const Case& each : {Case{700, false, 100}, Case{-700, false, -100}, Case{500, false, 500},
                             Case{700, true, -100}, Case{1500, false, 900}, Case{0, false, 0}}) {
        EXPECT_FLOAT_EQ(ParallaxUICollectibleView::GetParallaxLoopValue(each.value, 300, each.reversed),
                        each.expected)
            << each.value;
    }
    // Alpha is one half at the middle and has reached 0 at -375.
    EXPECT_FLOAT_EQ(ParallaxUICollectibleView::GetAlpha(0, 300), 0.5F);
    EXPECT_FLOAT_EQ(ParallaxUICollectibleView::GetAlpha(-375, 300), 0);
    // With the flag set the alpha is inverted, 1 - 0.3 = 0.7. Without it the value is used
    // directly and limited, so 1.4 ends at 1.
    EXPECT_FLOAT_EQ(ParallaxUICollectibleView::GetUpdatedColor(Color(1, 0, 0, 1), 0.3F, true).a, 0.7F);
    EXPECT_FLOAT_EQ(ParallaxUICollectibleView::GetUpdatedColor(Color(1, 0, 0, 1), 1.4F, false).a, 1);
}

// The middle layer must follow the background at half its distance, which is what gives the
// picture depth. The test compares the two layers with each other instead of with fixed positions,
// so it holds for other strengths of movement too.
TEST_F(CardFaceRulesTest, AParallaxFaceTurnedAboutItsVerticalAxisRestsWhereItWasReset) {
    Show(R"(
        SceneObject {
            objectName: "Face"
            ParallaxUICollectibleView { id: face; backgroundRect: back; midgroundRect: middle; parallaxOptions: 1 }
            SceneObject { id: back; objectName: "Back"; width: 100; height: 100 }
            SceneObject { id: middle; objectName: "Middle"; width: 100; height: 100 }
        })");
    const auto face = Named<ParallaxUICollectibleView>("Face");
    const GyroscopeData level;
    // At the identity rotation the background rests at its origin; this is the reference for the
    // turn that follows.
    face->Refresh(&level, Quaternion::Identity(), {});
    EXPECT_EQ(RectTransform::Of(Named("Back"))->LocalPosition(), Vector2(0, 0));
    // Turned a little, the background moves and the middle layer half as far.
    face->Refresh(&level, Quaternion::Euler(0, 20, 0), {});
    const Vector2 moved = RectTransform::Of(Named("Back"))->LocalPosition();
    EXPECT_NE(moved.x, 0);
    EXPECT_NEAR(RectTransform::Of(Named("Middle"))->LocalPosition().x, moved.x / 2, 1e-3);

    // The same identity rotation now puts the background at -90 on the y axis, where option 1 left
    // it at 0. The resting place therefore depends on the option, and the option can change on a
    // live face.
    face->setProperty("parallaxOptions", 0);
    face->Refresh(&level, Quaternion::Identity(), {});
    EXPECT_NEAR(RectTransform::Of(Named("Back"))->LocalPosition().y, -90, 1e-3);
}

// The sensor's attitude turns the face here, while the rotation passed to Refresh stays at
// identity.
TEST_F(CardFaceRulesTest, ALenticularFaceShowsTheSideItIsTurnedTowards) {
    Show(R"(
        SceneObject {
            objectName: "Face"
            LenticularUICollectibleView { leftCanvasGroup: left; centerCanvasGroup: centre; rightCanvasGroup: right }
            Item { objectName: "Left"; CanvasGroup { id: left } }
            Item { objectName: "Centre"; CanvasGroup { id: centre } }
            Item { objectName: "Right"; CanvasGroup { id: right } }
        })");
    const auto face = Named<LenticularUICollectibleView>("Face");
    // Looks the group up on each call, so the value is the one after the latest Refresh.
    const auto alpha = [&](const char* name) {
        return root->FindDescendant(name)->GetComponent<CanvasGroup>()->Alpha();
    };
    GyroscopeData level;
    // Clears the effect first, so the identity attitude that follows is read as facing straight
    // ahead.
    face->ResetEffect();
    face->Refresh(&level, Quaternion::Identity(), {});
    EXPECT_FLOAT_EQ(alpha("Left"), 0);
    EXPECT_FLOAT_EQ(alpha("Right"), 0);
    EXPECT_FLOAT_EQ(alpha("Centre"), 1);

    level.calculatedAttitude = Quaternion::Euler(0, 30, 0);
    face->Refresh(&level, Quaternion::Identity(), {});
    // Which side belongs to which direction is not fixed by the test. It notes the side that shows
    // at 30 degrees, requires that the other does not, and expects the two to trade places at -30
    // degrees.
    const bool leftOneWay = alpha("Left") > 0.2F;
    EXPECT_NE(leftOneWay, alpha("Right") > 0.2F);
    EXPECT_FLOAT_EQ(alpha("Centre"), 1) << "the centre only fades when asked to";
    level.calculatedAttitude = Quaternion::Euler(0, -30, 0);
    face->Refresh(&level, Quaternion::Identity(), {});
    EXPECT_EQ(alpha("Left") > 0.2F, !leftOneWay);
    EXPECT_EQ(alpha("Right") > 0.2F, leftOneWay);
}

// Runs the same four samples with the simulation off and then on. The first pass is the control:
// without it, a face that moved for some other reason would pass as simulated.
TEST_F(CardFaceRulesTest, WithoutAGyroscopeASimulatingFaceSwaysOnItsOwn) {
    Show(R"(
        SceneObject {
            SceneObject {
                objectName: "Lenticular"
                LenticularUICollectibleView { usesGyro: true; leftCanvasGroup: left; rightCanvasGroup: right }
                Item { objectName: "Left"; CanvasGroup { id: left } }
                Item { objectName: "Right"; CanvasGroup { id: right } }
            }
            SceneObject {
                objectName: "Parallax"
                ParallaxUICollectibleView {
                    usesGyro: true; backgroundRect: back; parallaxOptions: 1; maxSimulationAngle: Qt.vector2d(20, 20)
                }
                SceneObject { id: back; objectName: "Back"; width: 100; height: 100 }
            }
        })");
    const auto lenticular = Named<LenticularUICollectibleView>("Lenticular");
    const auto parallax = Named<ParallaxUICollectibleView>("Parallax");
    // Adding both sides lets a sway in either direction show up as a change.
    const auto sides = [&] {
        return root->FindDescendant("Left")->GetComponent<CanvasGroup>()->Alpha() +
               root->FindDescendant("Right")->GetComponent<CanvasGroup>()->Alpha();
    };
    const GyroscopeData level;
    // Sets keep distinct values, so a size above one means that the face moved between samples.
    QSet<float> sideAlphas;
    QSet<float> backX;
    // A still sensor: only the simulation can move the faces.
    for (const bool simulating : {false, true}) {
        lenticular->EnableSimulation(simulating);
        parallax->EnableSimulation(simulating);
        // Emptied for each pass, or the resting values of the first would be counted in the
        // second.
        sideAlphas.clear();
        backX.clear();
        for (int sample = 0; sample < 4; ++sample) {
            // The samples lie 0.4 seconds apart, because the simulation can only be seen when time
            // passes between two refreshes.
            StepTime(0.4s);
            lenticular->Refresh(&level, Quaternion::Identity(), {});
            parallax->Refresh(&level, Quaternion::Identity(), {});
            sideAlphas.insert(sides());
            backX.insert(RectTransform::Of(Named("Back"))->LocalPosition().x);
        }
        // Compares two booleans, so this fails both when a still face moves and when a simulating
        // one does not.
        EXPECT_EQ(sideAlphas.size() > 1, simulating);
        EXPECT_EQ(backX.size() > 1, simulating);
    }
}

// A score is count times points: 2 goals at 3 give +6, one foul at -5 gives -5. The featured stat
// is the one furthest from zero, whatever its sign. In the second list the foul's 5 therefore
// beats the 3 that three saves bring.
TEST_F(CardFaceRulesTest, TheScoreWindowFeaturesTheStatThatScoredMostEitherWay) {
    Show(R"(
        SceneObject {
            objectName: "Window"
            ScoreWindow { featuredScoreText: top; scoreListText: all }
            Text { id: top; objectName: "Top" }
            Text { id: all; objectName: "All" }
        })");
    const auto window = Named<ScoreWindow>("Window");
    const auto text = [&](const char* name) { return Named<TextItem>(name)->PlainText(); };
    window->Init({Stat("Goal", 2, 3, 1), Stat("Foul", 1, -5, 1), Stat("Pass", 0, 1, 1)});
    // The count is written from two upwards, so neither one foul nor zero passes carry an "x".
    // Zero gets a plus sign.
    EXPECT_EQ(text("All"), "Goal x2 (+6)\nFoul (-5)\nPass (+0)");
    EXPECT_EQ(text("Top"), "Top stat: Goal x2 (+6)");
    window->Init({Stat("Foul", 1, -5, 1), Stat("Save", 3, 1, 1)});
    EXPECT_EQ(text("Top"), "Top stat: Foul (-5)");
    // An empty list must overwrite what the earlier calls wrote, in both texts.
    window->Init({});
    EXPECT_EQ(text("Top"), "No stats for this game yet");
    EXPECT_EQ(text("All"), "No stats for this game yet");
}

TEST_F(CardFaceRulesTest, ALandscapeVideoIsTurnedAQuarterToFillTheUprightFace) {
    Show(R"(
        SceneObject {
            objectName: "Face"
            VideoUICollectibleView {}
            SceneObject { objectName: "Screen"; width: 736; height: 1024; VideoPlayer {} }
        })");
    const auto face = Named<VideoUICollectibleView>("Face");
    const auto player = Named<VideoPlayer>("Screen");
    const Ref<RectTransform> screen = RectTransform::Of(Named("Screen"));
    // The orientation is read from the size of the target texture, so that has to be set before
    // the face is told that the video has loaded.
    player->SetTargetTexture(RenderTexture::Create(1280, 720));
    face->OnVideoLoaded(player);
    EXPECT_NEAR(screen->LocalEulerAngles().z, 90, 1e-3);
    // After the quarter turn the width of 736 runs along the height of 1024, so x grows by 1024 /
    // 736 = 1.3913 and y shrinks by 736 / 1024 = 0.71875.
    EXPECT_NEAR(screen->LocalScale().x, 1.3913044F, 1e-5);
    EXPECT_NEAR(screen->LocalScale().y, 0.71875F, 1e-5);
    // An upright video on the same face must undo the turn and the scale, since a face may be
    // given another video later.
    player->SetTargetTexture(RenderTexture::Create(720, 1280));
    face->OnVideoLoaded(player);
    EXPECT_NEAR(screen->LocalEulerAngles().z, 0, 1e-3);
    EXPECT_EQ(screen->LocalScale(), Vector2(1, 1));
}

// Follows one face through pausing, playing, pausing again and a forced start. The order matters,
// as each step begins at the scale the previous one left.
TEST_F(CardFaceRulesTest, APlayerFaceShrinksWhilePausedAndEasesBackToFullSize) {
    Show(R"(
        SceneObject {
            objectName: "Face"
            VideoPlayerUICollectibleView { pausedScaleRoot: screen }
            SceneObject { id: screen; objectName: "Screen"; width: 736; height: 1024 }
        })");
    const auto face = Named<VideoPlayerUICollectibleView>("Face");
    const auto scale = [&] { return RectTransform::Of(Named("Screen"))->LocalScale().x; };
    // Sets the paused size at once: no time is stepped before the check.
    face->SetScale(false, true);
    EXPECT_FLOAT_EQ(scale(), 0.921875F);
    // The change of state eases instead of jumping. After 0.1 seconds the scale lies between the
    // two sizes, and after 0.25 seconds in total it is exactly 1.
    face->OnPlaybackStateChanged(true);
    StepTime(0.1s);
    EXPECT_GT(scale(), 0.921875F);
    EXPECT_LT(scale(), 1);
    StepTime(0.15s);
    EXPECT_FLOAT_EQ(scale(), 1);

    // Paused again half way, it shrinks from where it is; forced to play, it is full size at once.
    face->OnPlaybackStateChanged(false);
    StepTime(0.05s);
    // Checked to be below 1 first, so that the full size after the forced start is a real change.
    const float part = scale();
    EXPECT_LT(part, 1);
    auto force = std::make_shared<DisplayableItems::DisplayableItemActionParams>();
    force->SetParam(DisplayableItems::DisplayableItemActionParams::FORCE, true);
    EXPECT_TRUE(Await(face->Activate(force, {})));
    EXPECT_FLOAT_EQ(scale(), 1);
}

// Only a card of the club itself, by its exact name, shows the alternative pictures; another club, a name in
// other letters, an unknown club and no club at all show the usual ones. A swap without an image is passed
// over.
TEST_F(CardFaceRulesTest, AClubFrontShowsItsAlternativePicturesForTheClubAlone) {
    const SingletonRef<CollectibleManager> manager = CollectibleManager::Create();
    // The club is given to the card by id and compared by name, so the names must be loaded before
    // a face is built. "dantrel" and "shouting" differ in nothing but the letter case of their
    // names.
    ASSERT_TRUE(manager->InitializeBinderSettings(
        std::make_shared<const BinderContextData>(FromJson<BinderContextData>(
            QString(R"({"context": {"affiliations": [{"id": "dantrel", "name": "FC Dantrel"},
                                                 {"id": "rovers", "name": "Kestwick Rovers"},
                                                 {"id": "shouting", "name": "FC DANTREL"}]},
                    "binder_settings": {}})")))));
    Show(R"(
        SceneObject {
            objectName: "Face"
            SoccerFront18 {
                spriteSwaps: [
                    SpriteSwapperData { image: frame; defaultSprite: "qrc:/ui/design/images/card.png"; altSprite: "qrc:/ui/design/images/gem.png" },
                    SpriteSwapperData { defaultSprite: "qrc:/ui/design/images/card.png" },
                    SpriteSwapperData { image: tab; defaultSprite: "qrc:/ui/design/images/pack.png"; altSprite: "qrc:/ui/design/images/coin.png" }
                ]
            }
            Image { id: frame; objectName: "Frame" }
            Image { id: tab; objectName: "Tab" }
        })");
    const auto face = Named<SoccerFront18>("Face");
    const auto sprite = [](const char* name) {
        return Sprite::Load(QUrl(QString("qrc:/ui/design/images/") + name));
    };
    struct Case {
        const char* affiliationId;
        bool alternative;
    };
    // One face is rebuilt for all the cases. The alternative pictures must go away again after the
    // first case, and the repeated "dantrel" at the end checks that they come back.
    for (const Case& each : {Case{"dantrel", true}, Case{"rovers", false}, Case{"shouting", false},
                             Case{"missing", false}, Case{"", false}, Case{"dantrel", true}}) {
        auto record =
            std::make_shared<UnopenableCollectibleDefinitionDTO>(FromJson<UnopenableCollectibleDefinitionDTO>(
                QString(R"({"id": "card-1", "affiliation_id": "%1"})").arg(each.affiliationId)));
        face->Build(std::make_shared<CollectibleModel>(record, "owner"),
                    std::make_shared<CollectibleCreationData>());
        EXPECT_EQ(Named<Image>("Frame")->GetSprite(), sprite(each.alternative ? "gem.png" : "card.png"))
            << each.affiliationId;
        // The tab's swap stands after the one without an image, so this also shows that the
        // remaining swaps are still carried out.
        EXPECT_EQ(Named<Image>("Tab")->GetSprite(), sprite(each.alternative ? "coin.png" : "pack.png"))
            << each.affiliationId;
    }
}

} // namespace
} // namespace Vexlin::Collectibles
