/*
 * Tests the art components by building small QML scenes, stepping the engine's time and reading
 * back what happened. Texts, animator states and the alpha check are read from the components,
 * while firing order and entry times come from lists that the QML handlers fill. Because time
 * passes only in steps, the expected moments can be worked out from the settings in the QML. The
 * tests of animator groups share a second fixture, which builds the scene from a few settings and
 * turns its log into timed entries.
 */
#include "core/feedback/SoundManager.h"
#include "core/prefs/AppSettings.h"
#include "engine/controls/Button.h"
#include "engine/media/AudioSource.h"
#include "engine/typography/TextItem.h"

#include "engine/animation/Animator.h"
#include "engine/controls/RawImage.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/art/AlphaChecker.h"
#include "ui/art/AnimatorTriggers.h"
#include "ui/art/AudioButton.h"
#include "ui/art/SceneEventSequence.h"
#include "ui/art/TextTyper.h"
#include <QImage>

namespace Vexlin::Testing {
namespace {

class ArtComponentsTest : public EngineTest {
protected:
    // Both lookups have to succeed: the name is an `objectName` in the scene, and that object must
    // carry a TextItem.
    QString TextOf(const Ref<SceneObject>& root, const QString& name) {
        return root->Find(name)->GetComponent<TextItem>()->Text();
    }
};

TEST_F(ArtComponentsTest, ATyperTypesLineByLineWithACursorAndSeveralCharactersInALongFrame) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        Text { id: single; objectName: "Single" }
        Text { id: first; objectName: "First" }
        Text { id: second; objectName: "Second" }
        TextTyper {
            appendText: "_"
            textFieldGroups: [TextFieldGroup { textFields: [single] }, TextFieldGroup { textFields: [first, second] }]
        } })");
    const Ref<TextTyper> typer = root->GetComponent<TextTyper>();
    typer->Type();
    EXPECT_EQ(TextOf(root, "First"), "") << "nothing to type before a text";

    // Two lines go to the group with two fields, and the group with one is switched off. The
    // cursor shows before any typing.
    typer->SetText({"Hello", "world"});
    EXPECT_FALSE(root->Find("Single")->IsActive());
    EXPECT_EQ(TextOf(root, "First"), "_");
    typer->Type();
    // The expected texts fit one character per 0.1 s: two after 0.25 s, and all five of "Hello"
    // after 0.5 s, when the cursor moves on to the next line.
    StepTime(0.25s, 0.05s);
    EXPECT_EQ(TextOf(root, "First"), "He_");
    StepTime(0.25s, 0.05s);
    EXPECT_EQ(TextOf(root, "First"), "Hello");
    EXPECT_EQ(TextOf(root, "Second"), "_");
    // A single frame of 0.35 s is worth three characters, so a typer that added one per frame
    // would show only "w_".
    StepTime(0.35s, 0.35s);
    EXPECT_EQ(TextOf(root, "Second"), "wor_");
    // More than enough for the last two characters; the cursor goes once the last line is
    // complete.
    StepTime(1s);
    EXPECT_EQ(TextOf(root, "Second"), "world");

    typer->SetText({"", ""});
    typer->Type();
    StepFrames(2);
    EXPECT_EQ(TextOf(root, "First"), "_") << "lines without characters end the typing at once";
}

TEST_F(ArtComponentsTest, AnEventSequenceFiresByTimeAndEqualTimesInReverseOrder) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        id: root
        property var fired: []
        SceneEventSequence {
            SequenceKey { time: 1; onFired: root.fired = root.fired.concat(["A"]) }
            SequenceKey { time: 0; onFired: root.fired = root.fired.concat(["B"]) }
            SequenceKey { time: 1; onFired: root.fired = root.fired.concat(["C"]) }
        } })");
    const Ref<SceneEventSequence> sequence = root->GetComponent<SceneEventSequence>();
    sequence->Play();
    // No frame has been stepped yet, so the key at time 0 has to fire within Play itself.
    EXPECT_EQ(root->Item()->property("fired").toStringList(), QStringList{"B"});
    // The extra 0.05 s carries the clock clearly past 1 s despite rounding. C is declared after A
    // but fires before it.
    StepTime(1.05s);
    EXPECT_EQ(root->Item()->property("fired").toStringList(), QStringList({"B", "C", "A"}));
    EXPECT_FALSE(sequence->IsPlaying());

    const Ref<SceneEventSequence> empty =
        Instantiate<SceneEventSequence>("SceneObject { SceneEventSequence {} }");
    empty->Play();
    StepFrames(2);
    EXPECT_FALSE(empty->IsPlaying()) << "without keys it has nothing to wait for";

    root->SetActive(false);
    sequence->Play();
    StepTime(2s);
    EXPECT_EQ(root->Item()->property("fired").toStringList().size(), 3) << "an inactive sequence waits";
    root->SetActive(true);
    // Again without a frame: becoming active fires the key at time 0 at once, which makes the
    // fourth entry after B, C and A.
    EXPECT_EQ(root->Item()->property("fired").toStringList().size(), 4);
}

