#pragma once

#include "sandbox/frame/Http.h"

#include <QDateTime>

namespace Vexlin::Sandbox {

/// Refuses a request of the main family unless it is signed with the key and recent.
void VerifySignature(const HttpRequest& request, const QByteArray& key, const QDateTime& sandboxTime);

} // namespace Vexlin::Sandbox
