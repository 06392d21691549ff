/*
 * Looks a term up and sets the text when the level crosses 0, not at every step of a transition.
 */
#pragma once

#include "core/localization/I2Loc.h"
#include "engine/typography/TextItem.h"
#include "ui/enhanceables/Enhanceable.h"

#include <optional>

namespace Vexlin {

/// Shows one term at level 0 and another above it.
class TextEnhanceable : public Enhanceable {
    Q_OBJECT
    QML_ELEMENT

protected:
    void RefreshLevel() override {
        const bool max = Level() > 0;
        if (std::exchange(displayingMax, max) != max) {
            text->SetText(I2Loc::Get(max ? maxTerm : minTerm));
        }
    }

private:
    AUTHORED_REF(TextItem, text);
    AUTHORED(QString, minTerm);
    AUTHORED(QString, maxTerm);
    // Empty until the first refresh, so that one writes the text on whichever side of 0 the level
    // is.
    std::optional<bool> displayingMax;
};

} // namespace Vexlin
