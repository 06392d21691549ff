/*
 * Shows each card's name as a text property on its row, so that a caller can read back what the
 * list displays. Rows begin on a placeholder and take the name once data for their index arrives.
 */
#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "ui/lists/CellsHandler.h"

namespace Vexlin::Testing {

/// A list of cards whose rows write the card's name, or "…" while it is on its way.
class BinderProbeList : public Lists::ScrollViewBase<AutoScrollCell, Collectibles::CollectibleModelPtr> {
    Q_OBJECT
    QML_ELEMENT

public:
    QStringList Names() const {
        QStringList names;
        for (const Ref<AutoScrollCell>& cell : GetScrollView()->Cells()) {
            // Inactive cells are skipped, so text left on one never counts as a shown name.
            if (cell->IsActive()) {
                names.append(cell->Item()->property("text").toString());
            }
        }
        return names;
    }

protected:
    void OnViewAdded(const Ref<AutoScrollCell>& view, int index) override {
        CancelUpdateDataTokenFor(index);
        view->Item()->setProperty("text", QString("…"));
    }

    void OnViewRemoved(const Ref<AutoScrollCell>& /*view*/, int index) override {
        CancelUpdateDataTokenFor(index);
    }

    void OnViewDataUpdated(const Ref<AutoScrollCell>& view, int /*index*/,
                           const Collectibles::CollectibleModelPtr& card) override {
        // A null card puts the placeholder back.
        view->Item()->setProperty("text", card ? card->FullName() : QString("…"));
    }
};

} // namespace Vexlin::Testing
