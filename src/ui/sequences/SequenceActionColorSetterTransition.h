#pragma once

#include "engine/text/Color.h"
#include "ui/fields/ColorSetterFields.h"
#include "ui/sequences/SequenceActionTransition.h"

namespace Vexlin {

/// Blends the parts of colour setters from the colours they had at `Init` towards one colour.
class SequenceActionColorSetterTransition : public SequenceActionTransition {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceActionTransition::SequenceActionTransition;

    /// Takes a snapshot of the setters' colours now, to blend from when the step runs.
    void Init(Color color, const QList<Ref<Fields::ColorPropertyFieldSetter>>& setters);

protected:
    void UpdateProgress(float pctComplete) override;

private:
    QList<Ref<Fields::ColorPropertyFieldSetter>> colorSetters;
    /// Held to whole bytes, as a colour of the model is.
    Color targetValue;
    QList<Fields::ColorPropertyFieldSetter::ColorStore> startValues;
};

} // namespace Vexlin