TEST_F(ArtComponentsTest, AnAudioButtonIsSilentWhileSoundEffectsAreOff) {
    AppSettings::Create();
    // The settings have to be started before the scene is built, since the test later switches
    // sound effects off through them.
    ASSERT_TRUE(Await(AppSettings::Instance()->StartupAsync()));
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        SceneObject { SoundManager {} AudioSource {} }
        Button { objectName: "Chime"; AudioButton { audioClip: "qrc:/ui/navigation/transitions/sounds/transition_in.wav" } } })");
    int started = 0;
    AudioSource::ClipStarted.Add(root.Get(), [&] { ++started; });
    const Ref<Button> button = root->Find("Chime")->GetComponent<Button>();
    // Raises the click directly, so neither a window nor a pointer event is involved.
    button->Clicked.Raise();
    EXPECT_EQ(started, 1);
    AppSettings::SetValueForSetting(AppSettings::SOUND_EFFECT_ENABLED, Value(false));
    button->Clicked.Raise();
    // Still 1: the second click started no clip.
    EXPECT_EQ(started, 1);
}

TEST_F(ArtComponentsTest, AnAlphaCheckerFindsATranslucentPixelAndKeepsItsYes) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        RawImage { id: art; objectName: "Art" }
        UiGraphicAlphaChecker { imageList: [art] }
        UiGraphicAlphaChecker { objectName: "Empty" } })");
    const Ref<AlphaChecker> checker = root->GetComponent<UiGraphicAlphaChecker>();
    const Ref<RawImage> art = root->Find("Art")->GetComponent<RawImage>();
    QImage picture(4, 4, QImage::Format_RGBA8888);
    picture.fill(Qt::white);
    art->SetTexture(Texture::FromImage(picture));
    EXPECT_FALSE(checker->Check());

    // An alpha of 254 is one step below opaque, and only one of the 16 pixels has it, so neither a
    // coarse threshold nor a sample of the pixels would do.
    picture.setPixelColor(2, 3, QColor(255, 255, 255, 254));
    art->SetTexture(Texture::FromImage(picture));
    EXPECT_TRUE(checker->Check());
    EXPECT_EQ(checker->GetTextures().size(), 1);
    picture.fill(Qt::white);
    art->SetTexture(Texture::FromImage(picture));
    // The picture is opaque again, yet the answer stays until ResetCheck; only then is the new
    // picture judged.
    EXPECT_TRUE(checker->Check()) << "a yes is kept";
    checker->ResetCheck();
    EXPECT_FALSE(checker->Check());
}

