#pragma once

#include "cards/views/ICollectibleLayer.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Texture.h"

namespace Vexlin {
class MeshFilter;
class MeshRenderer;
class Renderer;
} // namespace Vexlin

namespace Vexlin::Fields {
class RendererIndexedMaterial;
} // namespace Vexlin::Fields

namespace Vexlin::Collectibles {

/// One way of drawing a card with its two face pictures: a thick card with front, back and edge, or a flat
/// one. It stretches to the card's thickness and carries the front and back anchors along.
class CardMeshDisplayView : public Component, public ICollectibleLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class DisplayOption { Front = 0, Back = 1, Edge = 2, Full = 3 };
    Q_ENUM(DisplayOption)

    using Component::Component;

    void Init(const Ref<SceneObject>& front, const Ref<SceneObject>& back);
    void SetThickness(float thickness);
    /// Shows or hides the front, back and edge; the whole-card renderer is left alone.
    void SetVisibility(bool state);
    void SetTexture(const TexturePtr& texture, DisplayOption option);
    MeshPtr GetMesh(DisplayOption option) const;

    int GetOffset() override { return 0; }
    /// Every material of the front, back and edge renderers draws at `queue`, without the groups' offsets.
    int SetRenderQueue(int queue) override;
    static void UpdateRenderQueues(const Ref<Renderer>& renderer, int queue);

private:
    Ref<Fields::RendererIndexedMaterial> Group(DisplayOption option) const;
    Ref<MeshFilter> MeshOf(const Ref<Fields::RendererIndexedMaterial>& group) const;

    AUTHORED_REF(SceneObject, scaleRoot);
    AUTHORED_REF(SceneObject, frontSocket);
    AUTHORED_REF(SceneObject, backSocket);
    AUTHORED_REF(Fields::RendererIndexedMaterial, frontRendererGroup);
    AUTHORED_REF(Fields::RendererIndexedMaterial, backRendererGroup);
    AUTHORED_REF(Fields::RendererIndexedMaterial, edgeRendererGroup);
    AUTHORED_REF(MeshRenderer, fullCardRenderer);

    Ref<SceneObject> frontPoint;
    Ref<SceneObject> backPoint;
    Ref<MeshFilter> frontMesh;
    Ref<MeshFilter> backMesh;
    Ref<MeshFilter> edgeMesh;
    Ref<MeshFilter> fullCardMesh;
    bool hasScaleRoot = false;
    bool hasFrontSocket = false;
    bool hasBackSocket = false;
};

} // namespace Vexlin::Collectibles
