#include "core/feedback/SoundManager.h"
#include "core/prefs/AppSettings.h"
#include "engine/controls/Button.h"
#include "engine/media/AudioSource.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/art/AudioButton.h"
#include "ui/art/SceneEventSequence.h"
#include "ui/art/TextTyper.h"

namespace Vexlin::Testing {
namespace {

class ArtComponentsTest : public EngineTest {
protected:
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

    typer->SetText({"Hello", "world"});
    EXPECT_FALSE(root->Find("Single")->IsActive());
    EXPECT_EQ(TextOf(root, "First"), "_");
    typer->Type();
    StepTime(0.25s, 0.05s);
    EXPECT_EQ(TextOf(root, "First"), "He_");
    StepTime(0.25s, 0.05s);
    EXPECT_EQ(TextOf(root, "First"), "Hello");
    EXPECT_EQ(TextOf(root, "Second"), "_");
    StepTime(0.35s, 0.35s);
    EXPECT_EQ(TextOf(root, "Second"), "wor_");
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
    EXPECT_EQ(root->Item()->property("fired").toStringList(), QStringList{"B"});
    StepTime(1.05s);
    EXPECT_EQ(root->Item()->property("fired").toStringList(), QStringList({"B", "C", "A"}));
    EXPECT_FALSE(sequence->IsPlaying());

    root->SetActive(false);
    sequence->Play();
    StepTime(2s);
    EXPECT_EQ(root->Item()->property("fired").toStringList().size(), 3) << "an inactive sequence waits";
    root->SetActive(true);
    EXPECT_EQ(root->Item()->property("fired").toStringList().size(), 4);
}

TEST_F(ArtComponentsTest, AnAudioButtonIsSilentWhileSoundEffectsAreOff) {
    AppSettings::Create();
    ASSERT_TRUE(Await(AppSettings::Instance()->StartupAsync()));
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        SceneObject { SoundManager {} AudioSource {} }
        Button { objectName: "Chime"; AudioButton { audioClip: "qrc:/ui/navigation/transitions/sounds/transition_in.wav" } } })");
    int started = 0;
    AudioSource::ClipStarted.Add(root.Get(), [&] { ++started; });
    const Ref<Button> button = root->Find("Chime")->GetComponent<Button>();
    button->Clicked.Raise();
    EXPECT_EQ(started, 1);
    AppSettings::SetValueForSetting(AppSettings::SOUND_EFFECT_ENABLED, Value(false));
    button->Clicked.Raise();
    EXPECT_EQ(started, 1);
}

} // namespace
} // namespace Vexlin::Testing
