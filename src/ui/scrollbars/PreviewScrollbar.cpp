/*
 * Lays out nodes along a strip and turns pointer positions into a highlighted node, then into a
 * selected one on lifting. Pointer events go through HighlightAt, where NodeAt moves the indicator
 * with the finger and Highlight refreshes the preview. Highlighted and selected indices are
 * separate state: dragging changes the first, and SetValue commits the second and raises
 * ValueChanged.
 */
#include "ui/scrollbars/PreviewScrollbar.h"

#include "engine/controls/Graphic.h"
#include "engine/geometry/Maths.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {

void PreviewScrollbar::Awake() {
    ShowPreviewWindows(false);
}

Ref<RectTransform> PreviewScrollbar::Strip() const {
    return dragWindow ? dragWindow.GetRef() : GetRectTransform();
}

void PreviewScrollbar::Init(int numNodes, const QList<PreviewNodeData>& nodeData, int startingIndex) {
    displayedNodeCount = std::max(numNodes, 0);
    selectedIndex = startingIndex;
    // Nodes are added but not destroyed: a smaller count later hides the surplus, and a larger one
    // shows them again.
    while (nodes.size() < displayedNodeCount && nodeTemplate) {
        nodes << nodeTemplate.Instantiate<PreviewScrollbarNode>(Strip());
    }
    for (int i = 0; i < nodes.size(); ++i) {
        const bool displayed = i < displayedNodeCount;
        nodes[i]->SetActive(displayed);
        if (displayed && nodes[i]->IsActiveInTree() && i < nodeData.size()) {
            nodes[i]->Init(nodeData[i]);
        }
    }
    // The order matters: the indicator takes its place from a node's position, and its own width
    // sets how far it may go.
    PlaceNodes();
    SizeIndicator();
    MoveIndicatorTo(std::clamp(startingIndex, 0, std::max(displayedNodeCount - 1, 0)));
    // Forced, since the data may be new even when the index is the one already highlighted.
    Highlight(startingIndex, true);
}

void PreviewScrollbar::PlaceNodes() {
    const int count = PlacedNodeCount();
    const float steps = UsesEndValues() ? float(count - 1) : float(count);
    // With end values the first and last nodes are centred on the strip's ends, half of each
    // hanging over. Five nodes give 4 steps and a shift of -1/8, so node 0 spans -0.125 to 0.125
    // and node 4 spans 0.875 to 1.125. Without them five nodes fill a fifth each.
    const float shift = UsesEndValues() ? -1 / (2 * float(count - 1)) : 0;
    for (int i = 0; i < count; ++i) {
        const Ref<RectTransform> rect = nodes[i]->GetRectTransform();
        rect->SetAnchorMin({shift + float(i) / steps, 0});
        rect->SetAnchorMax({shift + float(i + 1) / steps, 1});
        rect->SetOffsets({}, {});
    }
}

void PreviewScrollbar::SizeIndicator() {
    if (!dragIndicator || displayedNodeCount < 1) {
        return;
    }
    if (!UsesEndValues() && expandDragIndicator) {
        dragIndicator->SetSize(Axis::Horizontal,
                               std::max(minDragIndicatorSize, Strip()->Width() / float(displayedNodeCount)));
    }
}

void PreviewScrollbar::PlaceIndicator(float x) {
    if (!dragIndicator) {
        return;
    }
    const float width = Strip()->Width();
    const float pivot = Strip()->Pivot().x;
    const float half = dragIndicator->Width() / 2;
    // Local x counts from the strip's pivot. A strip 400 wide with pivot 0.5 and an indicator 40
    // wide gives the range -180 to 180.
    const float low = half - width * pivot;
    const float high = width * (1 - pivot) - half;
    const Vector2 place = dragIndicator->LocalPosition();
    // An indicator wider than the strip makes low exceed high, which std::clamp does not allow, so
    // it goes to 0 instead.
    dragIndicator->SetLocalPosition({low <= high ? std::clamp(x, low, high) : 0, place.y});
}

