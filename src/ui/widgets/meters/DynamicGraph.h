#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"

#include <functional>

namespace Vexlin {

class Button;

/// One bar of a graph, which can be selected.
class DynamicGraphBar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A negative size hangs the bar down from `position`.
    void Configure(float size, float position);
    void SetSelected(bool selected);

    OwnedCallback<> OnClick;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AUTHORED_REF(SceneObject, bar);
    AUTHORED_REF(Button, button);
    AUTHORED_REF(SceneObject, defaultRoot);
    AUTHORED_REF(SceneObject, selectedRoot);
};

/// A bar graph of positive and negative values around a zero line that moves so that the whole range fits.
class DynamicGraph : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Generate(const QList<float>& values);
    void Reset();
    void SelectBar(int index);
    void OnBarClicked(int index);

    const QList<Ref<DynamicGraphBar>>& Bars() const { return bars; }

    /// A bar was tapped, with its index.
    OwnedCallback<int> OnBarClick;

private:
    /// The rect whose height the range fills.
    AUTHORED_REF(SceneObject, graphWindow);
    AUTHORED_TEMPLATE(barTemplate);
    /// Where the bars go: the graph's own object, unless it is set.
    AUTHORED_REF(SceneObject, barParent);
    AUTHORED_REQUIRED(SceneObject, xAxis);

    QList<Ref<DynamicGraphBar>> bars;
};

} // namespace Vexlin
