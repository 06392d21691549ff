/*
 * Turns the source's list of surfaces into child nodes under one root, in list order, taking over
 * the last frame's nodes by position.
 */
#include "engine/rendering/SurfaceItem.h"

#include "engine/rendering/SurfaceNode.h"

namespace Vexlin {

SurfaceItem::SurfaceItem(SurfaceSource source) : source(std::move(source)) {
    setFlag(ItemHasContents);
}

QSGNode* SurfaceItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    QSGNode* root = old ? old : new QSGNode;
    QSGNode* reusable = root->firstChild();
    for (const Surface& surface : source()) {
        SurfaceNode* node = SurfaceNode::Update(reusable, this, surface);
        if (!reusable) {
            root->appendChildNode(node);
        }
        reusable = node->nextSibling();
    }
    // Nodes left over once the list has shrunk: three surfaces after five delete two. The sibling
    // is read before its node goes.
    while (reusable) {
        delete std::exchange(reusable, reusable->nextSibling());
    }
    return root;
}

void SurfaceItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    update();
}

} // namespace Vexlin
