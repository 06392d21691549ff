#pragma once

#include "engine/objects/Component.h"
#include "features/ftue/business/FTUEManager.h"

namespace Vexlin {
class ButtonPresenter;
class SnapScrollCell;
class SnapScrollView;
} // namespace Vexlin

namespace Vexlin::FTUE {

class FTUESceneController;
class PageView;

/// The first-time pages: a swipeable introduction that ends on the choice between signing in, signing up
/// and playing as a guest.
class FTUEViewStateController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const QList<Page>& pages);
    void HandleSigninPressed();
    void HandleSignUpPressed();
    Task<> HandleGuestPressed();
    void HandleSkipPressed();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleCellAdded(const Ref<SnapScrollCell>& cell, int index);
    void HandleCellSelected(int index);
    bool QuitOnBack();

    AUTHORED_REQUIRED(SnapScrollView, scrollView);
    AUTHORED_REQUIRED(ButtonPresenter, skipButton);
    AUTHORED_REF(FTUESceneController, sceneController);

    QList<Page> pageList;
    int currentPage = -1;
};

} // namespace Vexlin::FTUE
