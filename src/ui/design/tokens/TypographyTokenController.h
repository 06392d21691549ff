#pragma once

#include "engine/typography/TextItem.h"
#include "ui/design/tokens/TokenController.h"

namespace Vexlin {

/// Gives a token's font and range of sizes to a text.
class TypographyTokenController : public TokenController<TypographyRecord, TypographyTokenData> {
    Q_OBJECT
    QML_ELEMENT

protected:
    void ApplyTemplate(const TypographyRecord& record) override;

private:
    AUTHORED_REQUIRED(TextItem, text);
};

} // namespace Vexlin
