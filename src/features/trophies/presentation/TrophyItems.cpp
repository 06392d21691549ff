/*
 * Shows a trophy inside a template by asking the shared factory for an item, and gives the item
 * back to that factory when the field is cleaned up or takes another trophy.
 */
#include "features/trophies/presentation/TrophyItems.h"

#include "engine/tasks/Waits.h"
#include "features/redemption/business/RedemptionSequenceData.h"

namespace Vexlin::Trophies {

Templates::TemplateFactoryBase* TrophyView::FamilyFactory() const {
    return TrophyFactory::Instance().Get();
}

Task<TaskOutcome> TrophyGeneratorPropertyField::SetValue(Value value) {
    std::shared_ptr<TrophyModel> model = value.AsObject<TrophyModel>();
    // A trophy celebration step carries the trophy it celebrates.
    if (const auto step = value.AsObject<Redemption::TrophyRedemptionSequenceData>(); !model && step) {
        model = step->Trophy();
    }
    if (!model) {
        return Done(TaskOutcome::Failure("Cannot generate trophy, value is not a TrophyModel!"));
    }
    const Ref<TrophyFactory> factory = TrophyFactory::Instance();
    if (!factory) {
        return Done(TaskOutcome::Failure("There is no trophy factory to show the trophy with"));
    }
    auto options = std::make_shared<TrophyCreationData>();
    options->Size = small ? Templates::TemplateSize::Small : Templates::TemplateSize::Normal;
    options->EnabledInteractionLayers.clear();
    // The earlier item goes back only once a model and a factory are at hand, so a refused value
    // leaves the trophy already shown in place.
    Cleanup();
    trophy = factory->Create(model, options, attach ? Ref<QObject>(attach.Get()) : Ref<QObject>(Object()));
    return Settle();
}

Task<TaskOutcome> TrophyGeneratorPropertyField::Settle() {
    co_await NextFrame();
    co_return TaskOutcome::Success();
}

void TrophyGeneratorPropertyField::Cleanup() {
    if (trophy) {
        // Without a factory nothing can be handed back, but the reference is dropped all the same,
        // so a second call does nothing.
        if (const Ref<TrophyFactory> factory = TrophyFactory::Instance()) {
            factory->Destroy(trophy);
        }
    }
    trophy = {};
}

} // namespace Vexlin::Trophies
