/*
 * Runs the trophy celebration as a state machine whose steps go through EnterState, which records
 * the state and starts the work that belongs to it. For each trophy, SetupTrophy clears away the
 * one before and waits for loading, OpenTrophy plays the entrance, whose shown event brings the
 * name in, and CloseTrophy plays the way out. trophyIndex says whose turn it is, and running past
 * the last one leads to Exit and Complete. Init stores the data and so has to come before Play.
 */
#include "features/redemption/presentation/unlocks/TrophyCelebrationSequence.h"

#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/trophies/presentation/TrophyItems.h"
#include "ui/directors/DirectorSet.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::Redemption {

using Trophies::TrophyController;
using Trophies::TrophyFactory;

// The data and the views.

TrophyCelebrationData::TrophyCelebrationData(QList<Trophies::TrophyModelPtr> trophies, const QString& theme)
    : Trophies(std::move(trophies)) {
    if (!HasTrophies()) {
        return;
    }
    using Sequence = TrophyCelebrationSequence;
    DirectorySetGroups.Set(Sequence::TROPHY_GROUP_KEY,
                           {theme,
                            {Sequence::CAMERA_IN_KEY, Sequence::CAMERA_OUT_KEY, Sequence::BG_OPEN_KEY,
                             Sequence::BG_CLOSE_KEY, Sequence::TROPHY_SHOW_KEY, Sequence::TROPHY_HIDE_KEY,
                             Sequence::INFO_SHOW_KEY, Sequence::INFO_HIDE_KEY}});
}

void TrophyCelebrationRig::Attach(const Ref<SceneObject>& trophy) const {
    if (trophy && attachPoint) {
        trophy->SetParent(attachPoint);
    }
}

void TrophyCelebrationInfoView::SetTitle(const QString& text) {
    title->SetText(text);
}

// The sequence.

void TrophyCelebrationSequence::Init(const DirectorSetSequenceData& data, OwnedCallback<> completeCb,
                                     OwnedCallback<> iterateCb) {
    // Reset has to run first: it clears trophyData, so after the copy below it would throw the new
    // data away. Data of another type leaves trophyData empty, and Play then completes at once.
    Reset();
    if (const auto* own = dynamic_cast<const TrophyCelebrationData*>(&data)) {
        trophyData = std::make_shared<TrophyCelebrationData>(*own);
    }
    DirectorSetSequence::Init(data, std::move(completeCb), std::move(iterateCb));
}

void TrophyCelebrationSequence::ViewAdded(const Ref<SceneObject>& view, const QString& /*groupKey*/,
                                          const QString& /*setKey*/) {
    if (const auto found = view->GetComponent<TrophyCelebrationRig>()) {
        rig = found;
    } else if (const auto panel = view->GetComponent<TrophyCelebrationInfoView>()) {
        infoView = panel;
    }
}

void TrophyCelebrationSequence::Play() {
    EnterState(trophyData && trophyData->HasTrophies() ? SequenceState::Init : SequenceState::Exit);
}

void TrophyCelebrationSequence::Skip() {
    // Taps count only while a trophy is open or closing; during loading they do nothing. With two
    // trophies, a tap early in the entrance jumps to the shown moment, the next starts the way
    // out, and a third during that moves trophyIndex from 0 to 1 at once.
    if (state == SequenceState::OpenTrophy) {
        if (onIterate) {
            onIterate();
        }
        const Ref<DirectorSet> show = GetDirectorSet(TROPHY_GROUP_KEY, TROPHY_SHOW_KEY);
        const auto pending = show ? show->GetActiveEvent(TROPHY_SHOWN_EVENT_KEY) : std::nullopt;
        if (pending) {
            PlayDirector(TROPHY_GROUP_KEY, TROPHY_SHOW_KEY, pending->Time, {}, {ShownCallback()});
            return;
        }
        EnterState(SequenceState::CloseTrophy);
    } else if (state == SequenceState::CloseTrophy) {
        ++trophyIndex;
        EnterState(SequenceState::SetupTrophy);
    }
}

Ref<TrophyController> TrophyCelebrationSequence::CurrentTrophy() const {
    return trophies.value(TrophyIdAt(trophyIndex));
}

QString TrophyCelebrationSequence::TrophyIdAt(int index) const {
    const Trophies::TrophyModelPtr model = trophyData ? trophyData->Trophies.value(index) : nullptr;
    return model ? model->Id() : QString();
}

void TrophyCelebrationSequence::EnterState(SequenceState next) {
    state = next;
    switch (next) {
    case SequenceState::None:
        break;
    case SequenceState::Init:
        CreateTrophies();
        // When this returns the state may already be further on, so nothing after it may set the
        // state again.
        EnterState(SequenceState::SetupTrophy);
        PlayDirector(TROPHY_GROUP_KEY, CAMERA_IN_KEY);
        PlayDirector(TROPHY_GROUP_KEY, BG_OPEN_KEY);
        break;
    case SequenceState::SetupTrophy:
        SetupTrophy();
        break;
    case SequenceState::OpenTrophy:
        OpenTrophy();
        break;
    case SequenceState::CloseTrophy:
        CloseTrophy();
        break;
    case SequenceState::Exit:
        Complete();
        break;
    }
}

