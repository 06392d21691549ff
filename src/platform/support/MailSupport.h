#pragma once

#include "platform/support/CustomerSupport.h"

namespace Vexlin {

/// Customer support on the desktop: a draft in the user's mail program, which they may read before sending.
class MailSupport : public CustomerSupport {
public:
    MailSupport(QString supportAddress, QString mailSubject);

    void Install(const QString& appId, const QString& domain, const ValueMap& configuration) override;
    void Login(const ValueMap& userData) override;
    /// Answers come by mail, so the token is not needed.
    void RegisterPushToken(const QString& token) override {}
    /// Answers come by mail; a message of the team has nothing to open here.
    void HandlePushNotification(const ValueMap& data) override {}
    void ShowConversation(const ValueMap& configuration) override;

private:
    QString address;
    QString subject;
    ValueMap user;
    /// The facts that every mail carries.
    ValueMap installed;
};

} // namespace Vexlin
