#pragma once

#include "engine/controls/Button.h"
#include "engine/controls/Graphic.h"

namespace Vexlin {

/// Graphics that an ExtendedButton tints with colours of their own.
class TargetGraphicsBlock : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_LIST(Graphic, targetGraphics);
    AUTHORED(Vexlin::ColorBlock, colors);
};

/// A button that shows its state on any number of graphics.
class ExtendedButton : public Button {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The default colours for an index without a block.
    ColorBlock GetTargetColors(int index) const;
    void SetTargetColors(int index, const ColorBlock& block);

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    /// Tinted with the button's own colours.
    AUTHORED_LIST(Graphic, colorTintGraphicTargets);
    AUTHORED_LIST(TargetGraphicsBlock, targetGraphics);
    AUTHORED(bool, colorTintWithAnyTransition, false);
};

} // namespace Vexlin
