#pragma once

#include "engine/objects/Component.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/design/tokens/TokenData.h"

namespace Vexlin::Testing {

/// The toolkit's fixture, with an edition's design tables.
class DesignTest : public ToolkitTest {
protected:
    DesignTest() { UseSettings(""); }
};

/// Stands for a controller whose tokens are authored.
class TokenHolder : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    IconTokenData Icon() const { return icon; }
    ColorTokenData Tint() const { return tint; }

private:
    AUTHORED(Vexlin::IconTokenData, icon);
    AUTHORED(Vexlin::ColorTokenData, tint);
};

} // namespace Vexlin::Testing
