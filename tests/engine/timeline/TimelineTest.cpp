/*
 * Builds directors from QML snippets, moves them by stepping the clock or by setting their time,
 * and compares what the bound objects, markers and behaviours show. Stepped time runs through the
 * fixture's frames, whereas SetTime followed by Evaluate jumps straight to a moment; both have to
 * give the same picture. The recorder classes stand in for real tracks and clips and write the
 * calls they receive into one shared list.
 */
#include "engine/space/Transform.h"
#include "engine/timeline/TimelineDirector.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

/// Notes what it is told, in a list that its track or clip owns.
class Recorder : public TimelineBehaviour {
public:
    Recorder(QStringList& notes, QString who) : notes(notes), who(std::move(who)) {}

    void OnPlay() override { notes << who + " plays"; }
    void OnPause() override { notes << who + " pauses"; }
    void OnStop() override { notes << who + " stops"; }

private:
    // Held by reference, so the list must outlive the behaviour; the file-level list below does.
    QStringList& notes;
    QString who;
};

// Nothing empties this list, and the test that reads it compares the whole of it, so another test
// that records here would have to clear it first.
QStringList notes;

class RecordedTrack : public TimelineTrack {
    std::unique_ptr<TimelineBehaviour> CreateMixer() override {
        return std::make_unique<Recorder>(notes, "mixer");
    }
};

class RecordedClip : public TimelineClip {
    std::unique_ptr<TimelineBehaviour> CreateBehaviour() override {
        return std::make_unique<Recorder>(notes, "clip");
    }
};

class TimelineTest : public EngineTest {
protected:
    Ref<TimelineDirector> Build(const QString& content) {
        // The director sits inside an object with the id root, which lets the content bind a track
        // to the very object that carries the director.
        return Instantiate<TimelineDirector>("SceneObject { id: root; TimelineDirector {" + content + "} }");
    }

    static void Append(QObject* owner, const char* list, QObject* element) {
        // The parent gives the element an owner, since the tests create it with a plain new; the
        // list is then reached by its QML property name.
        element->setParent(owner);
        QQmlListReference(owner, list).append(element);
    }
};

TEST_F(TimelineTest, EvaluatingATimeGivesWhatPlayingToItGives) {
    const QString tracks = R"(
        PropertyTrack {
            name: "Card"; propertyName: "localPosition"
            PropertyClip { start: 0.2; from: Qt.vector3d(0, 0, 0); to: Qt.vector3d(4, 2, 0); easing.type: Easing.OutBack }
            PropertyClip { start: 0.8; from: Qt.vector3d(9, 9, 9); to: Qt.vector3d(1, 1, 1) }
        }
        ActivationTrack { name: "Card"; TimelineClip { start: 0.5; duration: 2 } })";
    const Ref<TimelineDirector> played = Build(tracks);
    const Ref<TimelineDirector> evaluated = Build(tracks);
    const Ref<Transform> playedCard = Instantiate<Transform>("SpaceObject {}");
    const Ref<Transform> evaluatedCard = Instantiate<Transform>("SpaceObject {}");
    played->SetBinding("Card", playedCard->Object());
    evaluated->SetBinding("Card", evaluatedCard->Object());
    played->Play();

    // At 60 frames a second the checks fall at 0.1, 0.6, 1, 2 and 3 s: before the first clip,
    // inside it, after the second has begun, and past the end. The activation clip ends at 0.5 + 2
    // = 2.5 s, where the time stays, with the card still active and at the last clip's final
    // position.
    for (const int frames : {6, 30, 24, 60, 60}) {
        StepFrames(frames);
        evaluated->Stop();
        evaluated->SetTime(played->Time());
        evaluated->Evaluate();
        EXPECT_EQ(evaluatedCard->LocalPosition(), playedCard->LocalPosition());
        EXPECT_EQ(evaluatedCard->IsActive(), played->Time() > 0.5);
        EXPECT_EQ(playedCard->IsActive(), played->Time() > 0.5);
    }
    EXPECT_EQ(playedCard->LocalPosition(), Vector3(1, 1, 1));
    EXPECT_FALSE(played->IsPlaying());
    EXPECT_EQ(played->Time(), 2.5);
}

