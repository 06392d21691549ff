#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace Vexlin {
class ButtonPresenter;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Store {

/// The desktop billing service's own sheet, drawn above the app and its loading overlay as a device's
/// payment sheet is. It says plainly that nothing is charged.
class PaymentSheet : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto SceneName = "PaymentSheet";

    using Component::Component;

    /// Loads the sheet's scene the first time. Exactly one of the two callbacks runs.
    static Task<> Open(QString price, OwnedCallback<> onPay, OwnedCallback<> onCancel);

protected:
    void Awake() override;

private:
    void Show(const QString& price, OwnedCallback<> onPay, OwnedCallback<> onCancel);
    void Close(bool paid);

    AUTHORED_REQUIRED(TextItem, message);
    AUTHORED_REQUIRED(ButtonPresenter, payButton);
    AUTHORED_REQUIRED(ButtonPresenter, cancelButton);

    OwnedCallback<> pay;
    OwnedCallback<> cancel;
};

} // namespace Vexlin::Store
