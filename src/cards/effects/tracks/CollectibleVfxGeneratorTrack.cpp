/*
 * Builds one effect object for each combination of authored channel, pairing key and template id
 * that has both a view and a template, then loads them all together. Initialize fills vfxList and
 * waits for the InitializeVfxAsync tasks, which pass this track to the effects as their hub. Once
 * loadComplete is set, the Process calls turn each mixed value into one event per channel, and the
 * effects pick out their own. Cleanup cancels loading and gives the effects up.
 */
#include "cards/effects/tracks/CollectibleVfxGeneratorTrack.h"

#include "cards/effects/creation/CollectibleVfxFactory.h"
#include "cards/effects/vfx/VfxView.h"
#include "core/events/TaskUtility.h"
#include "core/logging/VELog.h"
#include "engine/text/Format.h"

namespace Vexlin::Collectibles {

// Callers never see null here, whereas Forward reads vfxData directly and so does not create it.
Ref<VfxDataModelInitializer> CollectibleVfxGeneratorTrack::VfxData() {
    if (!vfxData) {
        vfxData.SetSource(new VfxDataModelInitializer(this));
    }
    return vfxData;
}

Task<TaskOutcome> CollectibleVfxGeneratorTrack::Initialize(CollectibleModelPtr model,
                                                           Ref<VfxViewData> vfxViewData) {
    const Ref<VfxDataModelInitializer> data = VfxData();
    const QString lists = ServedListsText(data->Channels(), data->PairingKeys(), data->TemplateIds());
    // With 2 channels, 1 pairing key and 3 templates, up to 6 effects are made; one empty list
    // would make that 0, so it counts as a failure before any state changes.
    if (data->Channels().isEmpty() || data->PairingKeys().isEmpty() || data->TemplateIds().isEmpty()) {
        VELog::LogError("Failed to generate VFX track. Invalid VFX data: " + lists);
        co_return TaskOutcome::Failure("Invalid VFX data");
    }
    cancellationTokenSource.emplace();
    // Cleanup resets the member while this coroutine may be suspended, so the check after the
    // await needs its own copy.
    const CancellationSource source = *cancellationTokenSource;
    loadingTasks.clear();
    loadComplete = false;
    const Ref<CollectibleVfxFactory> factory = CollectibleVfxFactory::Instance();
    for (const int channel : data->Channels()) {
        for (const QString& pairingKey : data->PairingKeys()) {
            // Without view data every lookup is null, so each pair is only logged and the run ends
            // in the empty case below.
            const Ref<VfxView> view = vfxViewData ? vfxViewData->GetView(channel, pairingKey) : nullptr;
            if (!view) {
                VELog::LogWarning(
                    Format("Could not find VFX view: channel = {0}, pairingKey = {1}", channel, pairingKey));
                continue;
            }
            for (const QString& templateId : data->TemplateIds()) {
                const Ref<CollectibleVfx> vfx =
                    factory ? factory->Create(VfxTemplateType::Object, templateId, pairingKey, Object())
                            : nullptr;
                if (!vfx) {
                    VELog::LogWarning(
                        Format("Could not find template: channel = {0}, pairingKey = {1}, templateId = {2}",
                               channel, pairingKey, templateId));
                    continue;
                }
                // Listed before its loading is awaited, so Cleanup also reaches effects that fail
                // or are cancelled.
                vfxList.append(vfx);
                loadingTasks.append(InitializeVfxAsync(view, vfx, model, channel, templateId));
            }
        }
    }
    // Finding nothing to show is a success, but loadComplete stays false and no values are
    // forwarded.
    if (loadingTasks.isEmpty()) {
        VELog::LogWarning("Failed to generate VFX track. No VFX found: " + lists);
        Cleanup();
        co_return TaskOutcome::Success();
    }
    const TaskOutcome outcome = co_await TaskUtility::WhenAll(loadingTasks, source.Token());
    if (source.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    // Set whatever the outcome says; only cancellation returns before this point.
    loadComplete = true;
    co_return outcome;
}

// The view must go first, because the effect reads its targets from that view's lookups while it
// initializes. The parameters are taken by value so that they outlive the suspensions.
Task<TaskOutcome> CollectibleVfxGeneratorTrack::InitializeVfxAsync(Ref<VfxView> vfxView,
                                                                   Ref<CollectibleVfx> vfx,
                                                                   CollectibleModelPtr model, int channel,
                                                                   QString templateId) {
    // Taken before the first await, as Cleanup may have reset the source by the time this resumes.
    const CancellationToken token =
        cancellationTokenSource ? cancellationTokenSource->Token() : CancellationToken();
    const TaskOutcome placed = co_await vfxView->Initialize(vfx, token);
    if (token.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    if (!placed.success) {
        co_return placed;
    }
    const VfxDataModelPtr data = VfxData()->GetModel(channel, templateId, nullptr);
    const TaskOutcome started = co_await vfx->Initialize(vfxView, model, data, this, token);
    co_return token.IsCancelled() ? TaskOutcome::Cancelled() : started;
}

void CollectibleVfxGeneratorTrack::Cleanup() {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
        cancellationTokenSource.reset();
    }
    loadingTasks.clear();
    const Ref<CollectibleVfxFactory> factory = CollectibleVfxFactory::Instance();
    // The exchange empties the member before the loop, so a nested or repeated Cleanup finds no
    // effects to give up twice.
    for (const Ref<CollectibleVfx>& vfx : std::exchange(vfxList, {})) {
        if (factory) {
            factory->Destroy(vfx);
        } else if (vfx) {
            vfx->Cleanup();
        }
    }
}

// With channels 1 and 2, a value of 0.5 is raised twice, and an effect on channel 2 ignores the
// first event. Forward calls the lambda before returning, so capturing by reference is enough.
void CollectibleVfxGeneratorTrack::ProcessMaterialFloat(const VfxMaterialTrackData& data, float value) {
    Forward([&](int channel) {
        VfxSetMaterialFloat.Raise(channel, data.MaterialType, data.Property.Id(), value);
    });
}

void CollectibleVfxGeneratorTrack::ProcessMaterialColor(const VfxMaterialTrackData& data, Color value) {
    Forward([&](int channel) {
        VfxSetMaterialColor.Raise(channel, data.MaterialType, data.Property.Id(), value);
    });
}

void CollectibleVfxGeneratorTrack::ProcessGraphicFloat(const VfxGraphicTrackData& data, float value) {
    Forward([&](int channel) { VfxSetGraphicFloat.Raise(channel, data.graphicType, value); });
}

void CollectibleVfxGeneratorTrack::ProcessGraphicColor(const VfxGraphicTrackData& data, Color value) {
    Forward([&](int channel) { VfxSetGraphicColor.Raise(channel, data.graphicType, value); });
}

void CollectibleVfxGeneratorTrack::ProcessParticleFloat(const VfxParticleTrackData& data, float value) {
    Forward([&](int channel) { VfxSetParticleFloat.Raise(channel, data.particleType, value); });
}

void CollectibleVfxGeneratorTrack::ProcessParticleColor(const VfxParticleTrackData& data, Color value) {
    Forward([&](int channel) { VfxSetParticleColor.Raise(channel, data.particleType, value); });
}

} // namespace Vexlin::Collectibles
