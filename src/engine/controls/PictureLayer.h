#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QSGOpacityNode;
class QSGTransformNode;

namespace Vexlin {

class FlatImageNode;

/// Draws, in its own place among the items beside it, the pictures of those items that ask for it
/// (`RawImage { drawsOnPictureLayer: true }`), before anything that those items hold. As the first child of a
/// grid's content it draws every card's picture before any card's marks, so that Qt Quick draws the marks of
/// all the cards as one batch: in their own places each card's picture lies between one card's marks and the
/// next one's, which its renderer does not merge across. Only the drawing moves: a picture keeps its item for
/// the pointer, for accessibility and for the items around it, and the layer draws it where, how transparent
/// and whenever its own place would, turned, moved, hidden and culled with its holders. A picture under a
/// holder that clips or draws into a picture of its own stays in its place. Put a layer only where no item's
/// other parts lie over another item's picture, which would then draw under them.
class PictureLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PictureLayer(QQuickItem* parent = nullptr);
    ~PictureLayer() override;

    /// The layer that may draw the picture of `item`: that of the nearest holder whose child it is, unless a
    /// holder between the two clips or draws into a picture of its own.
    static PictureLayer* Of(const QQuickItem* item);

    /// While the scene is synchronised: the node that draws `item`'s picture on the layer, made the first
    /// time.
    FlatImageNode* NodeFor(QQuickItem* item);
    /// While the scene is synchronised: `item` draws in its own place again.
    void Release(QQuickItem* item);
    /// As `item` ends, on the main thread: its node goes as the window next synchronises.
    void Forget(QQuickItem* item);
    /// The node that draws the picture of `item` on the layer, while it does.
    const QSGNode* NodeOf(const QQuickItem* item) const;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private Q_SLOTS:
    /// Qt calls it as the window lets go of its scene, whose nodes it deletes, but for those of the pictures.
    void invalidateSceneGraph();

private:
    /// A picture drawn on the layer: its item's place, then how transparent its holders make it, then the
    /// picture.
    struct Drawn {
        QQuickItem* item = nullptr;
        QSGTransformNode* place = nullptr;
        QSGOpacityNode* fade = nullptr;
        FlatImageNode* picture = nullptr;
    };

    /// Whether the layer may draw the picture of `item`: one of its holders is the layer's, and none between
    /// draws apart.
    bool Holds(const QQuickItem* item) const;
    std::vector<Drawn>::iterator Find(const QQuickItem* item);
    std::vector<Drawn>::const_iterator Find(const QQuickItem* item) const;
    /// Puts the nodes of `drawn` under the layer's own, among the others in their order.
    void Attach(const Drawn& drawn);
    /// Hands the nodes of every picture to the window, to be deleted as it next synchronises.
    void LetGo(QQuickWindow* from);
    /// Leaves the register of the items that hold a layer.
    void Unhold();
    /// As the window starts to synchronise: the pictures that the layer may no longer draw draw in their own
    /// places again.
    void LetGoOfStrays();
    /// Once the window has synchronised its items: follows each picture's own place.
    void Follow();
    /// What may have changed under the layer's holder since the last sync.
    struct Changes {
        /// Anything under the holder, which alone can move a picture or bring one in.
        bool places = true;
        /// An item's parent, clip or drawing into a picture of its own, which alone can take a picture out of
        /// the layer.
        bool holders = true;
    };
    /// As the window starts to synchronise: from what Qt lists as changed. For a holder that is not drawn,
    /// whose places are looked at once it is drawn again, only what can take a picture out of the layer.
    Changes HolderChanges(bool drawn) const;
    /// Whether the holder is drawn: neither it nor an item above it is hidden or culled, as a page scrolled
    /// out of view is, but for an item drawn into a picture of its own, as the source of a layer or an
    /// effect.
    bool HolderDrawn() const;

    /// The pictures, in the order that their items draw.
    std::vector<Drawn> pictures;
    /// Whether the pictures' places are looked at in this sync: only when something under the holder changed.
    bool following = true;
    /// Whether the holder was not drawn at the last sync, which left the pictures' places as they were.
    bool wasHidden = false;
    /// The layer's own node, once made.
    QSGNode* root = nullptr;
    QPointer<QQuickWindow> shownIn;
    QMetaObject::Connection synchronising;
    QMetaObject::Connection synchronised;
};

} // namespace Vexlin
