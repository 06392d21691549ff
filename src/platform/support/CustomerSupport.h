#pragma once

#include "engine/records/Value.h"

namespace Vexlin {

/// The customer-support service.
class CustomerSupport {
public:
    virtual ~CustomerSupport() = default;

    /// Readies the service for this app, with the facts that go with every conversation.
    virtual void Install(const QString& appId, const QString& domain, const ValueMap& configuration) = 0;
    virtual void Login(const ValueMap& userData) = 0;
    /// The device's push token, so that the support team's answers reach it.
    virtual void RegisterPushToken(const QString& token) = 0;
    /// A push message of the support team, with its data.
    virtual void HandlePushNotification(const ValueMap& data) = 0;
    /// `configuration` holds the facts that the support team sees beside the conversation.
    virtual void ShowConversation(const ValueMap& configuration) = 0;
};

} // namespace Vexlin