TEST_F(TimelineTest, ClipsEaseAndCrossFade) {
    const Ref<TimelineTrack> track = Build(R"(TimelineTrack {
        TimelineClip { start: 1; duration: 3; easeIn: 1 }
        TimelineClip { start: 3; duration: 2 }
        TimelineClip { start: 5; duration: 1 }
    })")
                                         ->Tracks()[0];
    // At 1.5 the first clip is halfway through its ease-in of 1 s. At 3.5 it is halfway through
    // the second it shares with the next clip, so both weigh 0.5. At 5 the clip that ends gives
    // way fully to the one that starts, but at 6, with none to follow, the last clip keeps its
    // weight.
    const std::map<double, std::array<float, 3>> weights{{0.5, {0, 0, 0}}, {1.5, {0.5, 0, 0}},
                                                         {2.5, {1, 0, 0}}, {3.5, {0.5, 0.5, 0}},
                                                         {5, {0, 0, 1}},   {6, {0, 0, 1}}};
    for (const auto& [time, expected] : weights) {
        for (int index = 0; index < 3; ++index) {
            EXPECT_FLOAT_EQ(track->WeightOf(*track->Clips()[index], time, 6), expected[index])
                << "at " << time;
        }
    }
}

TEST_F(TimelineTest, CustomTracksHearOfPlayingPausingAndStopping) {
    const Ref<TimelineDirector> director = Build("minimumDuration: 3");
    auto* track = new RecordedTrack;
    Append(track, "clips", new RecordedClip);
    Append(director.Get(), "tracks", track);

    director->Play();
    StepTime(1.5s);
    director->SetActive(false);

    // Calls nest: the mixer plays before its clip, and pauses and stops after it. Deactivating
    // brings the pause as well as the stop.
    EXPECT_EQ(notes.join(", "),
              "mixer plays, clip plays, clip pauses, mixer pauses, clip stops, mixer stops");
}

TEST_F(TimelineTest, MarkersFireOncePerPassInOrderUntilOneStopsTheDirector) {
    const Ref<TimelineDirector> director = Build(R"(
        wrapMode: TimelineDirector.Loop; playOnAwake: true
        markers: [TimelineMarker { key: "end"; time: 1 }, TimelineMarker { key: "start" },
                  TimelineMarker { key: "flash"; time: 0.99 }])");
    QStringList keys;
    director->MarkerReached.Add(director.Get(), [&](const QString& key) {
        keys << key;
        // Stopping from inside the handler must also hold back "end", due just 0.01 s after
        // "flash". A step of 0.3 s can cover both, so markers have to be sent by time, not in the
        // order they are declared.
        if (keys.count("flash") == 2) {
            director->Stop();
        }
    });

    StepTime(5s, 0.3s);

    EXPECT_EQ(keys.join(' '), "start flash end start flash");
}

TEST_F(TimelineTest, ATrackMayDeactivateItsOwnDirector) {
    const Ref<TimelineDirector> director = Build(R"(
        playOnAwake: true
        ActivationTrack { binding: root; TimelineClip { duration: 0.5 } }
        PropertyTrack { binding: root; propertyName: "x"; PropertyClip { from: 0; to: 100 } })");

    StepTime(1s);

    EXPECT_FALSE(director->IsPlaying());
    // The object goes inactive at 0.5 s and takes its director with it, which freezes x halfway.
    // The tolerance leaves room for about one frame, some 1.7 at 100 a second.
    EXPECT_NEAR(director->Item()->x(), 50, 2);
}

} // namespace
} // namespace Vexlin::Testing
