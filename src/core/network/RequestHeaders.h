#pragma once

#include "core/network/Server.h"
#include "platform/http/HttpRequest.h"

#include <QStringList>

namespace Vexlin::NetworkUtility {

inline constexpr auto AuthHeader = "X-NORKA-AUTH";

/// A family's headers for one transfer, with a new nonce and the time and session token of this moment.
HttpHeaders CreateHeaders(Server server);

/// Replaces the headers that the request has already, and keeps its others.
void ApplyHeaders(HttpRequest& request, const HttpHeaders& headers);

/// The Base64 HMAC-SHA256 of the joined inputs, under the deployment's signing key.
QString GenerateSignature(const QStringList& inputs);

} // namespace Vexlin::NetworkUtility