void TrophyCelebrationSequence::CreateTrophies() {
    const Ref<TrophyFactory> factory = TrophyFactory::Instance();
    if (!factory) {
        return;
    }
    auto creation = std::make_shared<Trophies::TrophyCreationData>();
    creation->Size = Templates::TemplateSize::Normal;
    creation->EnabledInteractionLayers.clear();
    for (const Trophies::TrophyModelPtr& model : trophyData->Trophies) {
        if (!model) {
            continue;
        }
        const Ref<TrophyController> trophy = factory->Create(model, creation, Ref<QObject>(Object().Get()));
        // A trophy that can't be made is left out of the map but keeps its turn: its name comes
        // from the model, so the timelines still play, without a trophy on the rig.
        if (!trophy) {
            continue;
        }
        trophy->Object()->SetActive(false);
        trophies.insert(model->Id(), trophy);
    }
}

void TrophyCelebrationSequence::SetupTrophy() {
    // With two trophies, index 2 ends the run. The last trophy is not destroyed on this path and
    // stays until Reset.
    if (!trophyData || trophyIndex >= trophyData->Trophies.size()) {
        EnterState(SequenceState::Exit);
        return;
    }
    StopDirectors(TrophyKeys() + InfoKeys());
    if (trophyIndex > 0) {
        DestroyTrophy(TrophyIdAt(trophyIndex - 1));
    }
    StopWaitForTrophy();
    // The flag goes up before the routine starts, as a trophy that is already loaded may let it
    // run to its end within the call, where it lowers the flag.
    waitingForTrophy = true;
    waitForTrophy = WaitForTrophy();
}

Routine TrophyCelebrationSequence::WaitForTrophy() {
    waitLoading = LoadingManager::ShowFullScreenLoadingScreen();
    // A failed load counts as finished: the trophy is shown all the same.
    while (CurrentTrophy() && !CurrentTrophy()->FinishedLoading()) {
        co_await EndOfFrame();
    }
    waitLoading.Hide();
    if (const Ref<TrophyController> trophy = CurrentTrophy()) {
        trophy->Object()->SetActive(true);
        if (rig) {
            rig->Attach(trophy->Object());
        }
    }
    if (infoView && trophyData) {
        const Trophies::TrophyModelPtr model = trophyData->Trophies.value(trophyIndex);
        infoView->SetTitle(model ? model->Name() : QString());
    }
    // Lowered before the next state is entered, so that a StopWaitForTrophy from there doesn't
    // stop the routine it is called from.
    waitingForTrophy = false;
    EnterState(SequenceState::OpenTrophy);
}

void TrophyCelebrationSequence::StopWaitForTrophy() {
    if (!waitingForTrophy) {
        return;
    }
    waitForTrophy.Stop();
    waitingForTrophy = false;
    waitLoading.Hide();
}

void TrophyCelebrationSequence::OpenTrophy() {
    PlayDirector(TROPHY_GROUP_KEY, TROPHY_SHOW_KEY, 0, {}, {ShownCallback()});
}

DirectorTimelineEventCallback TrophyCelebrationSequence::ShownCallback() {
    return {TROPHY_SHOWN_EVENT_KEY, OwnedCallback<>(this, &TrophyCelebrationSequence::ShowInfo)};
}

void TrophyCelebrationSequence::ShowInfo() {
    PlayDirector(TROPHY_GROUP_KEY, INFO_SHOW_KEY);
}

void TrophyCelebrationSequence::CloseTrophy() {
    StopDirectors(TrophyKeys() + InfoKeys());
    // Both timelines report to OnClosingTimelineDone, so the count is set before either starts.
    // The first brings it to 1, the second to 0, and only then does the next trophy's turn come.
    closeCount = 2;
    const OwnedCallback<> done(this, &TrophyCelebrationSequence::OnClosingTimelineDone);
    PlayDirector(TROPHY_GROUP_KEY, TROPHY_HIDE_KEY, 0, done);
    PlayDirector(TROPHY_GROUP_KEY, INFO_HIDE_KEY, 0, done);
}

void TrophyCelebrationSequence::OnClosingTimelineDone() {
    --closeCount;
    // A tap may have cut the way out short, or a Reset ended the run; the state check keeps a late
    // callback from skipping a trophy.
    if (closeCount <= 0 && state == SequenceState::CloseTrophy) {
        ++trophyIndex;
        EnterState(SequenceState::SetupTrophy);
    }
}

void TrophyCelebrationSequence::DestroyTrophy(const QString& id) {
    const Ref<TrophyController> trophy = trophies.take(id);
    if (!trophy) {
        return;
    }
    if (const Ref<TrophyFactory> factory = TrophyFactory::Instance()) {
        factory->Destroy(trophy);
    }
}

void TrophyCelebrationSequence::Reset() {
    // Stopped first, or the waiting routine would go on with the data gone and enter OpenTrophy on
    // a sequence that was reset.
    StopWaitForTrophy();
    state = SequenceState::None;
    trophyIndex = 0;
    trophyData.reset();
    rig = {};
    infoView = {};
    // keys() gives a copy of the ids, so DestroyTrophy can take entries out of the map during the
    // loop.
    for (const QString& id : trophies.keys()) {
        DestroyTrophy(id);
    }
    trophies.clear();
    DirectorSetSequence::Reset();
}

} // namespace Vexlin::Redemption
