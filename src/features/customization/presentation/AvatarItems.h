/*
 * Plugs avatar definitions into the displayable-item framework. AvatarTemplates names the family's
 * types, and the controller and factory bases are instantiated with it. The factory turns a
 * definition or a whole customization into an item, whose view keeps the typed model from Build
 * until Cleanup.
 */
#pragma once

#include "cards/items/DisplayableItemFactory.h"
#include "features/customization/data/ProfileCustomization.h"

namespace Vexlin::Customization {

// AvatarTemplates names these classes, while the controller and factory take AvatarTemplates as a
// template argument. The forward declarations break that circle.
class AvatarController;
class AvatarFactory;
class AvatarView;

/// How one avatar is shown.
class AvatarCreationData : public DisplayableItems::DisplayableItemCreationData {};

// CreationData is the framework's base type, so the factory takes plain creation data as well as
// AvatarCreationData.
struct AvatarTemplates {
    using Factory = AvatarFactory;
    using Controller = AvatarController;
    using View = AvatarView;
    using SubView = DisplayableItems::DisplayableItemSubView;
    using Model = AvatarCustomizationDefinition;
    using CreationData = DisplayableItems::DisplayableItemCreationData;
};

class AvatarController : public DisplayableItems::DisplayableItemControllerOf<AvatarTemplates> {
    Q_OBJECT
    QML_ELEMENT

public:
    using TemplateController::TemplateController;
};

/// An avatar. The empty avatar has no picture to wait for.
class AvatarView : public DisplayableItems::DisplayableItemView {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemView::DisplayableItemView;

    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override;
    void Cleanup() override;
    Task<Templates::PhaseOutcome> AwaitLoading() override;

protected:
    Templates::TemplateFactoryBase* FamilyFactory() const override;

private:
    // Null before Build and after Cleanup, so its users must check it.
    std::shared_ptr<AvatarCustomizationDefinition> model;
};

/// Makes and takes back avatar items; one lives for the whole run.
class AvatarFactory : public DisplayableItems::DisplayableItemFactory<AvatarTemplates> {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemFactory::Create;
    using DisplayableItemFactory::DisplayableItemFactory;

    /// The avatar a profile shows; none, logged, without a customization.
    template <class TController = AvatarController>
    Ref<TController>
    Create(const std::shared_ptr<const ProfileCustomization>& customization,
           const std::shared_ptr<DisplayableItems::DisplayableItemCreationData>& creationData,
           const Ref<QObject>& parent) {
        if (!customization) {
            LogMissingCustomization();
            return {};
        }
        // The customization must have been resolved with one of its Init methods first, or the
        // definition passed on here is null. The cast only drops const: the item shares the
        // definition with the table and gets no copy.
        return DisplayableItemFactory::Create<TController>(
            std::const_pointer_cast<AvatarCustomizationDefinition>(customization->AvatarDefinition),
            creationData, parent);
    }

private:
    // Defined in the source file, which keeps the log header out of this one although the caller
    // is a template.
    static void LogMissingCustomization();
};

/// Which avatars a picker has chosen.
class AvatarSelectionController : public DisplayableItems::DisplayableItemSelectionController {
public:
    using DisplayableItemSelectionController::DisplayableItemSelectionController;

protected:
    QString ClassName() const override { return "AvatarSelectionController"; }
};

} // namespace Vexlin::Customization
