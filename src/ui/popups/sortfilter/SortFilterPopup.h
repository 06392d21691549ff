#pragma once

#include "ui/popups/PopupCallback.h"
#include "ui/popups/sortfilter/SortFilterPopupViewBase.h"

namespace Vexlin {

class Button;

/// The sort-and-filter popup: the view's blocks, a block of custom options, and Cancel and Accept. Accepting
/// hands the working copy back with whether it makes the same choice as on opening; either answer closes it.
class SortFilterPopup : public SortFilterPopupViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using AcceptCallback = OwnedCallback<const SortFilter::SortFilterDataPtr&, bool>;
    using CustomOptionCallback = OwnedCallback<int, bool>;

    /// Called once, before the popup shows. Without data the popup stays empty and only closes.
    void Initialize(const SortFilter::SortFilterDataPtr& data, AcceptCallback acceptCallback,
                    PopupCallback cancelCallback, CustomOptionCallback customOptionSelectedCallback);
    void Refresh(const SortFilter::SortFilterDataPtr& data) override;

    void OnAccept();
    void OnCancel();
    void Close();

protected:
    void Awake() override;

private:
    void RefreshCustomOptions();
    /// Says so when the list offers nothing to choose.
    void RefreshEmptyNotice();
    void OnCustomOptionSwitched(int index, bool active);

    AUTHORED_REF(ToggleBlock, customBlock);
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REQUIRED(Button, acceptButton);
    /// Cancels, where the popup has one.
    AUTHORED_REF(Button, exitButton);
    AUTHORED_REQUIRED(SceneObject, emptyNotice);

    AcceptCallback acceptedEvent;
    PopupCallback cancelEvent;
    CustomOptionCallback customOptionSelectedEvent;
    bool closed = false;
};

} // namespace Vexlin
