#pragma once

#include "cards/items/DisplayableItemFactory.h"
#include "features/packs/data/PackDefinitionModel.h"

namespace Vexlin::Packs {

class PackController;
class PackFactory;
class PackView;

/// How one pack is shown; packs take the options that every shown item has.
class PackCreationData : public DisplayableItems::DisplayableItemCreationData {};

struct PackTemplates {
    using Factory = PackFactory;
    using Controller = PackController;
    using View = PackView;
    using SubView = DisplayableItems::DisplayableItemSubView;
    using Model = PackDefinitionModel;
    using CreationData = DisplayableItems::DisplayableItemCreationData;
};

class PackController : public DisplayableItems::DisplayableItemControllerOf<PackTemplates> {
    Q_OBJECT
    QML_ELEMENT

public:
    using TemplateController::TemplateController;
};

/// A pack: its wrapper in front, and behind it the back that a turn shows.
class PackView : public DisplayableItems::DisplayableItemView {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemView::DisplayableItemView;

protected:
    Templates::TemplateFactoryBase* FamilyFactory() const override;
};

/// Makes and takes back pack items; one lives for the whole run.
class PackFactory : public DisplayableItems::DisplayableItemFactory<PackTemplates> {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemFactory::DisplayableItemFactory;
};

} // namespace Vexlin::Packs
