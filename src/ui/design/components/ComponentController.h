/*
 * Pairs a stored configuration with a view, for buttons, sliders and toggle buttons. Presenters
 * call View to reach the component, while SetData only stores the configuration and changes
 * nothing in the view.
 */
#pragma once

#include "ui/design/components/ButtonComponentView.h"
#include "ui/design/components/ComponentData.h"
#include "ui/design/components/SliderComponentView.h"
#include "ui/design/components/ToggleButtonComponentView.h"

namespace Vexlin {

/// Holds a design component's configuration `CD`, and leads its presenter to the component's view.
template <class CD>
class ComponentController : public SaffelControllerBase, public ISaffelTokenController<CD> {
public:
    void SetData(const std::optional<CD>& configuration) override { data = configuration; }
    const std::optional<CD>& Data() const { return data; }

private:
    // Empty until SetData gives a value, and again after SetData with nullopt, so test it before
    // use.
    std::optional<CD> data;
};

// A class of its own, not a template instance, since Q_OBJECT needs moc, which does not support
// class templates.
class ButtonComponentController : public ComponentController<ButtonComponentData> {
    Q_OBJECT
    QML_ELEMENT

public:
    Ref<ButtonComponentView> View() const { return view; }

private:
    AUTHORED_REF(ButtonComponentView, view);
};

class SliderComponentController : public ComponentController<SliderComponentData> {
    Q_OBJECT
    QML_ELEMENT

public:
    Ref<SliderComponentView> View() const { return view; }

private:
    AUTHORED_REF(SliderComponentView, view);
};

class ToggleButtonComponentController : public ComponentController<ToggleButtonComponentData> {
    Q_OBJECT
    QML_ELEMENT

public:
    Ref<ToggleButtonComponentView> View() const { return view; }

private:
    AUTHORED_REF(ToggleButtonComponentView, view);
};

} // namespace Vexlin
