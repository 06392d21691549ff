#pragma once

#include "core/events/IEvent.h"
#include "engine/objects/Ref.h"
#include "ui/guide/GuideDefinitionModel.h"

namespace Vexlin::Guide {

class GuideScriptSO;

/// A guide's steps were loaded and it begins.
struct GuideStartedEvent : IEvent {
    explicit GuideStartedEvent(GuideDefinitionModelPtr guide) : Guide(std::move(guide)) {}
    GuideDefinitionModelPtr Guide;
};

/// A step completed, before the next begins.
struct GuideStepCompleteEvent : IEvent {
    GuideStepCompleteEvent(GuideDefinitionModelPtr guide, int step) : Guide(std::move(guide)), Step(step) {}
    GuideDefinitionModelPtr Guide;
    /// The index of the completed step.
    int Step;
};

/// A guide finished, skipped or cancelled included. A guide without steps finishes without having started.
struct GuideCompleteEvent : IEvent {
    explicit GuideCompleteEvent(GuideDefinitionModelPtr guide) : Guide(std::move(guide)) {}
    GuideDefinitionModelPtr Guide;
};

/// An award or a store product that a step may point at is on screen, by its id.
struct ItemReadyEvent : IEvent {
    explicit ItemReadyEvent(QString item) : Item(std::move(item)) {}
    QString Item;
};

/// The user reached something that carries a guide's script; that guide may start.
struct GuideInteractionEvent : IEvent {
    explicit GuideInteractionEvent(Ref<GuideScriptSO> guide) : Guide(std::move(guide)) {}
    Ref<GuideScriptSO> Guide;
};

} // namespace Vexlin::Guide