TEST_F(ArtComponentsTest, TriggerRandomizersHonourLoopCountsAndPlayEveryTriggerOnce) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        property QtObject looped: TriggerRandomizer {
            triggers: [TriggerData { key: "A"; loopCount: 2 }, TriggerData { key: "B"; loopCount: 2 }]
        }
        property QtObject all: TriggerRandomizer {
            randomizationMode: TriggerRandomizer.PlayAll
            triggers: [TriggerData { key: "A" }, TriggerData { key: "B" }, TriggerData { key: "C" }]
        }
        property QtObject single: TriggerRandomizer {
            randomizationMode: TriggerRandomizer.DoNotRepeatLast; triggers: [TriggerData { key: "A" }]
        }
        Animator { AnimationClip { name: "Idle"; initial: true } AnimationClip { name: "A"; trigger: "A" } AnimationClip { name: "B"; trigger: "B" } AnimationClip { name: "C"; trigger: "C" } } })");
    const Ref<Animator> animator = root->GetComponent<Animator>();
    // Plays one draw of a randomizer and gives the name of the state it led to. In this scene each
    // clip is named after its trigger, so that is also the trigger drawn.
    const auto fired = [&](const char* randomizer) {
        auto* chooser =
            qobject_cast<TriggerRandomizer*>(root->Item()->property(randomizer).value<QObject*>());
        // Back to "Idle" first, so that the state read below comes from this draw and not from the
        // one before.
        animator->Play("Idle");
        // Called by hand in place of the animator entering a state; the frame after it lets the
        // trigger take effect.
        chooser->OnStateEnter(animator.Get());
        StepFrames(1);
        return animator->GetCurrentStateInfo().name;
    };
    // Draws are compared in pairs, in step with the loop count of 2. Independent draws from two
    // triggers would agree in one pair half the time, but in all five only about 3 times in 100.
    for (int pair = 0; pair < 5; ++pair) {
        const QString first = fired("looped");
        EXPECT_EQ(fired("looped"), first) << "a loop count of 2 fires it twice";
    }
    // Three draws use up the three triggers, so each group lines up with one full round.
    // Independent draws would give three different names in only 6 of 27 cases, and four groups in
    // a row make that very unlikely.
    for (int group = 0; group < 4; ++group) {
        QSet<QString> names;
        for (int draw = 0; draw < 3; ++draw) {
            names.insert(fired("all"));
        }
        EXPECT_EQ(names.size(), 3);
    }
    EXPECT_EQ(fired("single"), "A");
    EXPECT_EQ(fired("single"), "A") << "one trigger has no other to choose";
}

TEST_F(ArtComponentsTest, ARandomizedGroupWithoutRepeatsTriggersEachAnimatorOncePerCycle) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        Animator { id: a; AnimationClip { name: "Idle"; initial: true } AnimationClip { name: "Go"; trigger: "Go" } }
        Animator { id: b; AnimationClip { name: "Idle"; initial: true } AnimationClip { name: "Go"; trigger: "Go" } }
        RandomizedAnimatorGroup {
            repeat: false; trigger: "Go"; triggerTimeMinMax: Qt.vector2d(0.5, 0.5)
            animatorData: [RandomizedAnimatorData { animator: a }, RandomizedAnimatorData { animator: b }]
        } })");
    // Equal minimum and maximum fix the wait at 0.5 s, so exactly one trigger time has passed
    // after 0.6 s.
    StepTime(0.6s);
    int triggered = 0;
    for (const Ref<Animator>& animator : root->GetComponents<Animator>()) {
        triggered += animator->GetCurrentStateInfo().IsName("Go") ? 1 : 0;
    }
    EXPECT_EQ(triggered, 1);
    // By 2.6 s the second animator has had its turn too. "Go" names no next clip, so both remain
    // in it and can be counted late.
    StepTime(2s);
    triggered = 0;
    for (const Ref<Animator>& animator : root->GetComponents<Animator>()) {
        triggered += animator->GetCurrentStateInfo().IsName("Go") ? 1 : 0;
    }
    EXPECT_EQ(triggered, 2);
}

/// Animators named a, b and c that note each entry into "Go" and "Rest", with the time of the group's clock.
class AnimatorGroupTest : public ArtComponentsTest {
protected:
    // Builds one animator for each name and a group over them all. "Go" and "Rest" last 0.05 s and
    // lead back to "Idle", so that each later trigger is a new entry in the log. `settings` may
    // only add properties: the trigger and its times are already set, and QML rejects setting a
    // property twice.
    void ShowGroup(const QString& settings, const QStringList& names = {"a", "b", "c"}) {
        QString animators;
        QStringList data;
        for (const QString& name : names) {
            animators += QString(R"(Animator { id: %1
                AnimationClip { name: "Idle"; initial: true }
                AnimationClip { name: "Go"; trigger: "Go"; duration: 0.05; next: "Idle"; onEntered: root.log.push("%1 Go") }
                AnimationClip { name: "Rest"; trigger: "Rest"; duration: 0.05; next: "Idle"; onEntered: root.log.push("%1 Rest") } }
            )")
                             .arg(name);
            data << QString("RandomizedAnimatorData { animator: %1 }").arg(name);
        }
        // The three texts are filled in by one call, which does not look for markers inside the
        // inserted text.
        root = Instantiate(QString(R"(SceneObject { id: root
            property var log: []
            %1
            RandomizedAnimatorGroup { trigger: "Go"; triggerTimeMinMax: Qt.vector2d(0.5, 0.5); %3
                animatorData: [%2] } })")
                               .arg(animators, data.join(", "), settings));
    }

    /// Steps for `seconds` and gives each entry with the time since the group woke, rounded to a tenth.
    QStringList Run(double seconds) {
        // Time and the count of known entries start from zero in each call, so times are right
        // only for a single run straight after ShowGroup; a second run would also list the old
        // entries again.
        QStringList heard;
        qsizetype known = 0;
        // The small margin keeps the last step when the sum of many 0.05 s steps lands just above
        // `seconds`.
        for (double time = 0.05; time <= seconds + 1e-6; time += 0.05) {
            StepTime(0.05s);
            const QVariantList log = root->Item()->property("log").toList();
            for (; known < log.size(); ++known) {
                // An entry gets the time at the end of the step in which it was found, so it can
                // be late by up to one step before rounding.
                heard << QString("%1 %2").arg(log[known].toString()).arg(std::round(time * 10) / 10);
            }
        }
        return heard;
    }

    Ref<SceneObject> root;
};

