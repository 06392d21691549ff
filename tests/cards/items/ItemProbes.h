/*
 * Defines a minimal item family whose state and timing are in the test's hands. Tests set the
 * model's public fields directly, hook into a face's build and decide when a view's turn ends.
 * ItemProbeTemplates binds the model, view, controller and factory together, and the controller
 * and factory take their behaviour from their bases through it. The view finds its way back to the
 * family through the factory's Instance.
 */
#pragma once

#include "cards/items/DisplayableItemFactory.h"
#include "ui/fields/PropertyFieldModel.h"
#include "ui/templates/TemplateFactoryBase.h"

#include <functional>

namespace Vexlin::Testing {

using namespace DisplayableItems;

// Count stands for the owned count as a property of its own, not for the number of enumerators.
enum class ItemProbeProperty { Name, Count };

/// An owned thing with a front and a back.
class ItemProbeModel : public IDisplayableItemModel, public Fields::PropertyFieldModel<ItemProbeProperty> {
public:
    explicit ItemProbeModel(QString id, int owned = 1) : id(std::move(id)), owned(owned) {}

    QString Id() const override { return id; }
    QString Name() const override { return "Item " + id; }
    QString UITemplateId() const override { return {}; }
    QString MeshTemplateId() const override { return {}; }
    StringMap<Templates::SubTemplateRef> SubTemplates() const override { return subTemplates; }
    // Both counts read the same field, so this probe cannot show a difference between them.
    int MyOwnedCount() const override { return owned; }
    int OwnedCount() const override { return owned; }
    QString Availability() const override { return availability; }
    QString BoostDisplay() const override { return boost; }
    int RestrictedCount() const override { return restricted; }
    Collectibles::ParallelModelPtr Parallel() const override { return parallel; }
    DisplayableItems::LayerTemplateTypes LayerTemplateTypes() const override { return types; }
    // Any key other than Name yields the owned number.
    Value GetPropertyFieldValue(ItemProbeProperty key) const override {
        return key == ItemProbeProperty::Name ? Value(Name()) : Value(owned);
    }

    QString id;
    int owned;
    QString availability;
    QString boost;
    int restricted = 0;
    Collectibles::ParallelModelPtr parallel;
    DisplayableItems::LayerTemplateTypes types;
    // The keys name the sides; the pairs give the group key and template id a factory must offer
    // for that side to have a face.
    StringMap<Templates::SubTemplateRef> subTemplates{{"front", {"UIFront", "0"}}, {"back", {"UIBack", "0"}}};
};

/// A face that waits for whatever the test hands it.
class ItemProbeFace : public DisplayableItemSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemSubView::DisplayableItemSubView;
    // Shared by all faces and kept between tests, so a test that sets it must clear it before
    // anything it captures goes away.
    static inline std::function<void(ItemProbeFace&)> onBuild;

    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override {
        // The base builds first, so the hook sees a face that is already set up.
        DisplayableItemSubView::Build(model, creationData);
        if (onBuild) {
            onBuild(*this);
        }
    }
    bool FoundAlpha() const { return foundAlpha == true; }
};

class ItemProbeFactory;

/// Turns by remembering the side and the time it was asked for; the turn ends when the test says.
class ItemProbeView : public DisplayableItemView {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemView::DisplayableItemView;

    // Waits until the test completes turn. A result of true with a live token changes the side and
    // returns true; false or a cancelled token leaves the side as it was and returns false. The
    // token is read after the wait, so cancelling alone does not end the turn.
    Task<bool> FlipAsync(bool rotateFront, float time, CancellationToken token) override {
        flipTimes.append(time);
        turn.emplace();
        // A later call replaces turn, so this coroutine waits on its own copy across the
        // suspension.
        const TaskCompletionSource<bool> waiting = *turn;
        const bool done = co_await waiting.GetTask();
        if (done && !token.IsCancelled()) {
            showingFront = rotateFront;
        }
        co_return done && !token.IsCancelled();
    }
    bool FlipImmediate(bool rotateToFront) override {
        showingFront = rotateToFront;
        return true;
    }
    void ResetOrientation() override { showingFront = true; }

    bool showingFront = true;
    // Holds one entry per FlipAsync call, added before the wait, so unfinished turns count too.
    // Immediate flips add nothing.
    QList<float> flipTimes;
    // Empty until the first FlipAsync; a test must start a turn before it can complete one.
    std::optional<TaskCompletionSource<bool>> turn;

protected:
    Templates::TemplateFactoryBase* FamilyFactory() const override;
};

class ItemProbeController;

// Aliases need only declared names, which is why the controller and factory can be forward
// declared here and then use this struct in their own base classes.
struct ItemProbeTemplates {
    using Factory = ItemProbeFactory;
    using Controller = ItemProbeController;
    using View = ItemProbeView;
    using SubView = DisplayableItemSubView;
    using Model = ItemProbeModel;
    using CreationData = DisplayableItemCreationData;
};

class ItemProbeController : public DisplayableItemControllerOf<ItemProbeTemplates> {
    Q_OBJECT
    QML_ELEMENT

public:
    using TemplateController::TemplateController;
};

class ItemProbeFactory : public DisplayableItemFactory<ItemProbeTemplates> {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemFactory::DisplayableItemFactory;
};

// Defined down here because the call needs the complete factory type, and inline because the
// header may be included by several sources.
inline Templates::TemplateFactoryBase* ItemProbeView::FamilyFactory() const {
    return ItemProbeFactory::Instance().Get();
}

} // namespace Vexlin::Testing
