#pragma once

#include "core/utility/Check.h"
#include "ui/design/components/ComponentController.h"
#include "ui/design/components/InteractableSaffelAsset.h"

namespace Vexlin {

/// The side of a design control that faces screens. Its states go to the view `TView`, and its texts through
/// the controller `TController`. An operation whose piece is missing does nothing.
template <class TController, class TView>
class InteractableSaffelAssetPresenter : public InteractableSaffelAsset {
public:
    /// An empty text hides its slot.
    void SetText(int index, const StringAndParams& text) {
        if (const auto component = ComponentView()) {
            component->SetText(index, text);
        }
    }

    /// Slots beyond the list are cleared.
    void SetTexts(const QList<StringAndParams>& texts) {
        if (const auto component = ComponentView()) {
            component->SetTexts(texts);
        }
    }

    Ref<TController> Controller() {
        if (!controller) {
            GatherReferences();
        }
        return controller;
    }

    Ref<TView> View() const { return view; }

protected:
    /// Subscribes to the view's events.
    virtual void Listen(TView& source) = 0;

    void Awake() override {
        InteractableSaffelAsset::Awake();
        if (Check(this, view, "view")) {
            Listen(*view);
        }
    }

    void GatherReferences() override {
        Gather(controller);
        Gather(view);
        OnSetHighlighted(IsHighlighted());
        OnSetInteractable(IsInteractable());
    }

    void OnSetInteractable(bool value) override {
        if (view) {
            view->SetInteractable(value);
        }
    }

    void OnSetHighlighted(bool value) override {
        if (view) {
            view->SetHighlighted(value);
        }
    }

    /// Raises this presenter's three events when the view raises its own.
    void RelayPointerEvents(TView& source) {
        source.OnPressed.Add(this, [this] { OnHandlePressed(); });
        source.OnClick.Add(this, [this] { OnHandleClick(); });
        source.OnDisabledClick.Add(this, [this] { OnHandleDisabledClick(); });
    }

    auto ComponentView() {
        const Ref<TController> found = Controller();
        return found ? found->View() : nullptr;
    }

    /// Screens set up controls that have not woken yet, so the pieces are looked for as soon as they are
    /// built.
    void componentComplete() override {
        GatherReferences();
        InteractableSaffelAsset::componentComplete();
    }

private:
    AuthoredRef<TController> controller{"controller"};
    AuthoredRef<TView> view{"view"};
};

} // namespace Vexlin
