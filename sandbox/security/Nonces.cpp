#include "sandbox/security/Nonces.h"

#include "sandbox/frame/ApiError.h"
#include "sandbox/security/Signature.h"

namespace Vexlin::Sandbox {
namespace {

// Far more than the app sends within the window; beyond it the oldest go first.
constexpr std::size_t MaxKept = 200'000;

} // namespace

void SeenNonces::Admit(const QString& nonce, qint64 timeStamp, const QDateTime& sandboxTime) {
    if (nonce.isEmpty()) {
        throw ApiError::Forbidden("The request has no nonce");
    }
    Forget(sandboxTime);
    if (seen.contains(nonce)) {
        throw ApiError::Forbidden("This request has been received before");
    }
    seen.insert(nonce);
    byArrival.emplace_back(timeStamp, nonce);
}

void SeenNonces::Forget(const QDateTime& sandboxTime) {
    while (!byArrival.empty() &&
           (byArrival.size() >= MaxKept || !IsSignedRecently(byArrival.front().first, sandboxTime))) {
        seen.remove(byArrival.front().second);
        byArrival.pop_front();
    }
}

} // namespace Vexlin::Sandbox
