#pragma once

#include "core/events/IEvent.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class Button;
class TextItem;

/// The user asked to delete one of their notifications.
struct DeleteNotificationEvent : IEvent {
    explicit DeleteNotificationEvent(QString id) : notificationId(std::move(id)) {}
    QString notificationId;
};

/// How many of the user's notifications are unread.
struct UnreadNotificationCountEvent : IEvent {
    explicit UnreadNotificationCountEvent(int count) : unreadCount(count) {}
    int unreadCount = 0;
};

/// The user opened one of their notifications.
struct ViewNotificationEvent : IEvent {
    explicit ViewNotificationEvent(QString id) : notificationId(std::move(id)) {}
    QString notificationId;
};

/// One of the user's notifications in full, which the user may close or delete.
class NotificationDetailsPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto TemplateName = "NotificationDetailsPopupTemplate";

    /// The texts come formatted already.
    void Init(const QString& title, const QString& details, const QString& date, const QString& identifier);
    const QString& Id() const { return id; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Close();
    void Delete();

    AUTHORED_REQUIRED(TextItem, titleText);
    AUTHORED_REQUIRED(TextItem, datePublishedText);
    AUTHORED_REQUIRED(TextItem, detailsText);
    AUTHORED_REQUIRED(Button, closeButton);
    AUTHORED_REQUIRED(Button, deleteButton);
    QString id;
};

} // namespace Vexlin
