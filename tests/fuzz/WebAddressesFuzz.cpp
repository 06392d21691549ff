// The addresses that requests are sent to, from the back end's answers and the app's settings. Wherever the
// HTTP client reads one from its text alone, it must read the same host, and the same validity, as the
// request that Qt makes of it: trust, routing and the deployment's count are decided by the one, the transfer
// by the other.

#include "platform/http/WebAddress.h"
#include "tests/fuzz/FuzzInput.h"

#include <QUrl>

using namespace Vexlin;
using namespace Vexlin::Fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString address = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QUrl url(address);
    const WebAddress asQt{.IsWeb = url.isValid() && !url.host().isEmpty() &&
                                   (url.scheme() == "https" || url.scheme() == "http"),
                          .Host = url.host()};
    if (const std::optional<WebAddress> read = WebAddress::OfPlain(address); read && *read != asQt) {
        Fail("An address read from its text differs from Qt's reading of it.",
             (address + "\n=> " + read->Host + " against " + asQt.Host).toUtf8());
    }
    if (WebAddress::Of(address) != asQt) {
        Fail("An address was read otherwise than Qt reads it.", address.toUtf8());
    }
    return 0;
}
