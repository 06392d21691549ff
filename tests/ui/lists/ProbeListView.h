#pragma once

#include "tests/ui/lists/FakePageSource.h"
#include "ui/lists/CellsHandler.h"

namespace Vexlin::Testing {

/// A list over an auto-layout view whose cells are their own item views; it notes what each one was shown.
class ProbeListView : public ScrollViewBase<AutoScrollCell, Model> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// (index, text) of every delivery to a view.
    QList<std::pair<int, QString>> shown;
    QList<int> bound;

protected:
    void OnViewAdded(const Ref<AutoScrollCell>& /*view*/, int index) override {
        CancelUpdateDataTokenFor(index);
        bound.append(index);
    }

    void OnViewRemoved(const Ref<AutoScrollCell>& /*view*/, int index) override {
        CancelUpdateDataTokenFor(index);
    }

    void OnViewDataUpdated(const Ref<AutoScrollCell>& view, int index, const Model& data) override {
        shown.append({index, Text(data)});
        view->Item()->setProperty("text", Text(data));
    }
};

} // namespace Vexlin::Testing

#include "ui/lists/PooledView.h"

namespace Vexlin::Testing {

/// A pool of plain items that notes what it was told.
class ProbePool : public Lists::PooledView<SceneObject> {
    Q_OBJECT
    QML_ELEMENT

public:
    using PooledViewOf::GetView;
    using PooledViewOf::ViewCount;

    int created = 0;
    QList<Ref<SceneObject>> hidden;

protected:
    void OnViewCreate(const Ref<SceneObject>& /*view*/) override { ++created; }

    void OnViewHide(const Ref<SceneObject>& view) override {
        hidden.append(view);
        view->SetActive(false);
    }
};

} // namespace Vexlin::Testing
