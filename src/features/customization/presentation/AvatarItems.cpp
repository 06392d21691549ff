/*
 * Gives the avatar view its typed model and its loading rule, and the factory its error line.
 */
#include "features/customization/presentation/AvatarItems.h"

#include "engine/events/EngineLog.h"

namespace Vexlin::Customization {

Templates::TemplateFactoryBase* AvatarView::FamilyFactory() const {
    return AvatarFactory::Instance().Get();
}

void AvatarView::Build(const Templates::TemplatableModelPtr& newModel,
                       const Templates::CreationDataPtr& creationData) {
    // A model of another class leaves this null, and AwaitLoading then follows the base.
    model = std::dynamic_pointer_cast<AvatarCustomizationDefinition>(newModel);
    DisplayableItemView::Build(newModel, creationData);
}

void AvatarView::Cleanup() {
    model.reset();
    DisplayableItemView::Cleanup();
}

Task<Templates::PhaseOutcome> AvatarView::AwaitLoading() {
    // The definition from Empty() has no record, so its id is empty and loading completes at once.
    if (model && model->Id().isEmpty()) {
        return Task<Templates::PhaseOutcome>::Completed({true, {}});
    }
    return DisplayableItemView::AwaitLoading();
}

void AvatarFactory::LogMissingCustomization() {
    EngineLog::Error("Failed to generate avatar, customization is null!");
}

} // namespace Vexlin::Customization
