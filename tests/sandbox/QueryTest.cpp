/*
 * Runs Query over three fixed records, with no server, and checks which come back, in what order
 * and how many are counted. Each table case is a body and the ids it should yield, joined into one
 * string, so a single comparison covers both membership and order. Bodies that hold no usable
 * query must end in an ApiError.
 */
#include "sandbox/query/Query.h"
#include "sandbox/frame/ApiError.h"

#include <gtest/gtest.h>

namespace Vexlin::Sandbox {
namespace {

Page RunQuery(const char* body) {
    const std::vector<Object> records{
        ParseObject(R"({"id":"a","n":2,"name":"Pine","tags":["x","y"],"at":"2026-03-01T10:00:00.000Z",
                        "owner":{"name":"Ann","age":3}})"),
        ParseObject(
            R"({"id":"b","n":10,"name":"apple","tags":["y"],"at":"2026-03-01T12:00:00.000Z","app":"vesk"})"),
        ParseObject(R"({"id":"c","n":2,"name":"Pineapple","tags":[],"open":true,"owner":{"name":"Bob"}})"),
    };
    return Query(ParseObject(body)).Run(records);
}

TEST(Query, FiltersSortsAndPages) {
    // The bound on `at` has an offset: 12:30+01:00 is 11:30 UTC, which admits a (10:00) but not b
    // (12:00); compared as text, b would pass too. A record without `app` matches "soccer", hence
    // "ac". Sorting by name ignores case, or "apple" would come last, and a record without the
    // sorted time comes last. In the final case, the offset of the page exceeds 32 bits.
    const std::pair<const char*, std::string> cases[] = {
        {R"({})", "abc"},
        {R"({"filter_fields":{"n":2}})", "ac"},
        {R"({"filter_fields":{"n":"10"}})", "b"},
        {R"({"filter_fields":{"id":["c","a","z"]}})", "ac"},
        {R"({"filter_fields":{"id":[]}})", ""},
        {R"({"filter_fields":{"open":true}})", "c"},
        {R"({"filter_fields":{"n":{"gt":2,"le":10}}})", "b"},
        {R"({"filter_fields":{"n":{"ge":2,"lt":10},"id":{"!=":"a"}}})", "c"},
        {R"({"filter_fields":{"id":{"ne":"b"}}})", "ac"},
        {R"({"filter_fields":{"at":{"le":"2026-03-01T12:30:00+01:00"}}})", "a"},
        {R"({"filter_fields":{"name":{"like":"APPLE"}}})", "bc"},
        {R"({"filter_fields":{"tags":{"has_any":"x"}}})", "a"},
        {R"({"filter_fields":{"tags":{"has_any":["y","z"]}}})", "ab"},
        {R"({"filter_fields":{"or":[{"n":10},{"open":true}]}})", "bc"},
        {R"({"filter_fields":{"owner":{"name":{"like":"bo"}}}})", "c"},
        {R"({"filter_fields":{"app":"soccer"}})", "ac"},
        {R"({"sorts":[{"name":true}]})", "bac"},
        {R"({"sorts":[{"n":true},{"id":false}]})", "cab"},
        {R"({"sorts":[{"at":false}]})", "bac"},
        {R"({"page":2,"page_count":2})", "c"},
        {R"({"page":2147483647,"page_count":2147483647})", ""},
    };
    for (const auto& [body, expected] : cases) {
        std::string ids;
        for (const Json& record : RunQuery(body).records) {
            ids += record.at("id").as_string();
        }
        EXPECT_EQ(ids, expected) << body;
    }
}

TEST(Query, SelectsNestedFieldsAndCountsAllPages) {
    // `total` counts the matches before paging, so it stays 3 on a page of one. A selected name
    // that the record lacks leaves no key behind.
    const Page page = RunQuery(R"({"select_fields":["id",{"owner":["age"]},"absent"],"page_count":1})");
    EXPECT_EQ(Serialize(page.records).toStdString(), R"([{"id":"a","owner":{"age":3}}])");
    EXPECT_EQ(page.total, 3);
}

TEST(Query, RefusesWhatIsNoQuery) {
    for (const char* body : {R"({"page":0})", R"({"page_count":1e12})", R"({"sorts":["n"]})",
                             R"({"filter_fields":[]})", R"({"filter_fields":{"n":{"about":2}}})",
                             R"({"filter_fields":{"or":[1]}})", R"({"select_fields":[1]})"}) {
        EXPECT_THROW(RunQuery(body), ApiError) << body;
    }
}

} // namespace
} // namespace Vexlin::Sandbox
