/*
 * Builds one bar per value and scales them so that the range, which always includes zero, fills
 * the window's height. `Generate` clears the old bars, places the axis and then creates the bars
 * against it. A click travels from the bar's button through `OnClick` to the graph's `OnBarClick`
 * with the value's index; it selects nothing, as that is left to `SelectBar`.
 */
#include "ui/widgets/meters/DynamicGraph.h"

#include "engine/controls/Button.h"
#include "engine/geometry/RectTransform.h"

namespace Vexlin {

void DynamicGraphBar::Awake() {
    if (button) {
        button->Clicked.Add(this, [this] {
            if (OnClick) {
                OnClick();
            }
        });
    }
}

void DynamicGraphBar::OnDestroy() {
    OnClick = {};
}

void DynamicGraphBar::Configure(float size, float position) {
    const Ref<RectTransform> rect = RectTransform::Of(bar ? bar.GetRef() : Object());
    // The pivot is the edge that sits at `position`: the top one for a negative size, the bottom
    // one otherwise.
    rect->SetPivot({0, size < 0 ? 1.0F : 0.0F});
    rect->SetSize(Axis::Vertical, std::abs(size));
    rect->SetAnchoredPosition(Axis::Vertical, position);
}

void DynamicGraphBar::SetSelected(bool selected) {
    selectedRoot.SetActive(selected);
    defaultRoot.SetActive(!selected);
}

void DynamicGraph::Generate(const QList<float>& values) {
    Reset();
    float smallest = 0;
    float largest = 0;
    for (const float value : values) {
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
        // Empty places keep the list as long as the values, so bars can be filled in from the
        // back. Without a template they stay empty, hence the null checks elsewhere.
        bars.append(Ref<DynamicGraphBar>());
    }
    const float windowHeight = graphWindow ? RectTransform::Of(graphWindow.GetRef())->Height() : 0;
    // If all values are zero the scale is 0, which avoids a division by zero. For -2 and 6 in a
    // height of 80 it is 80 / 8 = 10, and the axis below goes to -(-2 + 6) / 2 * 10 = -20.
    const float scale = smallest < 0 || largest > 0 ? windowHeight / (largest + std::abs(smallest)) : 0;

    float zero = 0;
    float lineHeight = 0;
    const Ref<RectTransform> axis = RectTransform::Of(xAxis.GetRef());
    zero = -(smallest + largest) / 2 * scale;
    axis->SetAnchoredPosition(Axis::Vertical, zero);
    lineHeight = axis->Height();
    if (!barTemplate) {
        return;
    }
    for (auto index = values.size() - 1; index >= 0; --index) {
        const Ref<DynamicGraphBar> bar =
            barTemplate.Instantiate<DynamicGraphBar>(barParent ? barParent.GetRef() : Object());
        bar->SetActive(true);
        const float value = values[index];
        if (value > 0) {
            // Bars start at the far edge of the axis line, so they cover its thickness. With the
            // numbers above and a line of 2, the value 6 gets size 61 from -21 and ends at 40; -2
            // gets size -21 from -19 and ends at -40.
            bar->Configure(lineHeight / 2 + scale * value, zero - lineHeight / 2);
        } else if (value == 0) {
            bar->Configure(lineHeight, zero - lineHeight / 2);
        } else {
            bar->Configure(-lineHeight / 2 + scale * value, zero + lineHeight / 2);
        }
        bar->OnClick = {this, [this, index = static_cast<int>(index)] { OnBarClicked(index); }};
        bars[index] = bar;
    }
}

void DynamicGraph::Reset() {
    for (const Ref<DynamicGraphBar>& bar : std::as_const(bars)) {
        if (bar) {
            Destroy(bar->Object());
        }
    }
    bars.clear();
}

void DynamicGraph::SelectBar(int index) {
    // An index outside the list, such as -1, deselects every bar.
    for (int position = 0; position < bars.size(); ++position) {
        if (bars[position]) {
            bars[position]->SetSelected(position == index);
        }
    }
}

void DynamicGraph::OnBarClicked(int index) {
    if (OnBarClick) {
        OnBarClick(index);
    }
}

} // namespace Vexlin
