/*
 * Shows the icons that a page names and hides the rest, finding each by its object name through an
 * index built once.
 */
#include "features/ftue/presentation/IconsController.h"

namespace Vexlin::FTUE {

void IconsController::Initialize() {
    // EnableIcons may run before Start, so both call this and the first call does the work.
    if (std::exchange(initialized, true)) {
        return;
    }
    int index = 0;
    for (const Ref<SceneObject>& icon : icons) {
        indexByName.insert(icon->Name(), index++);
    }
}

void IconsController::EnableIcons(const QStringList& iconNames) {
    Initialize();
    // Clears what an earlier call showed, since the loop below only switches icons on.
    DisableAllIcons();
    divider->SetActive(!iconNames.isEmpty());
    for (const QString& name : iconNames) {
        if (indexByName.contains(name)) {
            icons.Items()[indexByName.value(name)]->SetActive(true);
        }
    }
}

void IconsController::DisableAllIcons() {
    for (const Ref<SceneObject>& icon : icons) {
        icon->SetActive(false);
    }
}

} // namespace Vexlin::FTUE
