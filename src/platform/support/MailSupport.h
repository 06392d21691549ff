#pragma once

#include "platform/support/CustomerSupport.h"

namespace Vexlin {

/// Customer support on the desktop: a draft in the user's mail program, which they may read before sending.
class MailSupport : public CustomerSupport {
public:
    MailSupport(QString supportAddress, QString mailSubject);

    void Login(const ValueMap& userData) override;
    void ShowConversation(const ValueMap& configuration) override;

private:
    QString address;
    QString subject;
    ValueMap user;
};

} // namespace Vexlin
