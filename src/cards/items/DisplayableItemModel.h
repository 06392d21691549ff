#pragma once

#include "cards/collectibles/CardMetadata.h"
#include "cards/items/LayerTemplateType.h"
#include "ui/templates/TemplateTypes.h"

namespace Vexlin::DisplayableItems {

/// What every shown item (a card, a pack, an avatar, a trophy) tells its views and overlay layers.
class IDisplayableItemModel : public virtual Templates::ITemplatableModel {
public:
    virtual DisplayableItems::LayerTemplateTypes LayerTemplateTypes() const { return {}; }
    /// The item belongs to the signed-in user.
    virtual bool IsMyInstance() const { return true; }
    virtual int MyOwnedCount() const { return 1; }
    virtual int OwnedCount() const { return 1; }
    /// "for_sale", "sold_out", "coming_soon", or empty.
    virtual QString Availability() const { return {}; }
    virtual QString BoostDisplay() const { return {}; }
    virtual QString HeatIndexId() const { return {}; }
    virtual int RestrictedCount() const { return 0; }
    virtual Collectibles::ParallelModelPtr Parallel() const { return {}; }
};

using DisplayableItemModelPtr = std::shared_ptr<IDisplayableItemModel>;

} // namespace Vexlin::DisplayableItems
