#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class TextItem;

/// Fills a label with the copyright line of the current year.
class CopyrightComponent : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;

private:
    AUTHORED_REQUIRED(TextItem, copyrightText);
};

} // namespace Vexlin
