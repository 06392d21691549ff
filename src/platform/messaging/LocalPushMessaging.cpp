/*
 * Imitates a push service by polling an HTTP address. Both ways of asking for registration lead to
 * Register, which raises TokenReceived a frame later and starts the one polling loop. Each round
 * of the loop fetches an answer, turns its records into PushMessage values and raises
 * MessageReceived for them in the answer's order. Nothing is fetched before a registration is
 * asked for.
 */
#include "platform/messaging/LocalPushMessaging.h"

#include "engine/records/Json.h"
#include "engine/tasks/Tasks.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"

#include <QUrl>
#include <QUrlQuery>

namespace Vexlin {
namespace {

constexpr Seconds FetchTimeout = 15s;

struct NotificationRecord {
    RECORD(NotificationRecord);
    FIELD(QString, title);
    FIELD(QString, body);
};

struct MessageRecord {
    RECORD(MessageRecord);
    FIELD(std::optional<NotificationRecord>, notification);
    FIELD(StringMap<QString>, data);
    FIELD(bool, opened);
};

struct MessagesAnswer {
    RECORD(MessagesAnswer);
    FIELD(QList<MessageRecord>, messages);
};

PushMessage ToMessage(const MessageRecord& record) {
    PushMessage message{.Data = record.data, .NotificationOpened = record.opened};
    if (record.notification) {
        message.Notification = PushNotification{record.notification->title, record.notification->body};
    }
    return message;
}

} // namespace

QString ToString(PushDependencyStatus status) {
    switch (status) {
    case PushDependencyStatus::Available:
        return "Available";
    case PushDependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case PushDependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case PushDependencyStatus::UnavailableOther:
        break;
    }
    return "UnavailableOther";
}

// False does nothing here, so it does not stop a loop that already runs.
void LocalPushMessaging::SetTokenRegistrationOnInit(bool isEnabled) {
    if (isEnabled) {
        Register();
    }
}

Task<PushDependencyStatus> LocalPushMessaging::CheckAndFixDependenciesAsync() {
    return Task<PushDependencyStatus>::Completed(
        messagesUrl.isEmpty() ? PushDependencyStatus::UnavailableMissing : PushDependencyStatus::Available);
}

void LocalPushMessaging::RequestToken() {
    Register();
}

// Nullopt means that the answer was unreadable; a readable one without messages gives an empty
// list.
std::optional<QList<PushMessage>> LocalPushMessaging::ReadMessages(const QByteArray& answer) {
    const auto read = TryFromJson<MessagesAnswer>(answer);
    if (!read) {
        return std::nullopt;
    }
    QList<PushMessage> messages;
    for (const MessageRecord& record : read->messages) {
        messages.append(ToMessage(record));
    }
    return messages;
}

QString LocalPushMessaging::Token() const {
    return "desktop-" + Device::Id();
}

Task<> LocalPushMessaging::Register() {
    // Handed out on the next frame, as a real service answers later than it is asked.
    co_await NextFrame();
    TokenReceived.Raise(Token());
    // Each call hands the token out again, but exchange returns the flag's old value, so the first
    // call alone starts the loop. A second loop would double the requests.
    if (!std::exchange(isPolling, true)) {
        Poll();
    }
}

Task<> LocalPushMessaging::Poll() {
    while (true) {
        co_await FetchMessages();
        // The pause starts once the fetch has ended, so requests of this loop do not overlap:
        // after one that runs into the 15 s timeout, the next begins about 18 s after that one
        // began.
        co_await Delay(PollInterval);
    }
}

Task<> LocalPushMessaging::FetchMessages() {
    if (messagesUrl.isEmpty()) {
        co_return;
    }
    QUrl url(messagesUrl);
    // Replaces the whole query, so a parameter already in the address is dropped: "?a=1" becomes
    // "?token=desktop-" and the device's id.
    url.setQuery(QUrlQuery{{"token", Token()}});
    const HttpResponse response = co_await HttpClient::Get(url.toString(), {}, FetchTimeout);
    const auto messages = response.IsSuccess() ? ReadMessages(response.Body) : std::nullopt;
    for (const PushMessage& message : messages.value_or(QList<PushMessage>())) {
        MessageReceived.Raise(message);
    }
}

} // namespace Vexlin
