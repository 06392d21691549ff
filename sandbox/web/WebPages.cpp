/*
 * Answers a web request with a small HTML page built in memory. ServeWebPage reduces the request
 * path to a bare key and looks it up in a fixed table, then tries it as the page of an app
 * edition. Whichever page is found goes through Document, which puts it in the shared layout; the
 * not-found answer takes the same route. Nothing changes between requests.
 */
#include "sandbox/web/WebPages.h"

#include "sandbox/frame/ApiError.h"

#include <QHash>
#include <QRegularExpression>

#include <optional>

namespace Vexlin::Sandbox {
namespace {

// Both parts go into the document unescaped, so the body may hold markup and the title must be fit
// to stand in HTML as it is.
struct Page {
    QString title;
    QString body;
};

// Keys have neither a leading nor a trailing slash, though the links inside the bodies start with
// one. The table is built on the first call and shared after that.
const QHash<QString, Page>& Pages() {
    static const QHash<QString, Page> pages{
        {"help",
         {"Help centre", "<p>Answers about your collection, trading and contests.</p>"
                         "<ul><li><a href=\"/help/faq\">Frequently asked questions</a></li>"
                         "<li><a href=\"/help/rules\">Contest rules</a></li>"
                         "<li><a href=\"/legal/terms\">Terms of service</a></li>"
                         "<li><a href=\"/legal/privacy\">Privacy policy</a></li></ul>"}},
        {"help/faq",
         {"Frequently asked questions",
          "<h2>How do I get more cards?</h2><p>Open packs from the store, claim rewards and trade with other "
          "collectors.</p><h2>Can I undo a trade?</h2><p>No. Check every card before you accept.</p>"
          "<p><a href=\"/help\">Back to the help centre</a></p>"}},
        {"help/rules",
         {"Contest rules",
          "<p>Each lineup scores from the real results of the week. Ties share the prize.</p>"
          "<p><a href=\"/help\">Back to the help centre</a></p>"}},
        {"legal/terms",
         {"Terms of service", "<p>These terms govern your use of the app and your collection.</p>"}},
        {"legal/privacy", {"Privacy policy", "<p>We keep only what the app needs to run your account.</p>"}},
        {"legal/community",
         {"Community policy", "<p>Be kind to other collectors. Reports are read by people.</p>"}},
        {"account/reset-password",
         {"Reset your password", "<p>Write to us from the email address of your account, and we will send "
                                 "you a link to choose a new "
                                 "password.</p><p><a href=\"/help\">Back to the help centre</a></p>"}},
        {"account/delete",
         {"Delete your account",
          "<p>Write to support@vexlin.test from the address of your account. We delete "
          "the account and its collection within 30 days.</p>"}},
        {"redeem",
         {"Redeem a promo code",
          "<p>Enter the code from your card pack or from one of our partners. Its reward "
          "arrives in your inbox.</p>"}},
        {"apps", {"Our apps", "<p>Every edition of the app, for every sport we cover.</p>"}},
    };
    return pages;
}

/// An edition's page in the app store, and its review form.
std::optional<Page> AppPage(const QString& path) {
    // One or more lower-case letters must follow "apps/", so name[0] below exists and no markup
    // can enter the page through the name. Any such word gets a page; no list of editions is
    // consulted.
    static const QRegularExpression app("^apps/([a-z]+)(/review)?$");
    const QRegularExpressionMatch match = app.match(path);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    QString name = match.captured(1);
    name[0] = name[0].toUpper();
    // "apps/soccer/review" gives the title "Rate Soccer", and "apps/soccer" gives "Soccer".
    if (match.hasCaptured(2)) {
        return Page{"Rate " + name,
                    "<p>Thanks for collecting with us. Tell us what you think in the store.</p>"};
    }
    return Page{name, "<p>The newest version of " + name + " is already on your phone.</p>"};
}

QByteArray Document(const Page& page) {
    // The title fills both %1 places. Title and body go in through a single arg call, so a "%1"
    // within either would stay as written.
    return QString("<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
                   "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                   "<title>%1</title><style>"
                   "body{font-family:sans-serif;margin:0;padding:24px;background:#10131a;color:#e9ecf2;"
                   "font-size:18px;line-height:1.5}h1{font-size:28px}h2{font-size:20px}a{color:#7fb2ff}"
                   "</style></head><body><h1>%1</h1>%2</body></html>")
        .arg(page.title, page.body)
        .toUtf8();
}

} // namespace

HttpResponse ServeWebPage(const HttpRequest& request) {
    // The query goes first, so that slashes in front of it are then at the end: "help/faq/?a=1"
    // becomes "help/faq/" and then "help/faq".
    const QString path = request.path.section('?', 0, 0).remove(QRegularExpression("/+$"));
    const auto known = Pages().constFind(path);
    const std::optional<Page> page = known != Pages().constEnd() ? std::optional(*known) : AppPage(path);
    // Another method on a known page also gets the 404, not an answer of its own.
    if (request.method != "GET" || !page) {
        return {.status = HttpStatus::NotFound,
                .body = Document({"Page not found", "<p>There is no such page.</p>"}),
                .contentType = "text/html; charset=utf-8"};
    }
    return {.status = HttpStatus::Ok, .body = Document(*page), .contentType = "text/html; charset=utf-8"};
}

} // namespace Vexlin::Sandbox
