/*
 * Checks that a running sandbox turns down what it must not act on: foreign tokens, replays,
 * forged proofs, oversized or malformed requests, and reads of what belongs to others. Most tests
 * speak through the client, while RawStatus opens its own TLS socket for heads that have to go out
 * exactly as written. AdClaim and GemPurchase sign with keys from the sandbox's data folder unless
 * given another, so a valid proof and a forged one differ in one argument. Refusals are often
 * paired with a request that succeeds, since a sandbox that refused everything would otherwise
 * pass. Calls within a test depend on their order, as they use up nonces, proofs, attempts and
 * coins.
 */
#include "tests/sandbox/ClientTest.h"

#include <QFile>
#include <QMessageAuthenticationCode>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUuid>

#include <set>

namespace Vexlin::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr auto PersonalInfo = "gateway://auth/fan/personal_info";
constexpr auto UpdateEmail = "gateway://auth/fan/update_email";
constexpr auto FanSettings = "legacy://profile/update";
constexpr auto StoreHost = "store-dev.services.vexlin.test";

/// What an attacker sends: requests written byte by byte, past what any client would send.
class Refusals : public ClientTest {
protected:
    /// Sends a head, then up to `bodyBytes` of body in chunks until an answer comes, and returns its status.
    int RawStatus(const QByteArray& head, qint64 bodyBytes = 0, bool isChunked = false) {
        QSslSocket socket;
        QSslConfiguration tls = socket.sslConfiguration();
        // Replaces the default authorities, so that this socket verifies the sandbox against its
        // own certificate alone.
        tls.setCaCertificates(QSslCertificate::fromPath(sandbox.CertificatePath()));
        socket.setSslConfiguration(tls);
        socket.connectToHostEncrypted("127.0.0.1", sandbox.Port(), StoreHost);
        // A failed handshake gives -1, which differs from the 0 returned when a connection opens
        // but no status can be read.
        if (!socket.waitForEncrypted(20'000)) {
            return -1;
        }
        socket.write(head);
        const QByteArray chunk(256 * 1024, 'x');
        // Stops as soon as an answer begins to arrive. `sent` counts the payload without the chunk
        // framing and grows by 256 KiB, so 8 MiB is at most 32 rounds. No closing zero-length
        // chunk follows, so a chunked request never ends and must be answered while its body is
        // still open.
        for (qint64 sent = 0; sent < bodyBytes && socket.bytesAvailable() == 0; sent += chunk.size()) {
            // The size of a chunk is written in hexadecimal: 262144 bytes become "40000".
            socket.write(isChunked ? QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n" : chunk);
            socket.waitForBytesWritten(5'000);
            // Doesn't wait, but takes in what has already arrived. No event loop runs in this
            // method, so `bytesAvailable` would lag behind without it.
            socket.waitForReadyRead(0);
        }
        // An arrival may hold only part of the status line, so this goes on until a line is
        // complete, or until the wait times out or the connection closes.
        while (!socket.canReadLine() && socket.waitForReadyRead(20'000)) {
        }
        // "HTTP/1.1 413 ..." splits into words, of which the second is the status. With no line
        // there is no second word, and the result is 0.
        return socket.readLine().split(' ').value(1).toInt();
    }

    // `bodyHeader` comes without its line end: the first CRLF after it ends that line, the second
    // ends the head.
    static QByteArray PurchaseHead(const QByteArray& bodyHeader) {
        return "POST /purchase HTTP/1.1\r\nHost: " + QByteArray(StoreHost) + "\r\n" + bodyHeader + "\r\n\r\n";
    }

    QString EmailOf(SandboxClient& user) { return user.Get(PersonalInfo).TextAt("/email"); }

    // Trimmed, so that a line end after the key in the file doesn't enter the signature. A file
    // that can't be opened gives an empty key.
    QByteArray Key(const char* file) const {
        QFile key(sandbox.DataFolder() + '/' + file);
        return key.open(QIODevice::ReadOnly) ? key.readAll().trimmed() : QByteArray();
    }

    // Returns the 32 raw bytes, because the two callers encode them differently: standard Base64
    // for an ad, the URL form without padding for a receipt.
    static QByteArray Hmac(const QByteArray& key, const QString& text) {
        return QMessageAuthenticationCode::hash(text.toUtf8(), key, QCryptographicHash::Sha256);
    }

    /// What the ad network's stand-in hands the app for a completed view.
    boost::json::object AdClaim(const QString& viewId, const QString& user, const QByteArray& key = {}) {
        const QString placement = "DefaultRewardedVideo";
        // The signature covers the view, the placement and the user, joined by line ends in this
        // order. The same three values travel in the proof, so changing one of them there breaks
        // the match.
        const QByteArray signature =
            Hmac(key.isEmpty() ? Key("ad-proof.key") : key, viewId + '\n' + placement + '\n' + user)
                .toBase64();
        return {{"placement_name", placement.toStdString()},
                {"proof",
                 {{"view_id", viewId.toStdString()},
                  {"placement_name", placement.toStdString()},
                  {"user_id", user.toStdString()},
                  {"signature", signature.toStdString()}}}};
    }

    /// A receipt of the billing service's stand-in for 550 gems.
    boost::json::object GemPurchase(const QString& tokenId, const QByteArray& key = {}) {
        const QString product = "vexlin.gems.large";
        const QString order = "GPA.3-" + tokenId;
        // For "paid-1" the signed text holds the product, "GPA.3-paid-1" and "paid-1", and the
        // purchase id becomes "paid-1." followed by the signature. The URL form of Base64 contains
        // no dot, so the last dot marks where the token ends.
        const QByteArray signature =
            Hmac(key.isEmpty() ? Key("receipt.key") : key, product + '\n' + order + '\n' + tokenId)
                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        return {{"product_id", "product-gems-550"},
                {"store_item_id", "product-gems-550-item"},
                {"receipt",
                 {{"product_id", product.toStdString()},
                  {"purchase_id", (tokenId + '.' + signature).toStdString()},
                  {"order_id", order.toStdString()},
                  {"version", 2}}}};
    }

    // Returns the answer as it came, without adopting a session, so that refusals can be
    // inspected. All attempts go through the one `client` and therefore count towards the same
    // device.
    SandboxAnswer SignIn(const char* name, const char* password) {
        return client.Post("auth://auth/signin",
                           {{"auth_type", "norka"}, {"identifier", name}, {"access", password}});
    }
};

TEST_F(Refusals, TheOlderFamiliesActOnlyWithATokenOfTheNamedProfilesAccount) {
    SandboxClient victim = sandbox.NewClient();
    victim.SignIn("FoilFinder");
    const QString victimEmail = EmailOf(victim);
    ASSERT_FALSE(victimEmail.isEmpty());
    client.RegisterGuest();

    // The header names the victim: without a token, and with the attacker's own.
    client.profileId = victim.profileId;
    // The list copies `client.token` before the loop starts, so clearing it in the first round
    // doesn't lose it for the second.
    for (const QString& token : {QString(), client.token}) {
        client.token = token;
        // Without a token the caller is unknown, which is 401; with a valid token of another
        // account the caller is known but not entitled, which is 403.
        const int expected = token.isEmpty() ? 401 : 403;
        const SandboxAnswer read = client.Get(PersonalInfo);
        EXPECT_EQ(read.status, expected);
        // The status alone wouldn't reveal a refusal whose body still carries the address.
        EXPECT_THAT(read.body.toStdString(), Not(HasSubstr(victimEmail.toStdString())));
        EXPECT_EQ(client.Post(UpdateEmail, {{"email", "thief@example.test"}}).status, expected);
        EXPECT_EQ(client.Post(PersonalInfo, {{"consent", "no"}, {"age_verification", false}}).status,
                  expected);
        EXPECT_EQ(client.Send("POST", FanSettings, "EmailOn=False").status, expected);
    }
    // Reads the address back through its owner, since a write could be answered with a refusal and
    // still take effect.
    EXPECT_EQ(EmailOf(victim), victimEmail);
    // 13914 is also what an unknown name gets in the password test, whereas a wrong password gives
    // 13915. Here it shows that the new address leads to no account.
    EXPECT_EQ(
        sandbox.NewClient()
            .Post("auth://auth/signin",
                  {{"auth_type", "norka"}, {"identifier", "thief@example.test"}, {"access", "Collect2026"}})
            .ErrorCode(),
        13914);

    // A token of another edition of the same account, as the host edition's app holds while it shows one.
    SandboxClient elsewhere = sandbox.NewClient();
    // The same account has a different profile id in each edition. The check compares accounts and
    // not profiles, so this token may read the other edition's profile.
    elsewhere.app = "halcyra";
    elsewhere.SignIn("FoilFinder");
    ASSERT_NE(elsewhere.profileId, victim.profileId);
    elsewhere.profileId = victim.profileId;
    EXPECT_EQ(EmailOf(elsewhere), victimEmail);

    // The profile's own token, with or without the header; an expired one is told so as the main family does.
    victim.profileId.clear();
    EXPECT_EQ(victim.Send("POST", FanSettings, "EmailOn=False").status, 200);
    sandbox.ExpireToken();
    const SandboxAnswer expired = victim.Get(PersonalInfo);
    EXPECT_EQ(expired.status, 401);
    EXPECT_EQ(expired.ErrorCode(), 10004);
    EXPECT_EQ(client.Send("POST", "legacy://profile/show", "fan_name=FoilFinder").status, 200);
}

TEST_F(Refusals, ASignedRequestIsDoneOnce) {
    client.RegisterGuest();
    const boost::json::object purchase{{"product_id", "product-starter-bundle"},
                                       {"store_item_id", "item-starter-bundle"}};
    const boost::json::value coins = OwnProfile("/coins");
    // Pins one nonce for both posts, which makes the second a repeat of the first. It is cleared
    // before the balance is read, so that later requests don't carry the used one.
    client.nonce = "8d5e5a52-4d0c-4d6e-9a4f-0c5e2f3a1b7d";
    EXPECT_EQ(client.Post("store://purchase", purchase).status, 200);
    const SandboxAnswer again = client.Post("store://purchase", purchase);
    EXPECT_EQ(again.status, 403);
    EXPECT_EQ(again.TextAt("/error/reason"), "This request has been received before");
    client.nonce.clear();
    // A single charge of 150 shows that the first post went through and the second took nothing;
    // two charges would make it 300.
    EXPECT_EQ(OwnProfile("/coins").to_number<int>(), coins.to_number<int>() - 150);
}

TEST_F(Refusals, AnAdEarnsOnceForEachSignedViewAndAsOftenADayAsConfigured) {
    client.SignIn();
    const auto claim = [&](const boost::json::object& body) {
        return client.Post("ads://rewards/claim", body);
    };
    // Three claims that must fail: one without a proof, one signed with a foreign key, and one
    // properly signed for somebody else. None of them may use up view-1, which is paid below.
    EXPECT_EQ(claim({{"placement_name", "DefaultRewardedVideo"}}).status, 403);
    EXPECT_EQ(claim(AdClaim("view-1", "DemoCollector", "a key of my own")).status, 403);
    EXPECT_EQ(claim(AdClaim("view-1", "FoilFinder")).status, 403);

    const int coins = OwnProfile("/coins").to_number<int>();
    EXPECT_EQ(claim(AdClaim("view-1", "DemoCollector")).At("/data/reward_amount"), 25);
    EXPECT_EQ(claim(AdClaim("view-1", "DemoCollector")).status, 403);
    EXPECT_EQ(OwnProfile("/coins").to_number<int>(), coins + 25);

    // View-1 was the first reward of the day, so under a limit of 2 view-2 is the last one paid
    // and view-3 gets 429. That refusal must not spend the view, as view-3 is paid a day later.
    sandbox.SetRemoteConfig("Ads", "maxRewardsPerDay", "2");
    // The user may be given by profile id as well as by name.
    EXPECT_EQ(claim(AdClaim("view-2", client.profileId)).status, 200);
    EXPECT_EQ(claim(AdClaim("view-3", "DemoCollector")).status, 429);
    // Moves on a whole day to start a new count, then signs in again to hold a session issued at
    // the new time.
    sandbox.AdvanceClock(24 * 3600);
    client.SignIn();
    EXPECT_EQ(claim(AdClaim("view-3", "DemoCollector")).status, 200);
}

TEST_F(Refusals, APurchaseKeepsToTheListingsTimesAndTags) {
    client.RegisterGuest();
    const boost::json::object weekendOffer{{"product_id", "product-weekend-offer"},
                                           {"store_item_id", "item-weekend-three"}};
    // The offer's period lies around the present: an hour ago it hadn't begun, and in three days
    // it is over. Each refusal has its own reason, so the text is compared and not just a status.
    sandbox.SetClock(QDateTime::currentDateTimeUtc().addSecs(-3600));
    EXPECT_EQ(client.Post("store://purchase", weekendOffer).TextAt("/error/reason"),
              "This item is not on sale yet");
    sandbox.SetClock(QDateTime::currentDateTimeUtc().addDays(3));
    client.SignIn();
    EXPECT_EQ(client.Post("store://purchase", weekendOffer).TextAt("/error/reason"),
              "This item is no longer on sale");

    // Adds a product that asks for the tag "member" and shuts out "banned", at a price of one
    // coin.
    sandbox.Control("records", Parsed(R"({"collection":"store_categories","record":{
        "id":"zezezuve/category-members","app":"zezezuve","type_ids":["store_front"],"products":[
        {"id":"product-members","profile_tags":["member"],"restricted_profile_tags":["banned"],
         "store_items":[{"id":"item-members","redeemable":{"coins":1000},"currency_cost":{"coins":1}}]}]}})"));
    const boost::json::object members{{"product_id", "product-members"}, {"store_item_id", "item-members"}};
    // The list given replaces the former tags, which is how the last call gets rid of "banned".
    const auto tag = [&](std::initializer_list<const char*> tags) {
        boost::json::array list(tags.begin(), tags.end());
        sandbox.Control("records", {{"collection", "profiles"},
                                    {"record", {{"id", client.profileId.toStdString()}, {"tags", list}}}});
    };
    // A product that the tags hide is answered with 404, like one that doesn't exist. Holding both
    // tags still gives 404, so the restricting tag outweighs the required one.
    EXPECT_EQ(client.Post("store://purchase", members).status, 404);
    tag({"member", "banned"});
    EXPECT_EQ(client.Post("store://purchase", members).status, 404);
    tag({"member"});
    EXPECT_EQ(client.Post("store://purchase", members).status, 200);
}

TEST_F(Refusals, OnlyAReceiptThatTheStoreSignedGrantsAndOnlyOnce) {
    client.RegisterGuest();
    const int gems = OwnProfile("/gems").to_number<int>();
    EXPECT_EQ(client.Post("store://purchase", GemPurchase("made-up", "a key of my own")).ErrorCode(), 11000);
    boost::json::object unsigned_ = GemPurchase("made-up");
    // Leaves the bare token, with no dot and no signature, where the previous receipt had a
    // signature made with the wrong key. Both must fail with the same code.
    unsigned_["receipt"].as_object()["purchase_id"] = "made-up";
    EXPECT_EQ(client.Post("store://purchase", unsigned_).ErrorCode(), 11000);
    EXPECT_EQ(OwnProfile("/gems").to_number<int>(), gems);

    EXPECT_EQ(client.Post("store://purchase", GemPurchase("paid-1")).status, 200);
    EXPECT_EQ(client.Post("store://purchase", GemPurchase("paid-1")).ErrorCode(), 10030);
    // One grant of 550 for two posts of the same receipt; the second is refused with 10030 and
    // adds nothing.
    EXPECT_EQ(OwnProfile("/gems").to_number<int>(), gems + 550);
}

TEST_F(Refusals, WrongPasswordsSlowAnAccountAndADeviceDown) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        EXPECT_EQ(SignIn("FoilFinder", "Wrong2026").ErrorCode(), 13915);
    }
    // The password is right this time, yet the five failures before it hold the account back, so
    // guessing on brings no result.
    const SandboxAnswer throttled = SignIn("FoilFinder", "Collect2026");
    EXPECT_EQ(throttled.status, 429);
    EXPECT_EQ(throttled.At("/error/status_code/code"), 429);
    // Another account still gets in from the same device, so five failures slow the account but
    // not yet the device.
    EXPECT_EQ(SignIn("PackRipper", "Collect2026").status, 200);
    EXPECT_EQ(client.Post("auth://auth/exists", {{"auth_type", "norka"}, {"identifier", "FoilFinder"}})
                  .At("/data/exists"),
              true);
    // The hold on the account is over after 900 seconds, with no other step needed.
    sandbox.AdvanceClock(15 * 60);
    EXPECT_EQ(SignIn("FoilFinder", "Collect2026").status, 200);

    // One device trying many names.
    for (int attempt = 0; attempt < 20; ++attempt) {
        EXPECT_EQ(SignIn("Nobody", "Collect2026").ErrorCode(), 13914);
    }
    EXPECT_EQ(SignIn("PackRipper", "Collect2026").status, 429);
}

TEST_F(Refusals, ARefreshTokenServesOnce) {
    client.RegisterGuest();
    // Kept aside because AdoptSession overwrites `client.refreshToken` with the new one.
    const QString first = client.refreshToken;
    const auto refresh = [&](const QString& token) {
        return client.Post("auth://auth/refresh_jwt", {{"refresh_token", token.toStdString()}});
    };
    client.AdoptSession(refresh(first));
    EXPECT_NE(client.refreshToken, first);
    EXPECT_EQ(refresh(first).ErrorCode(), 10006);
    // Trying the spent token again mustn't cost the holder the newer one, which still works.
    EXPECT_EQ(refresh(client.refreshToken).status, 200);
}

TEST_F(Refusals, OversizedBodiesAndHeadsAreAnsweredBeforeTheyAreRead) {
    // Announces 100 MiB but sends none of it, so the answer has to come from the head alone.
    EXPECT_EQ(RawStatus(PurchaseHead("Content-Length: 104857600")), 413);
    // No size is announced here, so the limit can only be noticed while the chunks add up.
    EXPECT_EQ(RawStatus(PurchaseHead("Transfer-Encoding: chunked"), 8 * 1024 * 1024, true), 413);
    EXPECT_EQ(RawStatus(PurchaseHead("X-Padding: " + QByteArray(64 * 1024, 'a'))), 431);

    client.extraHeaders["X-Padding"] = QByteArray(40 * 1024, 'a');
    // The same refusal through the ordinary client, followed by a plain request to show that the
    // sandbox still serves it once the header is gone.
    EXPECT_EQ(client.Get("discovery://maintenance_mode").status, 431);
    client.extraHeaders.clear();
    EXPECT_EQ(client.Get("discovery://maintenance_mode").status, 200);

    // A body just within the limit is read, and the log keeps only its start.
    client.RegisterGuest();
    // 3800 texts of 1024 characters make about 3.9 million bytes of JSON. The size is spread over
    // a list because a single text that long would be refused by its own bound.
    const boost::json::array large(3800, boost::json::string(1024, 'y'));
    EXPECT_EQ(client.Post("users://profiles/find", {{"padding", large}}).status, 200);
    const std::vector<SandboxRequest> logged = sandbox.Requests("users://profiles/find");
    ASSERT_FALSE(logged.empty());
    EXPECT_LT(logged.back().body.size(), 20'000);
    EXPECT_THAT(logged.back().body.toStdString(), HasSubstr("bytes in all"));
}

TEST_F(Refusals, TheWireIsReadStrictly) {
    // Adds `lines` headers to the Host line, so 99 makes the hundred that are read and 100 makes
    // 101. The request line isn't counted. Each header has a name of its own, so none can be
    // merged with another.
    const auto headWith = [](int lines) {
        QByteArray headers;
        for (int line = 0; line < lines; ++line) {
            headers += "X-Line-" + QByteArray::number(line) + ": a\r\n";
        }
        return "GET /maintenance_mode HTTP/1.1\r\nHost: discovery-dev.services.vexlin.test\r\n" + headers +
               "\r\n";
    };
    // The head's own lines count with the host's: a hundred in all are read, one more is refused.
    EXPECT_NE(RawStatus(headWith(99)), 431);
    EXPECT_EQ(RawStatus(headWith(100)), 431);
    EXPECT_EQ(RawStatus(headWith(400)), 431);
    // A size that is not a plain number is no size at all, and one beyond the body's limit is too large.
    for (const char* size : {"-1", "12abc", " ", "0x10", "+5"}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(RawStatus(PurchaseHead(QByteArray("Content-Length: ") + size)), 400);
    }
    // Far more than 64 bits can hold (about 1.8e19). It consists of digits only, so it must count
    // as too large and neither wrap round to a small size nor be called malformed.
    EXPECT_EQ(RawStatus(PurchaseHead("Content-Length: 100000000000000000000000")), 413);
}

TEST_F(Refusals, ANumberOutsideItsFieldsRangeIsRefused) {
    // Gives DemoCollector, whom `client` signs in as, a contest entry, so that the lineup requests
    // reach the check of their numbers and don't fail for want of an entry.
    sandbox.Control("records", Parsed(R"({"collection":"contest_instances","record":{"id":"probe-entry",
        "app":"zezezuve","profile_id":"democollector-zezezuve","contest_definition_id":"sunday-kickabout",
        "current_lineup":{"lineup":{}},"swap_count":0,"claimed":false,"claim_history":{}}})"));
    client.SignIn();
    // Bodies are kept as text, so that each number goes out exactly as written. 1e+300 has no
    // fraction but fits no integer type, and converting such a double to an int is undefined in
    // C++; 1.5 and the text "2.5" fit but aren't whole.
    const struct {
        const char* address;
        const char* body;
    } requests[] = {
        {"contests://contest_instances/update_lineup",
         R"({"contest_instance_id":"probe-entry","lineup":{"p":{"definition_ids":{"card-330":[1e+300]}}}})"},
        {"contests://contest_instances/update_lineup",
         R"({"contest_instance_id":"probe-entry","lineup":{"p":{"definition_ids":{"card-330":[-1e+300]}}}})"},
        {"contests://contest_instances/update_lineup",
         R"({"contest_instance_id":"probe-entry","lineup":{"p":{"definition_ids":{"card-330":[1.5]}}}})"},
        {"trading://trades/create",
         R"({"to_id":"foilfinder-zezezuve","from_definition_ids":{"card-1":1e+300},"to_definition_ids":{"card-2":1}})"},
        {"trading://trades/create",
         R"({"to_id":"foilfinder-zezezuve","from_definition_ids":{"card-1":1},"to_definition_ids":{"card-2":"2.5"}})"},
        {"users://profiles/find", R"({"page":1e+300})"},
        {"social://collector_timelines", R"({"post_text":"Pulls","total_number":1e+300})"},
        {"campaigns://guide/step_completed",
         R"({"guide_definition_id":"guide-zezezuve-trade","step_completed":2})"},
    };
    for (const auto& [address, body] : requests) {
        SCOPED_TRACE(std::string(address) + ' ' + body);
        const SandboxAnswer answer = client.Send("POST", address, body);
        EXPECT_EQ(answer.status, 400) << answer.body.toStdString();
        // Checks the reason too, since a 400 for some other cause would say nothing about the
        // number.
        EXPECT_THAT(answer.TextAt("/error/reason").toStdString(), HasSubstr("whole number"));
    }
    // The sandbox must still be answering after all of these.
    EXPECT_EQ(client.Get("discovery://maintenance_mode").status, 200);
}

TEST_F(Refusals, EveryTextAndListHasABound) {
    client.SignIn();
    const std::string huge(1'000'000, 'n');
    // Bounds depend on the field: 64 characters for a name, 4096 for a token, and 16384 for a
    // field that the request doesn't define. The two lists are one item over their bounds of 10000
    // and 100.
    const struct {
        const char* address;
        boost::json::object body;
        const char* reason;
    } requests[] = {
        {"collections://curated_collections", {{"name", huge}}, "\"name\" holds at most 64 characters"},
        {"users://notification_preferences/register",
         {{"token", huge}},
         "\"token\" holds at most 4096 characters"},
        {"feed://feed_posts/find_feed",
         {{"padding", std::string(20'000, 'p')}},
         "\"padding\" holds at most 16384"},
        {"users://profiles/find",
         {{"filter_fields", {{"id", boost::json::array(10'001, "a")}}}},
         "\"id\" holds at most 10000 items"},
        {"social://collector_timelines",
         {{"items", boost::json::array(101, {{"card-1", "collectible"}})}},
         "\"items\" holds at most 100 items"},
    };
    for (const auto& [address, body, reason] : requests) {
        SCOPED_TRACE(address);
        const SandboxAnswer answer = client.Post(address, body);
        EXPECT_EQ(answer.status, 400);
        EXPECT_THAT(answer.TextAt("/error/reason").toStdString(), HasSubstr(reason));
    }

    // What points at nothing, or is no answer to its question.
    EXPECT_EQ(
        client.Post("social://collector_timelines", Parsed(R"({"items":[{"card-999999":"collectible"}]})"))
            .status,
        404);
    EXPECT_EQ(
        client.Post("social://collector_timelines", {{"curated_collection_id", "no-such-collection"}}).status,
        404);
    // One unknown card beside a known one refuses the whole request.
    EXPECT_EQ(
        client
            .Post("collections://curated_collections",
                  Parsed(R"({"name":"Keepers","collectible_definition_ids":["card-1","no-such-card"]})"))
            .status,
        404);
    // The preference expects a yes-or-no value, and the text "yes" isn't one, so this is a 400
    // although the collection exists.
    EXPECT_EQ(client
                  .Post("collections://curated_collections/like",
                        Parsed(R"({"preferences":{"curated-zezezuve-rookies":"yes"}})"))
                  .status,
              400);
    // Steps 6 and 5 mark the upper end for this guide: 5 is the last step accepted.
    EXPECT_EQ(client
                  .Post("campaigns://guide/step_completed",
                        {{"guide_definition_id", "guide-zezezuve-ftue"}, {"step_completed", 6}})
                  .status,
              400);
    EXPECT_EQ(client
                  .Post("campaigns://guide/step_completed",
                        {{"guide_definition_id", "guide-zezezuve-ftue"}, {"step_completed", 5}})
                  .status,
              200);
}

TEST_F(Refusals, OthersAreShownThePublicProfileOnly) {
    SandboxClient victim = sandbox.NewClient();
    victim.SignIn("FoilFinder");
    client.RegisterGuest();
    const auto show = [](SandboxClient& asker, const QByteArray& form) {
        return asker.Send("POST", "legacy://profile/show", form);
    };
    const SandboxAnswer own = show(victim, "fan_name=FoilFinder");
    // Establishes that the owner does see these fields; otherwise their absence below would prove
    // nothing.
    EXPECT_TRUE(own.At("/fan/profile").as_object().contains("credit")) << own.body.toStdString();
    EXPECT_TRUE(own.At("/fan/profile").as_object().contains("settings"));

    SandboxClient nobody = sandbox.NewClient();
    // Asks once as a signed-in guest and once with no session at all; both get the same public
    // view.
    for (SandboxClient* asker : {&client, &nobody}) {
        const boost::json::object profile =
            show(*asker, "fan_name=FoilFinder").At("/fan/profile").as_object();
        for (const char* key : {"credit", "gems", "settings"}) {
            EXPECT_FALSE(profile.contains(key)) << key;
        }
        // Guards against an empty profile, which would also lack the private fields.
        EXPECT_TRUE(profile.contains("level"));
    }
    // The unnamed fan is the asker, whatever profile the header names.
    nobody.profileId = victim.profileId;
    // NOFAN means that no fan is named. Without a token there is no asker to fall back on, and the
    // profile in the header mustn't fill the gap, so nothing is found.
    EXPECT_EQ(show(nobody, "fan_name=NOFAN").status, 404);
    client.profileId = victim.profileId;
    const SandboxAnswer unnamed = show(client, "fan_name=NOFAN");
    EXPECT_NE(unnamed.TextAt("/fan/fan_name"), "FoilFinder") << unnamed.body.toStdString();
    // `credit` appears only in one's own view, so the guest was shown its own profile and not a
    // public one.
    EXPECT_TRUE(unnamed.At("/fan/profile").as_object().contains("credit"));
}

TEST_F(Refusals, ADraftCollectionShowsToItsOwnerAlone) {
    client.RegisterGuest();
    const QString draft = "curated-zezezuve-goalkeepers";
    const auto listed = [&](SandboxClient& reader) {
        std::set<std::string> ids;
        // Held in a variable because a range-for over a part of a temporary answer could outlive
        // the answer itself.
        const boost::json::value found =
            reader.Post("collections://curated_collections/find", {}).At("/data/curated_collections");
        for (const boost::json::value& collection : found.as_array()) {
            ids.insert(std::string(collection.at("id").as_string()));
        }
        return ids;
    };
    EXPECT_FALSE(listed(client).contains(draft.toStdString()));
    // Shows that the list isn't simply empty for this reader.
    EXPECT_TRUE(listed(client).contains("curated-zezezuve-rookies"));
    // Copying the draft and asking for its likers both give 404, as for an unknown id, so the
    // answer doesn't disclose that the draft exists.
    EXPECT_EQ(client
                  .Post("collections://curated_collections/copy",
                        {{"source_curated_collection_id", draft.toStdString()},
                         {"new_curated_collection_name", "Mine now"}})
                  .status,
              404);
    EXPECT_EQ(client
                  .Post("collections://curated_collections/likers",
                        {{"filter_fields", {{"curated_collection_id", draft.toStdString()}}}})
                  .status,
              404);
    SandboxClient owner = sandbox.NewClient();
    owner.SignIn("FoilFinder");
    // The draft belongs to FoilFinder, so its absence above comes from who is asking and not from
    // the data.
    EXPECT_TRUE(listed(owner).contains(draft.toStdString()));
}

TEST_F(Refusals, TheStoreListsOnlyWhatCanBeBoughtNow) {
    client.RegisterGuest();
    const auto listed = [&] {
        std::set<std::string> ids;
        const boost::json::value categories =
            client
                .Post("store://store",
                      Parsed(R"({"filter_fields":{"type_ids":{"has_any":["store_front"]}}})"))
                .At("/data/categories");
        for (const boost::json::value& category : categories.as_array()) {
            for (const boost::json::value& product : category.at("products").as_array()) {
                ids.insert(std::string(product.at("id").as_string()));
            }
        }
        return ids;
    };
    EXPECT_TRUE(listed().contains("product-weekend-offer"));
    sandbox.SetClock(QDateTime::currentDateTimeUtc().addDays(3));
    // Signs in anew after each change of the clock, so that the session belongs to the time being
    // tested.
    client.SignIn();
    EXPECT_FALSE(listed().contains("product-weekend-offer"));
    // An item without this time limit stays listed, so the offer is gone because of its period and
    // not because the store came back empty.
    EXPECT_TRUE(listed().contains("product-coin-chest"));
    // Counted from the real present and not from the sandbox's moved clock, so this lands an hour
    // before now.
    sandbox.SetClock(QDateTime::currentDateTimeUtc().addSecs(-3600));
    client.SignIn();
    EXPECT_FALSE(listed().contains("product-weekend-offer"));
}

/// The resident memory of a process that no file backs, in MB: what it has allocated. Its code's pages are
/// left out, which the system drops when other processes need the memory and reads again as they run.
double AllocatedMb(qint64 processId) {
    QFile status(QString("/proc/%1/status").arg(processId));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // Files under /proc report a size of 0, so the text is read in one go and then split.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("RssAnon:")) {
            // The label is 8 characters long and the value is in kB: "RssAnon:  51200 kB" leaves
            // "51200", which gives 50 MB.
            return line.mid(8).trimmed().split(' ').value(0).toDouble() / 1024;
        }
    }
    return 0;
}

/// A sandbox whose freed memory goes back at once, so that what stays is what it keeps.
class Memory : public Refusals {
protected:
    // Runs before the suite's first fixture is built, so a process started from then on inherits
    // the setting. AddressSanitizer normally holds freed blocks back for a while, which would look
    // like growth here. The options are appended, which keeps those already set; a build without
    // the sanitizer ignores them.
    static void SetUpTestSuite() {
        qputenv("ASAN_OPTIONS",
                qgetenv("ASAN_OPTIONS") + ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0");
    }
};

TEST_F(Memory, StaysFlatUnderAStreamOfOversizedAndReplayedRequests) {
    client.RegisterGuest();
    const auto stream = [&] {
        for (int index = 0; index < 10; ++index) {
            EXPECT_EQ(RawStatus(PurchaseHead("Content-Length: 104857600")), 413);
            EXPECT_EQ(RawStatus(PurchaseHead("Transfer-Encoding: chunked"), 6 * 1024 * 1024, true), 413);
        }
        // One nonce for a hundred requests: the first is new and the other 99 are repeats.
        client.nonce = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        for (int index = 0; index < 100; ++index) {
            client.Get("discovery://on_app_opened");
        }
        client.nonce.clear();
    };
    // The first round lets one-time allocations happen, so that the baseline is taken from a
    // sandbox already at work.
    stream();
    const double settled = AllocatedMb(sandbox.ProcessId());
    // Three more rounds send 30 chunked bodies of up to 6 MiB and 300 small requests. Bodies that
    // were kept would add up to as much as 180 MiB, well over the 24 MB allowed for ordinary
    // variation.
    for (int round = 0; round < 3; ++round) {
        stream();
    }
    EXPECT_LT(AllocatedMb(sandbox.ProcessId()) - settled, 24) << "from " << settled << " MB";
}

} // namespace
} // namespace Vexlin::Testing
