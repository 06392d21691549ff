#pragma once

#include "ui/sequences/SequenceActionTransition.h"

namespace Vexlin {

class TextItem;

/// Counts a number up from 0 to its target.
class SequenceActionIncrementCountTransition : public SequenceActionTransition {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceActionTransition::SequenceActionTransition;

    /// Shows 0 at once.
    void Init(float target);

protected:
    void UpdateProgress(float pctComplete) override;

private:
    AUTHORED_REF(TextItem, textField);
    AUTHORED(int, decimalCount, 0);
    /// Tells those who mirror the text.
    AUTHORED(bool, setTextWithEvent, false);

    float targetValue = 0;
};

} // namespace Vexlin
