#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {
class AutoScrollCell;
class AutoScrollView;
class LoadingScreenController;
class PullRefreshPanel;
} // namespace Vexlin

namespace Vexlin::Mail {

/// The inbox's list: one row for all unopened packs when there are any, then the mails in server order.
class MailView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void UpdateView(int itemCount);
    Ref<PullRefreshPanel> GetPullRefreshPanel() const;

protected:
    void Awake() override;

private:
    void OnCellAdded(const Ref<AutoScrollCell>& cell, int index);

    AUTHORED_REQUIRED(AutoScrollView, scrollView);
    AUTHORED_REQUIRED(SceneObject, noMessageText);
    AUTHORED_REF(PullRefreshPanel, pullRefreshPanel);
};

/// The inbox tab: fetches the mailbox when it opens and on every pull, and lays the list out again after a
/// delete or a claim.
class MailController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Task<> GetMailFromServer();
    void GetMailFromCache();
    Task<> OnDelete(Task<int> deleting);

protected:
    void Awake() override;

private:
    void ShowLoading(bool shown);

    AUTHORED_REQUIRED(MailView, view);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
};

} // namespace Vexlin::Mail
