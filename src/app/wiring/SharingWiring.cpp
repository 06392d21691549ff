#include "app/wiring/Wiring.h"
#include "platform/sharing/ShareSheet.h"
#include "ui/navigation/NavigationPorts.h"

namespace Vexlin {
namespace {

const Wiring sharing([] {
    // Text from the app, such as the address of a page of the web view, goes to the device's share sheet.
    NavigationPorts::ShareText = [](const QString& text) {
        ShareRequest request;
        request.text = text;
        ShareSheet::System().Open(std::move(request));
    };
});

} // namespace
} // namespace Vexlin
