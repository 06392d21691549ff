/*
 * Shows one notification's texts and keeps its id for the delete request.
 */
#include "ui/popups/info/NotificationDetailsPopup.h"

#include "core/events/GlobalEventDispatcher.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {

void NotificationDetailsPopup::Init(const QString& title, const QString& details, const QString& date,
                                    const QString& identifier) {
    titleText->SetText(title);
    detailsText->SetText(details);
    datePublishedText->SetText(date);
    id = identifier;
}

// Handlers are added here and removed in OnDisable, so hiding and showing the popup again does not
// stack them.
void NotificationDetailsPopup::OnEnable() {
    closeButton->Clicked.Add(this, &NotificationDetailsPopup::Close);
    deleteButton->Clicked.Add(this, &NotificationDetailsPopup::Delete);
}

void NotificationDetailsPopup::OnDisable() {
    closeButton->Clicked.Remove(this, &NotificationDetailsPopup::Close);
    deleteButton->Clicked.Remove(this, &NotificationDetailsPopup::Delete);
}

void NotificationDetailsPopup::Close() {
    Destroy(Object());
}

void NotificationDetailsPopup::Delete() {
    // The popup only announces the request; removing the notification is left to the event's
    // listeners. The id goes out before the popup closes.
    GlobalEventDispatcher::Dispatcher().Dispatch(DeleteNotificationEvent(id));
    Close();
}

} // namespace Vexlin
