/*
 * Pins down the JSON bodies and query strings that requests produce, and what a copied page shares
 * with the request it came from. Nothing is sent.
 */
#include "core/network/NetworkUtility.h"
#include "tests/support/engine/Printers.h"

#include <gtest/gtest.h>

namespace Vexlin {
namespace {

struct SetQuery : PagedRequest {
    RECORD(SetQuery, PagedRequest);
    FIELD(QString, SetId, "set_id");
};

QString BodyOf(const auto& request) {
    return QString::fromUtf8(NetworkUtility::GetRequestData(request));
}

TEST(RequestBodies, OnlyAPlainRequestCarriesItsConstant) {
    const QString containers = R"({"filter_fields":{},"select_fields":[],"sorts":[],"update_fields":{},)";
    EXPECT_EQ(BodyOf(Request()), containers + R"("KEY_HAS_ANY":"has_any"})");
    // The pointer is to the base type, yet the body has the page fields: the object's real class
    // decides.
    const std::shared_ptr<Request> paged = std::make_shared<PagedRequest>();
    EXPECT_EQ(BodyOf(paged), containers + R"("page":1,"page_count":150})");
}

TEST(RequestBodies, AFilterKeepsItsShape) {
    Request request;
    request.AddGreaterThanOrEqualFilter("n", 5);
    request.AddLessThanFilter("n", 10);
    request.AddFilter("n", 7);
    request.AddFilter("plain", "a");
    request.AddLikeFilter("plain", "b");
    request.AddEqualFilter("ids", 1);
    request.HasAny("ids", QStringList{"x", "y"});
    request.AddEqualFilter("ids", 2);
    request.AddOrFilter("to", "a");
    request.AddOrFilter("from", "b");

    // A plain value and an object do not mix: 7 does not replace the two bounds on n, and "b" does
    // not replace "a". For ids, the list replaces the 1, and the later 2 is dropped.
    EXPECT_EQ(
        ToJson(request.FilterFields),
        R"({"n":{"ge":5,"lt":10},"plain":"a","ids":{"has_any":["x","y"]},"or":[{"to":"a"},{"from":"b"}]})");
    EXPECT_THROW(request.AddLessThanFilter("n", 11), std::invalid_argument);
}

TEST(RequestBodies, APageKeepsItsClassFollowsItsTemplateAndHasItsOwnToken) {
    SetQuery original;
    original.SetId = "s1";
    const auto page = std::dynamic_pointer_cast<SetQuery>(original.ShallowCopy());
    ASSERT_TRUE(page);
    const CancellationSource list;
    page->SetPage(2);
    page->SetCancellationToken(list.Token());
    // Added after the copy and still seen in it: the filter fields are shared, while the page
    // number and the token belong to each request.
    original.AddFilter("year", 2026);

    EXPECT_EQ(ToValue(*page)["filter_fields"]["year"], 2026);
    EXPECT_EQ(original.Page, 1);
    const CancellationToken either = page->GetCorrelatedToken(CancellationSource().Token());
    list.Cancel();
    EXPECT_TRUE(either.IsCancelled());
    EXPECT_FALSE(original.GetCorrelatedToken({}).CanBeCancelled());
}

TEST(RequestBodies, AQueryIsFormEncoded) {
    // Spaces become +, hex digits are lower case, é gives its two UTF-8 bytes, and ~ is escaped
    // while parentheses are not.
    EXPECT_EQ(NetworkUtility::GenerateQueryParamURL("a://b", {{"a b", "x/y"}, {"c", ""}, {"d", "é(~)"}}),
              "a://b?a+b=x%2fy&c=&d=%c3%a9(%7e)");
    EXPECT_EQ(NetworkUtility::GenerateQueryParamURL("a://b", {}), "a://b");
}

} // namespace
} // namespace Vexlin
