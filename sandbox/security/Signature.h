#pragma once

#include "sandbox/frame/Http.h"

#include <QDateTime>

namespace Vexlin::Sandbox {

/// Refuses a request of the main family unless it is signed with the key and recent. Returns its time stamp.
qint64 VerifySignature(const HttpRequest& request, const QByteArray& key, const QDateTime& sandboxTime);

/// Whether a signed request of this time stamp is still accepted.
bool IsSignedRecently(qint64 timeStamp, const QDateTime& sandboxTime);

} // namespace Vexlin::Sandbox
