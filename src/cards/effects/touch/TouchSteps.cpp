/*
 * Makes card surfaces respond to touch while an effect runs, and takes this away again on reset.
 * Two steps walk the mesh renderers of their selected groups, see that each surface has a touch
 * controller, and record in `touchLookup` what they instantiate under it. The first step wires
 * paint views itself and sends their masks to one material. The second leaves the wiring to
 * setters, then lets the info objects collect the finished paint views, so that animations can
 * tune them. Both resets walk the same lookup, so an instance that was never recorded there would
 * stay behind.
 */
#include "cards/effects/touch/TouchSteps.h"

#include "cards/effects/steps/StepData.h"
#include "cards/effects/touch/TouchController.h"
#include "cards/effects/touch/TouchPaintView.h"
#include "cards/effects/touch/TouchViewSetters.h"
#include "engine/objects/SceneObject.h"
#include "engine/rendering/Material.h"
#include "engine/space/MeshCollider.h"
#include "engine/space/MeshRenderer.h"
#include "engine/tasks/Tasks.h"

#include <QQmlComponent>

namespace Vexlin::Collectibles {

namespace {

/// Takes off the surfaces what an evaluation put on them: the colliders, then the touch controllers.
template <class Wired>
void RemoveTouchParts(QList<Ref<MeshCollider>>& colliders,
                      QHash<Ref<TouchController>, QList<Wired>>& controllers) {
    for (const Ref<MeshCollider>& collider : colliders) {
        Destroy(collider);
    }
    colliders.clear();
    for (auto entry = controllers.cbegin(); entry != controllers.cend(); ++entry) {
        Destroy(entry.key());
    }
    // Emptying both containers means that a second reset finds nothing left to destroy.
    controllers.clear();
}

} // namespace

QList<ObjectTemplate> TemplatesOf(const QList<QQmlComponent*>& authored) {
    QList<ObjectTemplate> templates;
    for (QQmlComponent* component : authored) {
        // Null entries of the authored list are dropped, so callers can instantiate every template
        // they get; the authored order is kept.
        if (component) {
            templates.append(ObjectTemplate(component));
        }
    }
    return templates;
}

Task<TaskOutcome> VfxAttributeTouchPaint::EvaluateAttributeAsync(CollectibleVfxDataPtr data) {
    // Held until `Reset`, because the mask callback looks up its material here each time a view
    // hands out a mask.
    groupData = data;
    const QList<ObjectTemplate> templates = TemplatesOf(touchViewTemplates);
    for (const RendererGroupOptions group : StepData::Options<RendererGroupOptions>(selectedRenderGroups)) {
        for (const Ref<Renderer>& each : GroupOf(data->RendererLookup(), group)) {
            const Ref<MeshRenderer> renderer = each.As<MeshRenderer>();
            // Only mesh renderers are wired; a selected group may hold other kinds, which are
            // passed over.
            if (!renderer) {
                continue;
            }
            const Ref<SceneObject> surface = renderer->Object();
            meshColliders.append(surface->AddComponent<MeshCollider>());
            const Ref<TouchController> controller = surface->AddComponent<TouchController>();
            // The entry is made even if no template yields a view, so that `ControllerCount`
            // includes this surface and `Reset` destroys its controller.
            touchLookup.insert(controller, {});
            for (const ObjectTemplate& viewTemplate : templates) {
                if (const Ref<TouchPaintView> view = viewTemplate.Instantiate<TouchPaintView>(surface)) {
                    SetupTouchView(controller, view, renderer);
                }
            }
        }
    }
    co_return TaskOutcome::Success();
}

void VfxAttributeTouchPaint::SetupTouchView(const Ref<TouchController>& controller,
                                            const Ref<TouchPaintView>& view,
                                            const Ref<MeshRenderer>& renderer) {
    // The renderer is stored beside its view so that `Reset` can hand the same pair to
    // `ResetTouchView`.
    touchLookup[controller].append({view, renderer});
    controller->Register(view.Get());
    // The callback is in place before `Setup` and `SetActive`, so any mask handed out from then on
    // reaches the material. It captures this step, which is why `ResetTouchView` has to deregister
    // it.
    view->Register(this, [this](const RenderTexturePtr& mask) { ApplyToPaintMaterial(mask); }, {}, {});
    view->Setup(renderer);
    view->SetActive(true);
}

void VfxAttributeTouchPaint::ResetTouchView(const Ref<TouchController>& controller,
                                            const Ref<TouchPaintView>& view, const Ref<MeshRenderer>&) {
    if (controller) {
        controller->Deregister(view.Get());
    }
    if (view) {
        // Destruction waits for the end of the frame, so the callback is removed first; otherwise
        // the view could still call into this step until then.
        view->Deregister(this);
        Destroy(view->Object());
    }
}

// All views of the step write to the same material property, so with several views the mask
// reported last is the one that shows. After a reset there is no group data and the call does
// nothing.
void VfxAttributeTouchPaint::ApplyToPaintMaterial(const RenderTexturePtr& mask) {
    if (!groupData) {
        return;
    }
    if (const Ref<Material> material = groupData->MaterialLookup().value(selectedMaterialOption)) {
        material->SetTexture(maskMaterialPropertyName, mask);
    }
}

void VfxAttributeTouchPaint::Reset() {
    CollectibleVfxAttribute::Reset();
    // The views are detached while their controllers are still in the lookup; `RemoveTouchParts`
    // then destroys the controllers and empties it.
    for (auto entry = touchLookup.cbegin(); entry != touchLookup.cend(); ++entry) {
        for (const Wired& wired : entry.value()) {
            ResetTouchView(entry.key(), wired.view, wired.renderer);
        }
    }
    RemoveTouchParts(meshColliders, touchLookup);
    groupData.reset();
}

Task<TaskOutcome> VfxAttributeTouchViewControl::EvaluateAttributeAsync(CollectibleVfxDataPtr data) {
    groupData = data;
    const QList<ObjectTemplate> templates = TemplatesOf(touchViewTemplates);
    const CancellationToken token = GetCancellationToken();
    for (const RendererGroupOptions group : StepData::Options<RendererGroupOptions>(selectedRenderGroups)) {
        for (const Ref<Renderer>& each : GroupOf(data->RendererLookup(), group)) {
            const Ref<MeshRenderer> renderer = each.As<MeshRenderer>();
            if (!renderer) {
                continue;
            }
            const Ref<TouchController> controller = renderer->Object()->GetOrAddComponent<TouchController>();
            controller->SetupTouchController();
            // One surface may appear only once in the selected groups. If a renderer belongs to
            // two of them, the second meeting finds its controller in the lookup and the
            // evaluation throws; the surfaces wired so far stay recorded for `Reset`.
            if (touchLookup.contains(controller)) {
                throw std::invalid_argument("VfxAttributeTouchViewControl meets one surface twice");
            }
            touchLookup.insert(controller, {});
            for (const ObjectTemplate& setterTemplate : templates) {
                const Ref<TouchViewSetter> setter =
                    setterTemplate.Instantiate<TouchViewSetter>(renderer->Object());
                if (!setter) {
                    continue;
                }
                // Recorded before its setup runs, so that `Reset` can still undo and destroy a
                // setter whose setup throws.
                touchLookup[controller].append({setter, renderer});
                setter->SetupTouchView(controller, renderer, data, token);
            }
        }
    }
    // This waits until every surface is wired, because the info objects read the whole
    // `TouchLookup` of this step to build their lists.
    for (const Ref<TouchViewSetterInfo>& info : setterInfoList) {
        if (info) {
            info->UpdateViewList(this);
        }
    }
    co_return TaskOutcome::Success();
}

// Switches the controllers for the `Vfx` layer only. Before an evaluation and after a reset the
// lookup is empty, so the request has no effect and is not remembered.
void VfxAttributeTouchViewControl::EnableInteraction(DisplayableItems::InteractionLayer layer, bool enable) {
    if (layer != DisplayableItems::InteractionLayer::Vfx || touchLookup.isEmpty()) {
        return;
    }
    for (auto entry = touchLookup.cbegin(); entry != touchLookup.cend(); ++entry) {
        if (entry.key()) {
            entry.key()->EnableTouchInteractions(enable);
        }
    }
}

void VfxAttributeTouchViewControl::Reset() {
    CollectibleVfxAttribute::Reset();
    // The info objects let go of their views first, before the setters that carry those views are
    // destroyed below.
    for (const Ref<TouchViewSetterInfo>& info : setterInfoList) {
        if (info) {
            info->Cleanup();
        }
    }
    const CancellationToken token = GetCancellationToken();
    for (auto entry = touchLookup.cbegin(); entry != touchLookup.cend(); ++entry) {
        for (const Wired& wired : entry.value()) {
            if (!wired.setter) {
                continue;
            }
            wired.setter->ResetTouchView(entry.key(), wired.renderer, groupData, token);
            // The setters were made for this evaluation: without this, each re-evaluation would add more.
            Destroy(wired.setter->Object());
        }
    }
    RemoveTouchParts(meshColliders, touchLookup);
    // Released last, since each setter above is still given the group data for its own reset.
    groupData.reset();
}

// Walks all surfaces of the step and returns the views in the lookup's hash order, which is not
// the authored order across surfaces. Setters without a view are skipped.
QList<Ref<TouchPaintView>>
TouchPaintViewSetterInfo::GetViews(const VfxAttributeTouchViewControl* touchViewController) const {
    QList<Ref<TouchPaintView>> found;
    if (!touchViewController) {
        return found;
    }
    for (const auto& wiredList : touchViewController->TouchLookup()) {
        for (const VfxAttributeTouchViewControl::Wired& wired : wiredList) {
            if (!wired.setter || !wired.setter->View()) {
                continue;
            }
            auto* const view = dynamic_cast<TouchPaintView*>(wired.setter->View());
            // A list of paint views accepts no other kind: a single setter carrying a spawn view,
            // for example, makes the whole call throw.
            if (!view) {
                throw std::bad_cast();
            }
            found.append(view);
        }
    }
    return found;
}

void TouchPaintViewSetterInfo::UpdateViewList(const VfxAttributeTouchViewControl* touchViewController) {
    // If `GetViews` throws, the assignment and the flag below are both skipped, so the earlier
    // state stays as it was.
    views = GetViews(touchViewController);
    isInitalized = true;
}

void TouchPaintViewSetterInfo::Cleanup() {
    views.clear();
    isInitalized = false;
}

// The shared path of the four tuning calls below. After `Cleanup` it does nothing again, until the
// next `UpdateViewList`; empty references in the list are skipped.
void TouchPaintViewSetterInfo::ForEachView(const std::function<void(TouchPaintView&)>& apply) {
    Guarded([&] {
        if (!isInitalized) {
            return;
        }
        for (const Ref<TouchPaintView>& view : views) {
            if (view) {
                apply(*view);
            }
        }
    });
}

void TouchPaintViewSetterInfo::SetBrushColor(const QColor& color) {
    ForEachView([&](TouchPaintView& view) { view.SetBrushColor(color); });
}

void TouchPaintViewSetterInfo::SetFillColor(const QColor& color) {
    ForEachView([&](TouchPaintView& view) { view.SetFillColor(color); });
}

void TouchPaintViewSetterInfo::SetFillAmount(float value) {
    ForEachView([&](TouchPaintView& view) { view.SetFillAmount(value, false); });
}

void TouchPaintViewSetterInfo::FillTexture() {
    ForEachView([](TouchPaintView& view) { view.FillTexture(); });
}

} // namespace Vexlin::Collectibles
