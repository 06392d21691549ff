/*
 * Draws one form of the card through separate renderer groups for front, back and edge. Init has
 * to run first: it stores the anchors and mesh filters that SetThickness and GetMesh rely on.
 * Visibility, textures and render queue all go through Group, which finds the renderer group for a
 * side, and a side without a renderer is skipped.
 */
#include "cards/views/mesh/CardMeshDisplayView.h"

#include "engine/rendering/Material.h"
#include "engine/space/MeshFilter.h"
#include "engine/space/MeshRenderer.h"
#include "engine/space/Transform.h"
#include "ui/fields/TextureFields.h"

namespace Vexlin::Collectibles {

void CardMeshDisplayView::Init(const Ref<SceneObject>& front, const Ref<SceneObject>& back) {
    frontPoint = front;
    backPoint = back;
    frontMesh = MeshOf(frontRendererGroup.Get());
    backMesh = MeshOf(backRendererGroup.Get());
    edgeMesh = MeshOf(edgeRendererGroup.Get());
    fullCardMesh = fullCardRenderer ? fullCardRenderer->GetComponent<MeshFilter>() : Ref<MeshFilter>();
    // These flags record what was set at Init time; SetThickness also tests the references
    // themselves, so a part that has gone since then is skipped.
    hasScaleRoot = static_cast<bool>(scaleRoot);
    hasFrontSocket = static_cast<bool>(frontSocket);
    hasBackSocket = static_cast<bool>(backSocket);
}

void CardMeshDisplayView::SetThickness(float thickness) {
    // Without a scale root the anchors stay where they are too, even if sockets are set.
    if (!hasScaleRoot || !scaleRoot) {
        return;
    }
    const Ref<Transform> root = Transform::Of(scaleRoot.Get());
    const Vector3 scale = root->LocalScale();
    // Only z carries the thickness: a scale of (1, 1, 0.3) with thickness 0.01 becomes (1, 1,
    // 0.01).
    root->SetLocalScale({scale.x, scale.y, thickness});
    // Sockets are read after the new scale is set, so a socket placed under the scale root already
    // gives its moved position.
    if (hasFrontSocket && frontSocket && frontPoint) {
        Transform::Of(frontPoint)->SetPosition(Transform::Of(frontSocket.Get())->Position());
    }
    if (hasBackSocket && backSocket && backPoint) {
        Transform::Of(backPoint)->SetPosition(Transform::Of(backSocket.Get())->Position());
    }
}

void CardMeshDisplayView::SetVisibility(bool state) {
    for (const DisplayOption option : {DisplayOption::Front, DisplayOption::Back, DisplayOption::Edge}) {
        if (const Ref<Fields::RendererIndexedMaterial> group = Group(option); group && group->HasRenderer()) {
            group->renderer->SetEnabled(state);
        }
    }
}

void CardMeshDisplayView::SetTexture(const TexturePtr& texture, DisplayOption option) {
    if (option == DisplayOption::Full) {
        return;
    }
    if (const Ref<Fields::RendererIndexedMaterial> group = Group(option); group && group->HasRenderer()) {
        group->SetMainTexture(texture);
    }
}

// Gives null before Init, and for a side whose renderer or mesh filter was not found then.
MeshPtr CardMeshDisplayView::GetMesh(DisplayOption option) const {
    Ref<MeshFilter> filter;
    switch (option) {
    case DisplayOption::Front:
        filter = frontMesh;
        break;
    case DisplayOption::Back:
        filter = backMesh;
        break;
    case DisplayOption::Edge:
        filter = edgeMesh;
        break;
    case DisplayOption::Full:
        filter = fullCardMesh;
        break;
    }
    return filter ? filter->GetMesh() : nullptr;
}

int CardMeshDisplayView::SetRenderQueue(int queue) {
    for (const DisplayOption option : {DisplayOption::Front, DisplayOption::Back, DisplayOption::Edge}) {
        if (const Ref<Fields::RendererIndexedMaterial> group = Group(option); group && group->HasRenderer()) {
            UpdateRenderQueues(group->renderer.Get(), queue);
        }
    }
    return queue;
}

void CardMeshDisplayView::UpdateRenderQueues(const Ref<Renderer>& renderer, int queue) {
    if (!renderer) {
        return;
    }
    // A renderer may hold several materials, and each must get the same queue or parts of one side
    // would sort apart; empty slots are passed over.
    for (const Ref<Material>& material : renderer->GetMaterials()) {
        if (material) {
            material->SetRenderQueue(queue);
        }
    }
}

Ref<Fields::RendererIndexedMaterial> CardMeshDisplayView::Group(DisplayOption option) const {
    switch (option) {
    case DisplayOption::Front:
        return frontRendererGroup.Get();
    case DisplayOption::Back:
        return backRendererGroup.Get();
    case DisplayOption::Edge:
        return edgeRendererGroup.Get();
    // The whole card has a plain renderer and no group, so callers get an empty reference and must
    // test it.
    case DisplayOption::Full:
        break;
    }
    return {};
}

Ref<MeshFilter> CardMeshDisplayView::MeshOf(const Ref<Fields::RendererIndexedMaterial>& group) const {
    if (!group || !group->HasRenderer()) {
        return {};
    }
    return group->renderer->GetComponent<MeshFilter>();
}

} // namespace Vexlin::Collectibles
