/*
 * Supplies the defaults of a tab asset, which generates no tabs and answers a frame later, and the
 * translated title of a single tab.
 */
#include "ui/navigation/tabs/TabDefinitions.h"

#include "core/localization/I2Loc.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin {

Task<TabBaseScriptableObject::Data> TabBaseScriptableObject::GetData() {
    co_await NextFrame();
    co_return Data{};
}

QString TabSO::DataObject::GetTitle() const {
    return I2Loc::Get(titleTerm);
}

const TabBaseDataObject* TabSO::GetDetails() const {
    // Copied at each call, so the shared details object follows a changed term.
    tabDataObject.titleTerm = titleTerm;
    return &tabDataObject;
}

} // namespace Vexlin
