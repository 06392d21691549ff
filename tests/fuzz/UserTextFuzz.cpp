// Other users' words on their way into the app's own markup: a post or comment, a name, and the search that
// marks its matches in them. Nothing a user typed may become markup; it shows exactly as it was typed.

#include "core/localization/TextHighlights.h"
#include "engine/typography/RichText.h"
#include "tests/fuzz/FuzzInput.h"

using namespace Vexlin;
using namespace Vexlin::Fuzzing;

namespace {

void ShowsAsTyped(const QString& markup, const QString& typed, const char* where) {
    if (const RichText shown = RichText::Parse(markup); shown.text != typed) {
        Fail(where, (typed + "\n=> " + shown.text).toUtf8());
    }
}

} // namespace

/// The input is the words, then optionally a zero byte and the search typed over them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    const QString words = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    const QString search = split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1));
    const QString escaped = RichText::Escape(words);
    const QString escapedSearch = RichText::Escape(search);

    // A post, a comment or a timeline entry as it stands.
    ShowsAsTyped(escaped, words, "Escaped words did not show as they were typed.");
    ShowsAsTyped("<b>" + escaped + "</b>", words, "Escaped words inside markup did not show as typed.");
    // A post with its search matches laid over it, the letters made clear but for the matches.
    ShowsAsTyped(TextHighlights::HighlightText(escaped, escapedSearch, Color(1, 0.5f, 0)), words,
                 "A post with its search marked did not show as it was typed.");
    // A collector's name with the matches marked in place.
    ShowsAsTyped(TextHighlights::MarkText(escaped, escapedSearch, "<mark=#FF8000FF>{0}</mark>"), words,
                 "A name with its search marked did not show as it was typed.");
    return 0;
}
