// Rich text as servers and translators write it, and as other users' words are escaped into it.

#include "engine/typography/RichText.h"
#include "tests/fuzz/FuzzInput.h"

using namespace Vexlin;
using namespace Vexlin::Fuzzing;

namespace {

/// The spans cover the text from end to end, in order, and name only links that exist. An empty text may
/// have an empty span.
void CheckShape(const RichText& rich, const QString& markup) {
    int next = 0;
    for (const TextSpan& span : rich.spans) {
        if (span.start != next || span.length < 0 || (span.length == 0 && !rich.text.isEmpty())) {
            Fail("The spans of a rich text leave a gap, overlap or are empty.", markup.toUtf8());
        }
        if (span.style.link < -1 || span.style.link >= rich.links.size()) {
            Fail("A span names a link that does not exist.", markup.toUtf8());
        }
        next = span.End();
    }
    if (next != rich.text.size()) {
        Fail("The spans of a rich text do not reach its end.", markup.toUtf8());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString markup = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const RichText rich = RichText::Parse(markup);
    CheckShape(rich, markup);
    const RichText cut = rich.Truncated(int(size % 64), "...");
    CheckShape(cut, markup);

    // Other users' words show exactly as they wrote them, wherever they stand in markup.
    const RichText quoted = RichText::Parse("<b>" + RichText::Escape(markup) + "</b>");
    if (quoted.text != markup) {
        Fail("Escaped text did not show as it was written.", markup.toUtf8());
    }
    return 0;
}
