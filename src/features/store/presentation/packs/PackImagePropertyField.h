#pragma once

#include "ui/fields/PropertyField.h"

namespace Vexlin::Store {

class Pack;

/// Shows a pack's picture through a pack view. Its value is an address, or a pair of an address and the
/// pack's area of a larger picture (x, y, width and height, 0 to 1), as a pack with only opening artwork
/// gives it.
class PackImagePropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    /// Hides the picture.
    void Cleanup() override;

private:
    AUTHORED_REF(Pack, pack);
};

} // namespace Vexlin::Store
