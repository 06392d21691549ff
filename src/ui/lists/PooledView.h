#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectTemplate.h"
#include "ui/lists/ListLoadingOverlay.h"

namespace Vexlin::Lists {

/// A short list without scrolling: item views made from a template into a container, switched on and off by
/// position. A smaller count only switches views off; a larger one reuses them from the front before making
/// new ones at the end. Views are never destroyed by the pool.
class PooledViewCore : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void Show(int viewCount);
    virtual void Hide();

protected:
    virtual void ViewCreated(const Ref<QObject>& view) = 0;
    virtual void ViewHidden(const Ref<QObject>& view) = 0;
    /// The template's object, as the view type the typed layer names.
    virtual Ref<QObject> ViewOf(const Ref<QObject>& instance) const = 0;

    /// The number of views in use.
    int ViewCount() const;
    /// The view at a position while it is in use, else none.
    Ref<QObject> GetPooledView(int index) const;

private:
    void ResizePool(int size);
    Ref<QObject> CreateView();

    AUTHORED_EXPECTED(SceneObject, viewContainer);
    AUTHORED_EXPECTED_TEMPLATE(viewTemplate);
    AUTHORED_EXPECTED(SceneObject, noItemsMark);

    /// In pool order, with whether each view is in use.
    QList<std::pair<Ref<QObject>, bool>> viewPool;
};

/// The pool with a loading overlay over its content while its items are fetched.
class LoadablePooledViewCore : public PooledViewCore {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Show(int viewCount) override;
    void Hide() override;
    /// The pool emptied under a loading overlay.
    void ShowLoading();

private:
    void SetLoadingVisible(bool visible);

    AUTHORED_EXPECTED(SceneObject, content);
    ListLoadingOverlay loadingScreen;
};

/// Names the view type of a pool: the template's object as a `TView`.
template <class TView, class TCore>
class PooledViewOf : public TCore {
protected:
    virtual void OnViewCreate(const Ref<TView>& view) = 0;
    virtual void OnViewHide(const Ref<TView>& view) = 0;

    Ref<TView> GetView(int index) const { return this->GetPooledView(index).template As<TView>(); }

private:
    void ViewCreated(const Ref<QObject>& view) final { OnViewCreate(view.As<TView>()); }
    void ViewHidden(const Ref<QObject>& view) final { OnViewHide(view.As<TView>()); }
    Ref<QObject> ViewOf(const Ref<QObject>& instance) const final { return Resolve<TView>(instance.Get()); }
};

template <class TView>
using PooledView = PooledViewOf<TView, PooledViewCore>;
template <class TView>
using LoadablePooledView = PooledViewOf<TView, LoadablePooledViewCore>;

} // namespace Vexlin::Lists
