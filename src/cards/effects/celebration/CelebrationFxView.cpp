/*
 * Prepares, plays and hands back the celebrations of one card view. Initialize takes them from the
 * shared CelebrationFxFactory and collects their loading in loadingTasks, which Play waits for
 * again before it starts anything. The cancellation source made by Initialize lasts until the next
 * Cleanup, and Play uses it to notice that its celebrations were taken away during a wait.
 */
#include "cards/effects/celebration/CelebrationFxView.h"

#include "cards/effects/celebration/CelebrationFxFactory.h"
#include "core/events/TaskUtility.h"
#include "core/logging/VELog.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Collectibles {

Task<TaskOutcome> CelebrationFxController::Initialize(CollectibleModelPtr model, Ref<CelebrationFxView> view,
                                                      Ref<VfxViewData> vfxViewData, Ref<LayeredScene> scene) {
    // Hands back what an earlier call made, so both celebration references are empty from here on,
    // even when this call fails below.
    Cleanup();
    cancellationTokenSource.emplace();
    loadingTasks.clear();
    const Ref<CelebrationFxFactory> factory = CelebrationFxFactory::Instance();
    if (!factory || !view || !model) {
        co_return TaskOutcome::Failure("No celebration can be made here");
    }
    QString revealId = CelebrationFxFactory::DEFAULT_CELEBRATION_KEY;
    const QStringList named = model->CelebrationEffects();
    // Only the first name counts: for a card that names "gold" and "silver" when just "silver" has
    // a template, the "default" reveal plays.
    if (!view->UseDefaultCelebration && !named.isEmpty()) {
        if (factory->HasTemplate(CelebrationFxTemplateType::Reveal, named.first())) {
            revealId = named.first();
        } else {
            VELog::LogWarning("Could not find reveal FX [" + named.first() + "], loading default!");
        }
    }
    revealFx = factory->Create(CelebrationFxTemplateType::Reveal, revealId, view->PairingKeyOverride(),
                               view->Object());
    if (!revealFx) {
        // A missing "default" is a fault of the edition's templates: there is nothing to play.
        VELog::LogError("Could not make the reveal celebration '" + revealId + "'");
        co_return TaskOutcome::Failure("Could not make the reveal celebration '" + revealId + "'");
    }
    loadingTasks.append(revealFx->Initialize(model, vfxViewData, scene));
    const ParallelModelPtr parallel = model->Parallel();
    if (!view->UseDefaultCelebration && parallel && parallel->PlayCelebrationFx()) {
        parallelFx = factory->Create(CelebrationFxTemplateType::Parallel, parallel->Name(),
                                     view->PairingKeyOverride(), view->Object());
        // The parallel celebration is optional. When none can be made, the reveal goes on alone
        // and the outcome does not suffer.
        if (parallelFx) {
            loadingTasks.append(parallelFx->Initialize(model, vfxViewData, scene));
        }
    }
    revealFx->SetTracks(view->TrackPairs());
    if (parallelFx) {
        parallelFx->SetTracks(view->TrackPairs());
    }
    co_return co_await AwaitLoading();
}

Task<TaskOutcome> CelebrationFxController::AwaitLoading() {
    const CancellationToken token =
        cancellationTokenSource ? cancellationTokenSource->Token() : CancellationToken();
    co_return co_await TaskUtility::WhenAll(loadingTasks, token);
}

Task<bool> CelebrationFxController::Play(bool show) {
    // IsCancelled is also true when there is no source, so the dereference below is valid.
    if (IsCancelled()) {
        co_return false;
    }
    // A copy is needed because Cleanup resets the member while this coroutine is suspended.
    const CancellationSource source = *cancellationTokenSource;
    co_await AwaitLoading();
    if (source.IsCancelled() || !revealFx) {
        co_return false;
    }
    if (show) {
        bool result = co_await revealFx->Play(true);
        if (parallelFx) {
            // A new Initialize may have filled parallelFx while the reveal played; this check
            // keeps the older call from starting it.
            if (source.IsCancelled()) {
                result = false;
            } else {
                parallelFx->Play(true);
            }
        }
        co_return result;
    }
    // Hiding puts both into one wait, unlike showing, where the parallel's turn comes after the
    // reveal.
    QList<Task<bool>> hides{revealFx->Play(false)};
    if (parallelFx) {
        hides.append(parallelFx->Play(false));
    }
    co_return co_await TaskUtility::WhenAll(hides, source.Token());
}

void CelebrationFxController::Stop() {
    if (revealFx) {
        revealFx->Stop();
    }
    if (parallelFx) {
        parallelFx->Stop();
    }
}

// Cancels before the celebrations go back, so that a suspended Play finds its source cancelled
// when it resumes.
void CelebrationFxController::Cleanup() {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
    }
    loadingTasks.clear();
    cancellationTokenSource.reset();
    RemoveFx();
}

void CelebrationFxController::RemoveFx() {
    const Ref<CelebrationFxFactory> factory = CelebrationFxFactory::Instance();
    // Both references end up empty, so a repeated clean-up hands nothing back twice. Without a
    // factory the celebration is only cleaned.
    for (Ref<CelebrationFx>* fx : {&revealFx, &parallelFx}) {
        if (factory) {
            factory->Destroy(*fx);
        } else if (*fx) {
            (*fx)->Cleanup();
        }
        *fx = nullptr;
    }
}

} // namespace Vexlin::Collectibles
