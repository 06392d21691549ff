#pragma once

#include "engine/tasks/Routine.h"
#include "features/redemption/business/RedemptionSequenceData.h"
#include "ui/directors/DirectorSetSequence.h"

#include <optional>

namespace Vexlin {
class Button;
class ComplexMeter;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Redemption {

/// The set variants whose owned count rose through a claim, in panel order.
class CelebrationSummaryData : public DirectorSetSequenceData {
public:
    CelebrationSummaryData(VariantProgressList progress, const QString& theme);

    const VariantProgressList& VariantProgressData() const { return variantProgressData; }
    bool HasSetProgress() const { return !variantProgressData.isEmpty(); }

private:
    VariantProgressList variantProgressData;
};

/// One variant's panel: its set and variant names, and a meter that climbs from the old owned count to the
/// new one. Its button leads to the set.
class SetProgressCelebrationView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Which panel of the summary this is, counted from 0; the template places itself by it.
    OBSERVABLE(int, place, Place, 0);
    /// Which panel is being told now; the template moves the earlier ones up by it once they fill the screen.
    OBSERVABLE(int, current, Current, 0);

    void Init(std::shared_ptr<const Sets::VariantProgressModel> data);
    /// Counts the meter from the old to the new value over `time` seconds.
    void AnimateMeter(float time);
    void CompleteMeterAnimation();
    void StopCounter();
    /// 0 shows the old owned count, 1 the new one.
    void UpdateCompletion(float pct);

    const std::shared_ptr<const Sets::VariantProgressModel>& VariantProgress() const {
        return variantProgress;
    }

protected:
    void Awake() override;

private:
    Routine MeasureMeter();
    Routine CountMeter(float time);
    void OnButton();

    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REQUIRED(TextItem, subTitle);
    AUTHORED_REF(Button, button);
    AUTHORED_REF(ComplexMeter, meter);
    /// The older plain meter, used only without `meter`.
    AUTHORED_REF(TextItem, completeCount);
    AUTHORED_REF(TextItem, completePercent);
    AUTHORED_REF(SceneObject, completeMeter);

    std::shared_ptr<const Sets::VariantProgressModel> variantProgress;
    Routine counter;
    float meterSize = 0;
};

/// The closing summary of a claim told as set progress: one panel per changed variant, each shown, counted
/// up and, when the variant is now complete, celebrated with a vibration; after the last one it waits for a
/// tap. The host calls `Skip` at every tap.
class CelebrationSummarySequence : public DirectorSetSequence {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto SCENE_GROUP_KEY = "Scene";
    static constexpr auto CAMERA_IN_KEY = "CamIn";
    static constexpr auto CAMERA_OUT_KEY = "CamOut";
    static constexpr auto BG_OPEN_KEY = "BGOpen";
    static constexpr auto BG_CLOSE_KEY = "BGClose";
    static constexpr auto SET_PROGRESS_GROUP_KEY = "SetProgress";
    static constexpr auto SET_PROGRESS_SHOW_KEY = "Show";
    static constexpr auto SET_PROGRESS_COUNT_KEY = "Increment";
    static constexpr auto SET_PROGRESS_COMPLETE_KEY = "Complete";
    static const QStringList CAMERA_KEYS;
    static const QStringList BG_KEYS;
    static const QStringList SET_PROGRESS_KEYS;

    enum class SequenceState {
        None = 0,
        Init = 1,
        ShowSetProgress = 2,
        IncrementSetProgress = 3,
        CompleteSetProgress = 4,
        WaitToContinue = 5,
        Exit = 6
    };
    Q_ENUM(SequenceState)

    using DirectorSetSequence::DirectorSetSequence;

    void Init(const DirectorSetSequenceData& data, OwnedCallback<> completeCb,
              OwnedCallback<> iterateCb) override;
    void Reset() override;
    void Play() override;
    void Skip() override;
    /// For authored events: on to the next panel.
    Q_INVOKABLE void ShowNextSetProgress();

    SequenceState State() const { return state; }
    int SetProgressIndex() const { return setProgressIndex; }
    const QList<Ref<SetProgressCelebrationView>>& SetViews() const { return setViews; }

protected:
    void ViewAdded(const Ref<SceneObject>& view, const QString& groupKey, const QString& setKey) override;

private:
    void SetState(SequenceState newState);
    int EntryCount() const;
    static QString GroupOf(int index);
    Ref<SetProgressCelebrationView> CurrentView() const;
    void PlaySet(const QString& groupKey, const QString& setKey, OwnedCallback<> completed = {});

    SequenceState state = SequenceState::None;
    int setProgressIndex = 0;
    std::optional<CelebrationSummaryData> summaryData;
    QList<Ref<SetProgressCelebrationView>> setViews;
};

} // namespace Vexlin::Redemption
