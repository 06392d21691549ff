#include "engine/rendering/SurfaceNode.h"

#include "engine/rendering/DrawingThread.h"
#include "engine/rendering/LayerDraws.h"
#include "engine/rendering/StencilMarks.h"
#include "engine/rendering/SurfaceMaterial.h"

#include <QQuickItem>
#include <QSGDynamicTexture>

namespace Vexlin {
namespace {

/// With three coordinates in a position the renderer takes a node to overlap all others, and keeps its order.
const QSGGeometry::AttributeSet& VertexLayout() {
    using Attribute = QSGGeometry::Attribute;
    static const std::array attributes{
        Attribute::create(0, 3, QSGGeometry::FloatType, true),
        Attribute::create(1, 2, QSGGeometry::FloatType),
        Attribute::create(2, 3, QSGGeometry::FloatType),
        Attribute::create(3, 4, QSGGeometry::FloatType),
    };
    static const QSGGeometry::AttributeSet layout{attributes.size(), sizeof(MeshVertex), attributes.data()};
    return layout;
}

} // namespace

SurfaceNode::SurfaceNode(QQuickItem* item) : item(item) {
    auto* geometry = new QSGGeometry(VertexLayout(), 0, 0, QSGGeometry::UnsignedIntType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(geometry);
    setFlags(OwnsGeometry | OwnsMaterial | UsePreprocess);
}

SurfaceNode* SurfaceNode::Update(QSGNode* old, QQuickItem* item, const Surface& surface) {
    auto* node = old ? static_cast<SurfaceNode*>(old) : new SurfaceNode(item);
    node->Show(surface);
    return node;
}

void SurfaceNode::Show(const Surface& surface) {
    ShowMesh(surface.mesh);
    // From one frame to the next a surface mostly moves, or only its shader's time goes on.
    if (drawing && !drawingIsStale && drawing->Window() == item->window() && drawing->IsMadeFrom(surface)) {
        drawing->Follow(surface);
        // A layer that draws this node follows it only when it is marked.
        markDirty(DirtyMaterial);
        return;
    }
    drawingIsStale = false;
    drawing = new SurfaceMaterial(surface, item->window());
    setMaterial(drawing);
    Watch(surface.material);
}

void SurfaceNode::preprocess() {
    for (const TexturePtr& texture : drawing->Textures()) {
        if (auto* drawn = qobject_cast<QSGDynamicTexture*>(texture->SceneGraphTexture(drawing->Window()))) {
            LayerDraws::DrawOnce(drawn);
        }
    }
    StencilMarks::Clear();
    if (item && drawing->GetShader().IsAnimated()) {
        // Asked of the item's own thread, which the frame after this one syncs from. The item may be going
        // on that thread meanwhile, and is looked at only there.
        DrawingThread::ForNextFrame([item = item] {
            if (item) {
                item->update();
            }
        });
    }
}

void SurfaceNode::ShowMesh(const MeshPtr& newMesh) {
    if (std::exchange(mesh, newMesh) == newMesh) {
        return;
    }
    geometry()->allocate(mesh ? mesh->Vertices().size() : 0, mesh ? mesh->Triangles().size() : 0);
    if (mesh) {
        std::ranges::copy(mesh->Vertices(), static_cast<MeshVertex*>(geometry()->vertexData()));
        std::ranges::copy(mesh->Triangles(), geometry()->indexDataAsUInt());
    }
    markDirty(DirtyGeometry);
}

void SurfaceNode::Watch(const Material* source) {
    // Made as the scene syncs, perhaps on the thread that draws; the changes come from the main thread, and
    // are heard there.
    watcher = std::make_unique<QObject>();
    if (item) {
        watcher->moveToThread(item->thread());
    }
    const auto updateItem = [this] {
        drawingIsStale = true;
        if (item) {
            item->update();
        }
    };
    if (source) {
        QObject::connect(source, &Material::Changed, watcher.get(), updateItem);
        QObject::connect(source, &QObject::destroyed, watcher.get(), updateItem);
    }
    for (const TexturePtr& texture : drawing->Textures()) {
        QObject::connect(texture.get(), &Texture::Changed, watcher.get(), updateItem);
        // If this node is itself drawn into a texture, that one must follow within the same frame.
        QObject::connect(
            texture.get(), &Texture::Redrawn, watcher.get(), [this] { markDirty(DirtyMaterial); },
            Qt::DirectConnection);
    }
}

} // namespace Vexlin
