/*
 * Drives one panel that holds several pages, with a tab for each. Whether the menu is open is read
 * from the panel itself, so no separate flag can drift from it.
 */
#include "ui/debug/DebugMenu.h"

#include "core/config/GameConfig.h"
#include "core/utility/DebugManager.h"
#include "engine/controls/Button.h"
#include "engine/input/Input.h"

namespace Vexlin {

bool DebugMenu::IsAvailable() {
    return DebugManager::IsDebugMenuVisible() || GameConfig::Env() != GameConfig::Environment::Prod;
}

void DebugMenu::Awake() {
    MonoBehaviourSingleton::Awake();
    for (int index = 0; index < tabs.size(); ++index) {
        // Captured by value, so each tab keeps its own number after the loop moves on.
        tabs[index]->Clicked.Add(this, [this, index] { ShowPage(index); });
    }
    closeButton->Clicked.Add(this, [this] { SetOpen(false); });
    SetOpen(false);
    ShowPage(0);
}

void DebugMenu::Update() {
    if (Input::KeyPressed(Qt::Key_F12) && IsAvailable()) {
        SetOpen(!IsOpen());
    }
}

bool DebugMenu::IsOpen() const {
    return panel->IsActive();
}

void DebugMenu::SetOpen(bool open) {
    panel->SetActive(open);
}

void DebugMenu::ShowPage(int index) {
    // An index without a page, as from a tab too many, leaves the current page on show.
    if (index < 0 || index >= pages.size()) {
        return;
    }
    SetCurrentPage(index);
    for (int page = 0; page < pages.size(); ++page) {
        pages[page]->SetActive(page == index);
    }
}

} // namespace Vexlin
