/*
 * Turns a count into a badge's text and visibility, and lets its callers replace a running request
 * with a newer one.
 */
#include "ui/widgets/badges/RoosterItem.h"

#include "engine/typography/TextItem.h"

namespace Vexlin {

Ref<SceneObject> RoosterItem::ObjectToHide() const {
    return hideOverride ? hideOverride.GetRef() : Object();
}

void RoosterItem::SetRoosterCount(int count) {
    ObjectToHide()->SetActive(count > 0);
    // With MAX_COUNT at 3, a count of 3 reads "3" and a count of 4 reads "3+".
    numberText.SetText(count <= MAX_COUNT ? QString::number(count) : QString("%1+").arg(MAX_COUNT));
}

void RoosterItem::ShowCount(std::optional<int> count, const CancellationToken& request) {
    if (!request.IsCancelled()) {
        SetRoosterCount(count.value_or(0));
    }
}

CancellationToken RoosterItem::Renew(std::optional<CancellationSource>& request) {
    if (request) {
        request->Cancel();
    }
    return request.emplace().Token();
}

} // namespace Vexlin
