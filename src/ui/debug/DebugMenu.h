#pragma once

#include "core/startup/MonoBehaviourSingleton.h"

namespace Vexlin {

class Button;

/// The developers' menu over every screen. F12 opens and closes it where the build shows it (outside
/// production, or wherever the preference says so); a tab shows one page at a time.
class DebugMenu : public MonoBehaviourSingleton<DebugMenu> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether this build may show the menu at all.
    static bool IsAvailable();

    bool IsOpen() const;
    void SetOpen(bool open);
    void ShowPage(int index);

protected:
    void Awake() override;
    void Update() override;

private:
    AUTHORED_REQUIRED(SceneObject, panel);
    AUTHORED_REQUIRED(Button, closeButton);
    /// The pages, and the tabs that show them, in the same order.
    AUTHORED_LIST(SceneObject, pages);
    AUTHORED_LIST(Button, tabs);

    /// The page on show, which the tabs bind to.
    OBSERVABLE(int, currentPage, CurrentPage, 0);
};

} // namespace Vexlin
