/*
 * Plays a summary of set progress, one entry after another: a panel is shown, its meter counts up,
 * and a finished set gets an extra flourish. Init makes one director group for each entry, and
 * ViewAdded collects the panels in order of arrival. The same index then picks the entry, its
 * panel and its group. SetState drives the steps and is called by director callbacks and by taps
 * through Skip, so each callback first checks that its own step is still current. After the last
 * entry the sequence waits for a tap before it completes.
 */
#include "features/redemption/presentation/timeline/CelebrationSummarySequence.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/feedback/VibrationManager.h"
#include "core/localization/StringAndParams.h"
#include "engine/controls/Button.h"
#include "engine/events/OwnedCallback.h"
#include "engine/geometry/RectTransform.h"
#include "engine/tasks/Waits.h"
#include "engine/typography/TextItem.h"
#include "features/redemption/presentation/kinds/ProgressSteps.h"
#include "ui/directors/DirectorSet.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/meters/ComplexMeter.h"

#include <cmath>

namespace Vexlin::Redemption {

namespace {

constexpr auto PercentCompleteTerm = "Sets/PERCENT_COMPLETE";
constexpr auto CompletedSetEvent = "store.purchase.completed_set";

} // namespace

// These lists are built during static initialisation, so summary data must not be constructed from
// another source file's static initialiser, where they might still be empty.
const QStringList CelebrationSummarySequence::CAMERA_KEYS{CAMERA_IN_KEY, CAMERA_OUT_KEY};
const QStringList CelebrationSummarySequence::BG_KEYS{BG_OPEN_KEY, BG_CLOSE_KEY};
// The completion director is left out on purpose: the directors listed here are jumped to their
// end when an entry completes, while the completion one is played from its start at that point.
const QStringList CelebrationSummarySequence::SET_PROGRESS_KEYS{SET_PROGRESS_SHOW_KEY,
                                                                SET_PROGRESS_COUNT_KEY};

// The data.

CelebrationSummaryData::CelebrationSummaryData(VariantProgressList progress, const QString& theme)
    : variantProgressData(std::move(progress)) {
    // An empty list registers no groups. Play then finds no entries and goes straight to Exit.
    if (variantProgressData.isEmpty()) {
        return;
    }
    using Sequence = CelebrationSummarySequence;
    DirectorySetGroups.Set(Sequence::SCENE_GROUP_KEY, {theme, Sequence::CAMERA_KEYS + Sequence::BG_KEYS});
    DirectorySetGroups.Set(
        Sequence::SET_PROGRESS_GROUP_KEY,
        {QString(), Sequence::SET_PROGRESS_KEYS + QStringList{Sequence::SET_PROGRESS_COMPLETE_KEY}});
}

// A panel.

void SetProgressCelebrationView::Awake() {
    if (button) {
        button->Clicked.Add(this, &SetProgressCelebrationView::OnButton);
    }
}

void SetProgressCelebrationView::OnButton() {
    if (variantProgress) {
        SetProgressNavigateButton::OpenSetOf(*variantProgress);
    }
}

// Ties the panel to one entry and draws the meter at its old value, ready to climb. Null data
// leaves the texts as they are, and later updates do nothing.
void SetProgressCelebrationView::Init(std::shared_ptr<const Sets::VariantProgressModel> data) {
    variantProgress = std::move(data);
    if (!variantProgress) {
        return;
    }
    title->SetTextWithEvent(variantProgress->SetName());
    // With a wave "A" and a variant "B" this reads "A - B"; without a wave it is just "B". Both
    // values go into one arg call, so a "%2" inside a wave's name is not taken for a placeholder.
    subTitle->SetTextWithEvent(
        variantProgress->WaveName().isEmpty()
            ? variantProgress->VariantName()
            : QString("%1 - %2").arg(variantProgress->WaveName(), variantProgress->VariantName()));
    if (meter) {
        UpdateCompletion(0);
    } else {
        MeasureMeter();
    }
}

Routine SetProgressCelebrationView::MeasureMeter() {
    // The plain meter's full width is known once layout has run.
    co_await EndOfFrame();
    // The width has to be read before UpdateCompletion narrows the bar, because it is the scale
    // for the later fills.
    meterSize = completeMeter ? RectTransform::Of(completeMeter)->Width() : 0;
    UpdateCompletion(0);
}

// Draws the meter part of the way from the old count to the new one, with pct running from 0 to 1.
// With 3 owned before, 2 gained and 10 in total, a pct of 0.5 gives a fraction of 0.4 and a count
// of 4.
void SetProgressCelebrationView::UpdateCompletion(float pct) {
    if (!variantProgress) {
        return;
    }
    const int previous = variantProgress->PreviousOwnedCount();
    const int change = variantProgress->ProgressChange();
    const int total = variantProgress->TotalCount();
    // A set with a total of zero shows a fraction of 0 instead of dividing by zero.
    const float fraction =
        total > 0 ? float(change) / float(total) * pct + float(previous) / float(total) : 0;
    // Rounding down makes the number step up only once a whole item is reached: with 3 owned and 2
    // gained, a pct of 0.4 still shows 3 while the bar already stands at 0.38.
    const int shown = previous + static_cast<int>(std::floor(float(change) * pct));
    if (meter) {
        meter->SetCount(shown, total);
        meter->SetPercentComplete(fraction, PercentCompleteTerm);
    } else {
        completeCount.SetText(QString("%1 / %2").arg(shown).arg(total));
        // The text takes a percentage, so a fraction of 0.4 is passed as 40, whereas the composite
        // meter above is given the fraction itself.
        completePercent.SetText(
            StringAndParams(PercentCompleteTerm, {UIUtility::FormatRoundedNumber(fraction * 100, 1)})
                .ToLocalizedString());
        if (completeMeter) {
            // A full width of 200 and a fraction of 0.4 give a bar 80 wide.
            RectTransform::Of(completeMeter)->SetSize(Axis::Horizontal, fraction * meterSize);
        }
    }
    if (fraction == 1.0F) {
        AnalyticsManager::TrackEventMetadata(CompletedSetEvent, {{"set_id", variantProgress->SetId()},
                                                                 {"set_name", variantProgress->SetName()}});
        AnalyticsManager::TrackEvent(CompletedSetEvent);
    }
}

void SetProgressCelebrationView::AnimateMeter(float time) {
    // A count still running would write to the same meter as the new one, so it is stopped first.
    StopCounter();
    counter = CountMeter(time);
}

Routine SetProgressCelebrationView::CountMeter(float time) {
    // Awaited here, the count ends with the panel: a tap that leaves the celebration while the meter still
    // climbs takes the panel away.
    co_await UIUtility::CountOverTime(0.0F, 1.0F, time, [this](float value) { UpdateCompletion(value); });
}

// Stops the count before drawing the final value; otherwise its next step would pull the meter
// back below the end.
void SetProgressCelebrationView::CompleteMeterAnimation() {
    StopCounter();
    UpdateCompletion(1);
}

void SetProgressCelebrationView::StopCounter() {
    counter.Stop();
    counter = {};
}

// The sequence.

QString CelebrationSummarySequence::GroupOf(int index) {
    return SET_PROGRESS_GROUP_KEY + QString::number(index);
}

// Gives 0 when no summary data is held, which is what sends Play to Exit for data of another type.
int CelebrationSummarySequence::EntryCount() const {
    return summaryData ? static_cast<int>(summaryData->VariantProgressData().size()) : 0;
}

void CelebrationSummarySequence::Init(const DirectorSetSequenceData& data, OwnedCallback<> completeCb,
                                      OwnedCallback<> iterateCb) {
    Reset();
    if (const auto* summary = dynamic_cast<const CelebrationSummaryData*>(&data)) {
        summaryData = *summary;
    }
    DirectorSetSequence::Init(data, std::move(completeCb), std::move(iterateCb));
    // The group is registered under the plain key, so it is renamed to serve entry 0, and the loop
    // below starts at 1. Three entries thus use the renamed group and two generated ones.
    ChangeGroupKey(SET_PROGRESS_GROUP_KEY, GroupOf(0));
    // The keys are looked up in the caller's data, which still lists the group under its plain key
    // after the rename.
    const DirectorSetGroupData* progress = data.DirectorySetGroups.Find(SET_PROGRESS_GROUP_KEY);
    for (int i = 1; progress && i < EntryCount(); ++i) {
        GenerateDirectorSetGroup(SET_PROGRESS_GROUP_KEY, progress->Keys, GroupOf(i));
    }
}

void CelebrationSummarySequence::Reset() {
    summaryData.reset();
    // Back in None, a director callback left over from the old run fails its state check and
    // changes nothing.
    state = SequenceState::None;
    setProgressIndex = 0;
    setViews.clear();
    DirectorSetSequence::Reset();
}

void CelebrationSummarySequence::ViewAdded(const Ref<SceneObject>& view, const QString& groupKey,
                                           const QString& setKey) {
    if (const Ref<SetProgressCelebrationView> panel = view->GetComponent<SetProgressCelebrationView>()) {
        // The place is the panel's index before it is appended, so the first panel gets 0. Panels
        // and entries are paired by this order alone; the group key is not consulted.
        panel->SetPlace(static_cast<int>(setViews.size()));
        setViews.append(panel);
    }
}

void CelebrationSummarySequence::Play() {
    SetState(EntryCount() > 0 ? SequenceState::Init : SequenceState::Exit);
}

// A tap while an entry is showing or counting finishes that entry, and a tap during its completion
// flourish moves on to the next. An entry whose set is unfinished therefore needs one tap, since
// its completion step moves on by itself.
void CelebrationSummarySequence::Skip() {
    switch (state) {
    case SequenceState::ShowSetProgress:
    case SequenceState::IncrementSetProgress:
        SetState(SequenceState::CompleteSetProgress);
        break;
    case SequenceState::CompleteSetProgress:
        ShowNextSetProgress();
        break;
    case SequenceState::WaitToContinue:
        SetState(SequenceState::Exit);
        break;
    default:
        break;
    }
}

void CelebrationSummarySequence::ShowNextSetProgress() {
    // The index may now equal the number of entries; ShowSetProgress notices this and turns to
    // WaitToContinue.
    ++setProgressIndex;
    SetState(SequenceState::ShowSetProgress);
}

// Gives an empty reference when there are fewer panels than entries, so callers must check it
// before use.
Ref<SetProgressCelebrationView> CelebrationSummarySequence::CurrentView() const {
    return setProgressIndex < setViews.size() ? setViews[setProgressIndex]
                                              : Ref<SetProgressCelebrationView>();
}

void CelebrationSummarySequence::PlaySet(const QString& groupKey, const QString& setKey,
                                         OwnedCallback<> completed) {
    if (const Ref<DirectorSet> set = GetDirectorSet(groupKey, setKey)) {
        set->Play(0, std::move(completed));
    }
}

// Calls itself for steps that follow at once, so the state may have moved on by the time an inner
// call returns. An unfinished last entry, for example, runs from CompleteSetProgress through
// ShowSetProgress to WaitToContinue in one call.
void CelebrationSummarySequence::SetState(SequenceState newState) {
    state = newState;
    switch (newState) {
    case SequenceState::None:
        break;
    case SequenceState::Init: {
        // Play enters Init only when there is at least one entry, so the data is present here.
        const VariantProgressList& entries = summaryData->VariantProgressData();
        for (int i = 0; i < setViews.size() && i < entries.size(); ++i) {
            if (setViews[i]) {
                setViews[i]->Init(entries[i]);
            }
        }
        SetState(SequenceState::ShowSetProgress);
        // None means the sequence was reset during the nested call, so neither the iterate
        // callback nor the scene's directors may start.
        if (state == SequenceState::None) {
            return;
        }
        if (onIterate) {
            onIterate();
        }
        PlaySet(SCENE_GROUP_KEY, CAMERA_IN_KEY);
        PlaySet(SCENE_GROUP_KEY, BG_OPEN_KEY);
        break;
    }
    case SequenceState::ShowSetProgress:
        if (setProgressIndex < EntryCount()) {
            if (setProgressIndex > 0) {
                StopDirectors(GroupOf(setProgressIndex - 1), SET_PROGRESS_KEYS);
            }
            // The panels all get the new index, including the one just left, which is no longer
            // the current one.
            for (const Ref<SetProgressCelebrationView>& panel : setViews) {
                if (panel) {
                    panel->SetCurrent(setProgressIndex);
                }
            }
            PlaySet(GroupOf(setProgressIndex), SET_PROGRESS_SHOW_KEY, OwnedCallback<>(this, [this] {
                        if (state == SequenceState::ShowSetProgress) {
                            SetState(SequenceState::IncrementSetProgress);
                        }
                    }));
        } else {
            SetState(SequenceState::WaitToContinue);
        }
        break;
    case SequenceState::IncrementSetProgress: {
        const QString group = GroupOf(setProgressIndex);
        StopDirectors(group, {SET_PROGRESS_SHOW_KEY});
        PlaySet(group, SET_PROGRESS_COUNT_KEY, OwnedCallback<>(this, [this] {
                    if (state == SequenceState::IncrementSetProgress) {
                        SetState(SequenceState::CompleteSetProgress);
                    }
                }));
        const Ref<DirectorSet> increment = GetDirectorSet(group, SET_PROGRESS_COUNT_KEY);
        if (const Ref<SetProgressCelebrationView> panel = CurrentView()) {
            // The meter takes its time from the count director, so that both end together. Without
            // that director the time is 0.
            panel->AnimateMeter(increment ? static_cast<float>(increment->Duration()) : 0);
        }
        break;
    }
    case SequenceState::CompleteSetProgress: {
        const QString group = GroupOf(setProgressIndex);
        // A tap can arrive while the panel is still coming in, so both directors are put on their
        // last frame. The state has already changed, so a completion callback set off by the jump
        // fails its check.
        for (const QString& key : SET_PROGRESS_KEYS) {
            if (const Ref<DirectorSet> set = GetDirectorSet(group, key)) {
                set->JumpToEnd();
            }
        }
        const Ref<SetProgressCelebrationView> panel = CurrentView();
        if (panel) {
            panel->CompleteMeterAnimation();
        }
        const bool complete = setProgressIndex < EntryCount() &&
                              summaryData->VariantProgressData()[setProgressIndex]->IsComplete();
        // A finished set holds this step until its flourish ends or a tap comes; an unfinished one
        // moves on immediately.
        if (complete) {
            VibrationManager::Vibrate(1);
            PlaySet(group, SET_PROGRESS_COMPLETE_KEY, OwnedCallback<>(this, [this] {
                        // A tap may have moved on meanwhile: the end of this play then changes nothing.
                        if (state == SequenceState::CompleteSetProgress) {
                            ShowNextSetProgress();
                        }
                    }));
        } else {
            ShowNextSetProgress();
        }
        break;
    }
    // Nothing is played or timed here; the next Skip takes the sequence to Exit.
    case SequenceState::WaitToContinue:
        break;
    case SequenceState::Exit:
        Complete();
        break;
    }
}

} // namespace Vexlin::Redemption