void PreviewScrollbar::MoveIndicatorTo(int index) {
    if (index >= 0 && index < PlacedNodeCount()) {
        PlaceIndicator(nodes[index]->GetRectTransform()->LocalPosition().x);
    }
}

void PreviewScrollbar::Highlight(int index, bool force) {
    if (index < 0 || index >= PlacedNodeCount()) {
        return;
    }
    if (index == highlightedIndex && !force) {
        return;
    }
    highlightedIndex = index;
    for (int i = 0; i < displayedNodeCount && i < nodes.size(); ++i) {
        nodes[i]->SetHighlighted(i == index);
    }
    const std::optional<PreviewNodeData>& data = nodes[index]->GetData();
    const QString name = data ? data->Name : QString();
    for (const Ref<TextItem>& label : {previewText.GetRef(), categoryIndicatorText.GetRef()}) {
        if (label) {
            label->SetText(name);
        }
    }
    dragIndicatorText.SetText(data ? data->ShortName : QString());
    // The empty colour is tested first because GetColor would answer black for it, not the default
    // tint.
    const Color tint = data && !data->HexColor.isEmpty() ? data->GetColor() : Color(defaultPreviewColor);
    for (const Ref<Graphic>& image : previewImages) {
        if (image) {
            image->SetColor(tint);
        }
    }
    indexText.SetText(QString("%1/%2").arg(index + 1).arg(displayedNodeCount));
}

// Also moves the indicator to the finger, even when no node can be told. Returns -1 without nodes
// or width, which Highlight ignores; a point beyond the strip gives the nearest end node.
int PreviewScrollbar::NodeAt(Vector2 screenPoint) {
    const int count = PlacedNodeCount();
    if (count < 1) {
        return -1;
    }
    const Ref<RectTransform> strip = Strip();
    const float x = strip->ScreenToLocal(screenPoint).x;
    const float width = strip->Width();
    // Mirrors the overhang made in PlaceNodes. Five end-value nodes on a strip 400 wide give an
    // edge of -50 and a span of 500, so the strip's middle falls at 250 / 500 * 5 = 2.5, node 2.
    const float edge = UsesEndValues() ? -width / (2 * float(count - 1)) : 0;
    const float span = width - 2 * edge;
    PlaceIndicator(x);
    if (span <= 0) {
        return -1;
    }
    const int index = Maths::FloorToInt((x + width * strip->Pivot().x - edge) / span * float(count));
    return std::clamp(index, 0, count - 1);
}

void PreviewScrollbar::HighlightAt(Vector2 screenPoint) {
    Highlight(NodeAt(screenPoint));
}

void PreviewScrollbar::OnPointerDown(PointerEventData& event) {
    HighlightAt(event.position);
    ShowPreviewWindows(true);
}

void PreviewScrollbar::OnPointerUp(PointerEventData& event) {
    HighlightAt(event.position);
    SetValue(highlightedIndex, false);
    ShowPreviewWindows(false);
}

void PreviewScrollbar::SetValue(int index, bool silent) {
    if (index < 0 || index >= PlacedNodeCount()) {
        return;
    }
    // Comes before the comparison, so lifting over the node already selected still brings the
    // indicator from the finger back to that node.
    MoveIndicatorTo(index);
    if (index == selectedIndex) {
        return;
    }
    selectedIndex = index;
    Highlight(index);
    if (!silent) {
        ValueChanged.Raise(index);
    }
}

void PreviewScrollbar::Show() {
    SetActive(true);
    categoryIndicatorText.SetActive(true);
}

void PreviewScrollbar::Hide() {
    SetActive(false);
    categoryIndicatorText.SetActive(false);
}

void PreviewScrollbar::ShowPreviewWindows(bool shown) {
    for (const Ref<SceneObject>& window : previewWindows) {
        if (window) {
            window->SetActive(shown);
        }
    }
}

// Nodes are anchored by fractions and follow the strip by themselves; the indicator's size and
// place are in units and must be worked out again.
void PreviewScrollbar::OnDimensionsChange() {
    SizeIndicator();
    MoveIndicatorTo(selectedIndex);
}

} // namespace Vexlin
