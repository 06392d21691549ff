#pragma once

#include "engine/geometry/UiElement.h"
#include "engine/input/PointerHandlers.h"
#include "ui/scrollbars/PreviewScrollbarNode.h"

namespace Vexlin {

class Graphic;

/// A horizontal strip of named nodes, such as a collection's categories. While the finger moves along it, the
/// node under the finger is highlighted and a preview shows its name, colour and place; lifting selects it.
class PreviewScrollbar : public UiElement,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IBeginDragHandler,
                         public IDragHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    using UiElement::UiElement;

    /// The user selected a node.
    Event<int> ValueChanged;

    void Init(int numNodes, const QList<PreviewNodeData>& nodeData, int startingIndex);
    /// Moves the indicator to a node and selects it, raising `ValueChanged` unless silent.
    void SetValue(int index, bool silent);
    void Show();
    void Hide();

    int SelectedIndex() const { return selectedIndex; }
    int HighlightedIndex() const { return highlightedIndex; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override { HighlightAt(event.position); }
    void OnDrag(PointerEventData& event) override { HighlightAt(event.position); }
    bool WantsDragAlong(Axis axis) const override { return axis == Axis::Horizontal; }

protected:
    void Awake() override;
    void OnDimensionsChange() override;

private:
    Ref<RectTransform> Strip() const;
    /// The nodes that stand on the strip: no more than were made, as a bar without a node template has none.
    int PlacedNodeCount() const { return std::min(displayedNodeCount, int(nodes.size())); }
    /// End values need two nodes to stand on the two ends.
    bool UsesEndValues() const { return useEndValues && PlacedNodeCount() > 1; }
    void PlaceNodes();
    void SizeIndicator();
    void PlaceIndicator(float x);
    void MoveIndicatorTo(int index);
    void Highlight(int index, bool force = false);
    int NodeAt(Vector2 screenPoint);
    void HighlightAt(Vector2 screenPoint);
    void ShowPreviewWindows(bool shown);

    AUTHORED(bool, useEndValues, false);
    /// The strip; the bar itself unless set. Nodes are made in it.
    AUTHORED_REF(RectTransform, dragWindow);
    AUTHORED_REF(RectTransform, dragIndicator);
    AUTHORED(bool, expandDragIndicator, false);
    AUTHORED(float, minDragIndicatorSize, 0);
    AUTHORED_TEMPLATE(nodeTemplate);
    AUTHORED_LIST(SceneObject, previewWindows);
    AUTHORED_REF(TextItem, previewText);
    AUTHORED_REF(TextItem, categoryIndicatorText);
    AUTHORED_REF(TextItem, dragIndicatorText);
    AUTHORED_LIST(Graphic, previewImages);
    AUTHORED(QColor, defaultPreviewColor, Qt::white);
    AUTHORED_REF(TextItem, indexText);

    QList<Ref<PreviewScrollbarNode>> nodes;
    int displayedNodeCount = 0;
    int selectedIndex = -1;
    int highlightedIndex = -1;
};

} // namespace Vexlin
