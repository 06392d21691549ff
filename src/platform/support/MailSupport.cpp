/*
 * Gathers facts from `Install` and `Login` and puts them into a mail draft when a conversation is
 * asked for, the user's first and below two empty lines that leave room for the message.
 */
#include "platform/support/MailSupport.h"

#include "platform/device/EmailUtility.h"

namespace Vexlin {
namespace {

/// Switches and lists configure a support screen; only texts and numbers tell a reader something.
QString FactLines(const ValueMap& entries) {
    QString lines;
    for (const auto& [name, value] : entries) {
        if (value.IsText() || value.IsNumber()) {
            // A text "Ann" under "name" gives the line "name: Ann".
            lines += name + ": " + value.ToString() + "\n";
        }
    }
    return lines;
}

} // namespace

MailSupport::MailSupport(QString supportAddress, QString mailSubject)
    : address(std::move(supportAddress)), subject(std::move(mailSubject)) {}

void MailSupport::Install(const QString& appId, const QString& domain, const ValueMap& configuration) {
    installed = configuration;
}

void MailSupport::Login(const ValueMap& userData) {
    user = userData;
}

void MailSupport::ShowConversation(const ValueMap& configuration) {
    // The facts of this conversation go into a copy, so they do not linger in the next one.
    ValueMap facts = installed;
    for (const auto& [name, value] : configuration) {
        facts.Set(name, value);
    }
    EmailUtility::SendEmail(address, subject, "\n\n" + FactLines(user) + FactLines(facts));
}

} // namespace Vexlin
