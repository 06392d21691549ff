#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectTemplate.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "features/privacy/business/IPrivacyProvider.h"

namespace Vexlin {
class Button;
class ComplexButton;
class ComplexToggle;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Privacy {

/// The switches of one consent group: the group's own, and one for each of its sub-groups. A group carries
/// its sub-groups along, and the last sub-group switched on switches the group on.
class PrivacyGroupToggle : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(IPrivacyProvider* privacyProvider, const IPrivacyProvider::PrivacyGroupPtr& group);

    Ref<ComplexToggle> MainToggle() const { return mainToggle.second; }
    QList<Ref<ComplexToggle>> SubToggles() const;

private:
    Ref<ComplexToggle> GenerateToggle(const Ref<SceneObject>& container,
                                      const IPrivacyProvider::PrivacyGroup& group);
    void OnMainToggle(bool isOn);
    void OnSubToggle(const IPrivacyProvider::PrivacyGroupPtr& subGroup, bool isOn);

    AUTHORED_TEMPLATE(toggleTemplate);
    AUTHORED_REF(SceneObject, mainToggleAttach);
    AUTHORED_REF(SceneObject, subToggleAttach);

    Ref<IPrivacyProvider> provider;
    std::pair<IPrivacyProvider::PrivacyGroupPtr, Ref<ComplexToggle>> mainToggle;
    QList<std::pair<IPrivacyProvider::PrivacyGroupPtr, Ref<ComplexToggle>>> subToggles;
};

/// The consent popup: the provider's texts, allow all, reject all and confirm, and a block of switches for
/// each consent group. It only hands the user's choices to the provider.
class PrivacyPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(IPrivacyProvider* privacyProvider, bool backButtonEnabled);
    /// Completes with true when the popup closes, whichever way.
    Task<bool> WaitForSelection() const { return waitForSelectionTask.GetTask(); }
    bool BackButtonTriggered();
    void Close();

    QList<Ref<PrivacyGroupToggle>> Groups() const { return groups; }

protected:
    void Awake() override;

private:
    void OnAcceptAll();
    void OnRejectAll();
    void OnConfirmChoices();

    AUTHORED_REF(Button, exitButton);
    AUTHORED_REF(SceneObject, exitButtonRoot);
    AUTHORED_REF(TextItem, headerText);
    AUTHORED_REF(TextItem, bodyText);
    AUTHORED_REF(ComplexButton, acceptAllButton);
    AUTHORED_REF(ComplexButton, rejectAllButton);
    AUTHORED_REF(TextItem, groupText);
    AUTHORED_TEMPLATE(groupTemplate);
    AUTHORED_REQUIRED(SceneObject, groupRoot);
    AUTHORED_REF(ComplexButton, confirmChoicesButton);

    Ref<IPrivacyProvider> provider;
    TaskCompletionSource<bool> waitForSelectionTask;
    QList<Ref<PrivacyGroupToggle>> groups;
};

} // namespace Vexlin::Privacy
