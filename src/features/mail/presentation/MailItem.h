#pragma once

#include "engine/objects/Component.h"
#include "features/mail/presentation/MailInstanceModel.h"

#include <QUrl>

#include <optional>

namespace Vexlin {
class ButtonPresenter;
class RawImage;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Mail {

/// One row of the inbox: a mail, opened in a popup to claim or delete it, or the entry that opens all
/// unopened packs at once.
class MailItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int READ_MAIL_INDEX = 0;
    static constexpr int UNREAD_MAIL_INDEX = 1;
    static constexpr auto OPENED_STATUS = "opened";

    using Component::Component;

    void SetMailData(std::shared_ptr<MailInstanceModel> mail);
    void SetMailDataForLimboPack();
    void OnButtonPress();
    void OnViewButtonPressed();
    void DeleteItem();
    Task<> ClaimItem();
    Task<> OnLimboButtonPressAsync();

protected:
    void Awake() override;

private:
    void SetIcon(int index);

    AUTHORED_REF(ButtonPresenter, button);
    AUTHORED_REF(TextItem, dateText);
    /// The read mail's icon, then the unread one's.
    AUTHORED(QList<QUrl>, icons);
    AUTHORED_REQUIRED(RawImage, image);
    AUTHORED_REF(TextItem, messageText);
    AUTHORED_REF(TextItem, titleText);

    QString instanceId;
    QString status;
    bool isLimboPack = false;
    std::shared_ptr<MailInstanceModel> mailModel;
    QString sentTime;
};

} // namespace Vexlin::Mail
