// Deep links as they come from outside: the addresses that the app is launched or activated with, and the
// "host:arg:arg" links inside them and in server records.

#include "tests/fuzz/FuzzInput.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/navigation/deeplinks/DeeplinkDTO.h"

using namespace Vexlin;
using namespace Vexlin::Fuzzing;

namespace {

/// The arguments that say something: a link is trimmed, so blanks at its end never survive a round.
QStringList Meaningful(const QStringList& list) {
    QStringList kept;
    for (const QString& item : list) {
        if (!item.trimmed().isEmpty()) {
            kept.append(item.trimmed());
        }
    }
    return kept;
}

/// A link taken apart and put together again says the same, less its empty arguments and the blanks that
/// trimming takes from its ends.
void CheckGrammar(const QString& link) {
    const ParsedDeepLink parsed = DeepLinkManager::ParseDeepLink(link);
    if (parsed.host.isEmpty()) {
        return;
    }
    const QString rebuilt = DeepLinkManager::GenerateDeepLinkWithArguments(parsed.host, parsed.args);
    const ParsedDeepLink again = DeepLinkManager::ParseDeepLink(rebuilt);
    if (again.host.trimmed() != parsed.host.trimmed() || Meaningful(again.args) != Meaningful(parsed.args)) {
        Fail("A deep link changed when it was put together again.", (link + " -> " + rebuilt).toUtf8());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString url = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<ExtractedDeepLink> found = DeepLinkManager::ExtractDeepLink(url)) {
        if (found->deepLink.isEmpty()) {
            Fail("An address gave an empty deep link.", url.toUtf8());
        }
        CheckGrammar(found->deepLink);
    }
    CheckGrammar(url);
    DeepLinkManager::HasArguments(url);
    const ParsedDeepLink parsed = DeepLinkManager::ParseDeepLink(url);
    DeeplinkModel(parsed.host, parsed.args).Link();
    return 0;
}
