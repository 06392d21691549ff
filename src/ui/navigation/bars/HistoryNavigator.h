#pragma once

#include "engine/objects/Component.h"
#include "ui/navigation/UrlBuilder.h"

namespace Vexlin {

class ButtonPresenter;

/// Two buttons in one place: back while there is a screen to go back to, home otherwise. Both are inert while
/// a screen change runs, and home ignores presses that come too soon after the last.
class HistoryNavigator : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Ref<ButtonPresenter> BackButton() const;
    Ref<ButtonPresenter> HomeButton() const;

protected:
    void Awake() override;

private:
    void UpdateState();
    void OnBeginNavigating(const UrlBuilderPtr& url);
    void OnFinishedNavigating(const UrlBuilderPtr& url);
    void SetInteractable(bool interactable);
    void GoBack();
    Task<> GoHome();

    AUTHORED_REF(ButtonPresenter, backButton);
    AUTHORED_REF(ButtonPresenter, homeButton);

    /// Real time; 0 for no guard.
    double processingTime = 0;
};

} // namespace Vexlin
