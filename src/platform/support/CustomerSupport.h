#pragma once

#include "engine/records/Value.h"

namespace Vexlin {

/// The customer-support service.
class CustomerSupport {
public:
    virtual ~CustomerSupport() = default;

    virtual void Login(const ValueMap& userData) = 0;
    /// `configuration` holds the facts that the support team sees beside the conversation.
    virtual void ShowConversation(const ValueMap& configuration) = 0;
};

} // namespace Vexlin
