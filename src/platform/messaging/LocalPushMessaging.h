#pragma once

#include "engine/events/Lifetime.h"
#include "platform/messaging/PushMessaging.h"

namespace Vexlin {

/// The push service on the desktop. The device's token is made from its id, and the messages sent to it are
/// fetched from the deployment's own address every few seconds once the token has been handed out.
class LocalPushMessaging : public PushMessaging, public LifetimeOwner {
public:
    static constexpr Seconds PollInterval{3};

    explicit LocalPushMessaging(QString messagesAddress) : messagesUrl(std::move(messagesAddress)) {}

    void SetTokenRegistrationOnInit(bool isEnabled) override;
    Task<PushDependencyStatus> CheckAndFixDependenciesAsync() override;
    void RequestToken() override;

    QString Token() const;

    /// The messages of one answer of the deployment's address; none when the answer cannot be read.
    static std::optional<QList<PushMessage>> ReadMessages(const QByteArray& answer);

private:
    Task<> Register();
    Task<> Poll();
    Task<> FetchMessages();

    QString messagesUrl;
    bool isPolling = false;
};

} // namespace Vexlin
