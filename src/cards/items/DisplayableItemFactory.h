#pragma once

#include "cards/items/DisplayableItemController.h"
#include "ui/templates/TemplateFactoryBase.h"

namespace Vexlin::DisplayableItems {

/// The factory of one family of shown items. `Traits` names the family's types, as for any template
/// factory; its controller is a `DisplayableItemControllerOf<Traits>`.
template <class Traits>
class DisplayableItemFactory : public Templates::TemplateFactory<Traits> {
public:
    using Templates::TemplateFactory<Traits>::TemplateFactory;

    /// A loading item under `parent`, taking part in the selection when one is given; none when no item
    /// can be built.
    template <class TController = typename Traits::Controller>
    Ref<TController>
    Create(const std::shared_ptr<typename Traits::Model>& model,
           const std::shared_ptr<typename Traits::CreationData>& creationData, const Ref<QObject>& parent,
           const std::shared_ptr<DisplayableItemSelectionController>& selectionController = {}) {
        const Ref<TController> controller =
            Templates::TemplateFactory<Traits>::template Create<TController>(model, creationData, parent);
        if (controller) {
            controller->SetSelectionController(selectionController);
        }
        return controller;
    }

    /// Builds an item that `Create` made again for another model where it stands, as
    /// `TemplateFactoryBase::Rebuild` does, taking part in the selection when one is given. False, with the
    /// item unchanged, when the model's look differs.
    bool Rebuild(const Ref<typename Traits::Controller>& controller,
                 const std::shared_ptr<typename Traits::Model>& model,
                 const std::shared_ptr<typename Traits::CreationData>& creationData,
                 const std::shared_ptr<DisplayableItemSelectionController>& selectionController = {}) {
        if (!Templates::TemplateFactoryBase::Rebuild(controller, model, creationData)) {
            return false;
        }
        controller->SetSelectionController(selectionController);
        return true;
    }
};

} // namespace Vexlin::DisplayableItems
