#pragma once

#include "cards/items/DisplayableItemFactory.h"
#include "features/trophies/business/TrophyModel.h"
#include "ui/fields/PropertyField.h"

namespace Vexlin::Trophies {

class TrophyController;
class TrophyFactory;
class TrophyView;

/// How one trophy is shown.
class TrophyCreationData : public DisplayableItems::DisplayableItemCreationData {};

struct TrophyTemplates {
    using Factory = TrophyFactory;
    using Controller = TrophyController;
    using View = TrophyView;
    using SubView = DisplayableItems::DisplayableItemSubView;
    using Model = TrophyModel;
    using CreationData = DisplayableItems::DisplayableItemCreationData;
};

class TrophyController : public DisplayableItems::DisplayableItemControllerOf<TrophyTemplates> {
    Q_OBJECT
    QML_ELEMENT

public:
    using TemplateController::TemplateController;
};

/// A trophy: its face, which does not turn.
class TrophyView : public DisplayableItems::DisplayableItemView {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemView::DisplayableItemView;

protected:
    Templates::TemplateFactoryBase* FamilyFactory() const override;
};

/// Makes and takes back trophy items; one lives for the whole run.
class TrophyFactory : public DisplayableItems::DisplayableItemFactory<TrophyTemplates> {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemFactory::DisplayableItemFactory;
};

/// Which trophies a picker has chosen.
class TrophySelectionController : public DisplayableItems::DisplayableItemSelectionController {
public:
    using DisplayableItemSelectionController::DisplayableItemSelectionController;

protected:
    QString ClassName() const override { return "TrophySelectionController"; }
};

/// Shows a trophy inside another template: its value is the trophy.
class TrophyGeneratorPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void Cleanup() override;
    Ref<TrophyController> Trophy() const { return trophy; }

private:
    Task<TaskOutcome> Settle();

    AUTHORED_REF(SceneObject, attach);
    /// Shown large, without touches.
    AUTHORED(bool, small, false);
    Ref<TrophyController> trophy;
};

} // namespace Vexlin::Trophies