TEST_F(AnimatorGroupTest, ACycleTriggersEachOnceThenRestsThemAllAndWaitsBeforeTheNext) {
    // With a wait of 0.5 s the entries fall at 0.5, 1 and 1.5; all rest 1 s later, at 2.5; the
    // next cycle begins at 4 and triggers at 4.5.
    ShowGroup("repeat: false; loop: true; loopTrigger: \"Rest\"; loopTriggerDelay: 1; loopDelay: 1.5");
    // Ends between the first trigger of the second cycle at 4.5 and its second at 5, which gives 3
    // + 3 + 1 = 7 entries.
    const QStringList heard = Run(4.7);
    ASSERT_EQ(heard.size(), 7) << heard.join(", ").toStdString();
    QSet<QString> first;
    for (int entry = 0; entry < 3; ++entry) {
        // An entry reads like "b Go 1.5": the first section is the animator, the rest the clip and
        // the time.
        first.insert(heard[entry].section(' ', 0, 0));
        EXPECT_EQ(heard[entry].section(' ', 1), QString("Go %1").arg(0.5 * (entry + 1))) << entry;
    }
    EXPECT_EQ(first.size(), 3) << "each once";
    for (int entry = 3; entry < 6; ++entry) {
        EXPECT_EQ(heard[entry].section(' ', 1), "Rest 2.5");
    }
    // The next cycle starts 1.5 s after the rest and triggers its first after the usual wait.
    EXPECT_EQ(heard[6].section(' ', 1), "Go 4.5");
}

TEST_F(AnimatorGroupTest, ARepeatedAnimatorWaitsItsRepeatTimeEvenWhenItIsTheOnlyOne) {
    ShowGroup("minRepeatTime: 2", {"a"});
    // Long enough for the second entry, at 3 at the latest, and too short for a third, which could
    // not come before 4.5.
    const QStringList heard = Run(3.2);
    ASSERT_EQ(heard.size(), 2) << heard.join(", ").toStdString();
    EXPECT_EQ(heard[0], "a Go 0.5");
    // Free again from 2.5, it is chosen at the next trigger time that comes after that.
    const double again = heard[1].section(' ', 2).toDouble();
    // The range leaves open whether a trigger time that falls right at 2.5 finds the animator free
    // or the one at 3 does.
    EXPECT_GE(again, 2.5);
    EXPECT_LE(again, 3.0);
}

TEST_F(AnimatorGroupTest, ATriggerGroupFiresOnlyTheTriggersItHas) {
    const Ref<SceneObject> group = Instantiate(R"(SceneObject { id: root
        property var log: []
        Animator { id: a
            AnimationClip { name: "Idle"; initial: true }
            AnimationClip { name: "Go"; trigger: "Go"; duration: 0.05; next: "Idle"; onEntered: root.log.push("Go") } }
        AnimatorTriggerGroup { animator: a; triggers: ["Go"] } })");
    const Ref<AnimatorTriggerGroup> triggers = group->GetComponent<AnimatorTriggerGroup>();
    // The indices just below and just above a list of one trigger.
    for (const int outside : {-1, 1}) {
        triggers->Play(outside);
        StepFrames(2);
    }
    EXPECT_TRUE(group->Item()->property("log").toList().isEmpty());
    // The valid index shows that the animator and its log do work, so the empty log above was not
    // for lack of a working scene.
    triggers->Play(0);
    StepFrames(2);
    EXPECT_EQ(group->Item()->property("log").toList().size(), 1);
}

} // namespace
} // namespace Vexlin::Testing
