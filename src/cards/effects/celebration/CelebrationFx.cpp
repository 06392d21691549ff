/*
 * Loads and plays the celebration around a card. Initialize lends the layers to the scene,
 * evaluates the card's values and then loads the effect tracks, while Play waits for that load
 * before it runs the show or hide sequence. The two meet in the loading source, and Cleanup stops
 * both through the cancellation source. After Cleanup, Initialize has to run again before Play can
 * do anything.
 */
#include "cards/effects/celebration/CelebrationFx.h"

#include "cards/effects/tracks/CollectibleVfxGeneratorTrack.h"
#include "core/events/TaskUtility.h"
#include "engine/tasks/Tasks.h"
#include "engine/timeline/TimelineDirector.h"
#include "ui/directors/DirectorSet.h"
#include "ui/fields/PropertyFieldEvaluatorGroup.h"
#include "ui/layout/layered/LayeredScene.h"
#include "ui/sequences/SequenceAction.h"

namespace Vexlin::Collectibles {

Task<TaskOutcome> CelebrationFx::Initialize(CollectibleModelPtr model, Ref<VfxViewData> vfxViewData,
                                            Ref<LayeredScene> scene) {
    layeredScene = scene;
    if (UsesLayers()) {
        for (const Ref<SceneLayer>& layer : layers) {
            layeredScene->AttachLayer(layer);
        }
    }
    loadingSource.emplace();
    cancellationTokenSource.emplace();
    // Both sources are copied before the first wait, so this run checks and completes its own pair
    // even if a later Initialize replaces the members meanwhile.
    const CancellationSource source = *cancellationTokenSource;
    const TaskCompletionSource<TaskOutcome> loading = *loadingSource;
    if (collectiblePropertyGroup) {
        co_await collectiblePropertyGroup->Evaluate(model);
    }
    // Cleanup may have run while the values were being evaluated; the tracks are then not started.
    if (source.IsCancelled()) {
        // Nobody waits on a cancelled load for ever.
        loading.TrySetResult(TaskOutcome::Failure("Canceled"));
        co_return TaskOutcome::Failure("Canceled");
    }
    const TaskOutcome outcome = co_await GenerateCollectibleVfxAsync(model, vfxViewData);
    // A failed load completes the source too. Play waits only for completion and does not read the
    // outcome.
    loading.TrySetResult(TaskOutcome(outcome));
    co_return outcome;
}

// Gathers one task for each track that is set and waits for them together, under the token that
// Cleanup cancels.
Task<TaskOutcome> CelebrationFx::GenerateCollectibleVfxAsync(CollectibleModelPtr model,
                                                             Ref<VfxViewData> vfxViewData) {
    QList<Task<TaskOutcome>> tracks;
    for (const Ref<CollectibleVfxGeneratorTrack>& track : collectibleVfxTracks) {
        if (track) {
            tracks.append(track->Initialize(model, vfxViewData));
        }
    }
    const CancellationToken token =
        cancellationTokenSource ? cancellationTokenSource->Token() : CancellationToken();
    co_return co_await TaskUtility::WhenAll(tracks, token);
}

void CelebrationFx::SetTracks(const QList<Ref<CelebrationFxTrackKeyPair>>& pairs) {
    for (const Ref<DirectorSet>& set : directorSets) {
        const Ref<TimelineDirector> director = set ? set->Director() : nullptr;
        if (!director) {
            continue;
        }
        // Every director gets every pair; empty sets, sets without a director and empty pairs are
        // skipped.
        for (const Ref<CelebrationFxTrackKeyPair>& pair : pairs) {
            if (pair) {
                director->SetBinding(pair->key, pair->trackObject);
            }
        }
    }
}

Task<bool> CelebrationFx::Play(bool show) {
    if (show != isShowing) {
        // Stop must come before the flag changes, as CurrentAction picks the sequence by
        // `isShowing`. With the order reversed, a switch from show to hide would cancel the hide
        // sequence and leave the show running.
        Stop();
        isShowing = show;
    }
    const Ref<SequenceAction> action = CurrentAction();
    if (!action) {
        co_return false;
    }
    isComplete = false;
    // Also true before the first Initialize, when there is no cancellation source yet.
    if (IsCancelled()) {
        co_return false;
    }
    if (loadingSource && !loadingSource->IsCompleted()) {
        co_await loadingSource->GetTask();
        // Checked again because Cleanup can run during the wait.
        if (IsCancelled()) {
            co_return false;
        }
    }
    const bool result = co_await action->Execute();
    // Set whatever the result was, so that Stop leaves a sequence alone once it has returned.
    isComplete = true;
    co_return result;
}

void CelebrationFx::Stop() {
    if (const Ref<SequenceAction> action = CurrentAction(); action && !isComplete) {
        action->Cancel();
    }
}

void CelebrationFx::Cleanup() {
    // Cancelled first, so that an Initialize or Play still waiting sees it on resuming and goes no
    // further.
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
    }
    if (UsesLayers()) {
        for (const Ref<SceneLayer>& layer : layers) {
            layeredScene->RemoveLayer(layer);
        }
    }
    if (collectiblePropertyGroup) {
        collectiblePropertyGroup->Cleanup();
    }
    if (const Ref<SequenceAction> action = CurrentAction()) {
        action->Cleanup();
    }
    for (const Ref<CollectibleVfxGeneratorTrack>& track : collectibleVfxTracks) {
        if (track) {
            track->Cleanup();
        }
    }
}

} // namespace Vexlin::Collectibles
