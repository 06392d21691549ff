/*
 * These tests pin down how JSON text becomes records or loose values, and how both are written
 * back. The records declared first cover the kinds of field: defaults, keys that differ from the
 * member's name, inheritance, nesting, shared pointers and enums. Text can reach a record directly
 * with `FromJson`, or through `ParseJson` and `FromValue`, and both ways must agree. Later tests
 * cover cloning, form fields and the conversions of a single `Value`.
 */
#include "engine/records/Json.h"
#include "engine/text/Numbers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <random>

namespace Vexlin {
namespace {

enum class Rarity { Common, Rare };

struct Identified {
    RECORD(Identified);
    FIELD(QString, Id, "id");
};

struct Layer {
    RECORD(Layer);
    FIELD(std::optional<int>, Level, "level");
    FIELD(double, Depth, "depth");

    // A bare integer in place of a layer counts as nothing sent, so `"front":3` leaves the pointer
    // null instead of raising an error.
    static bool ReadsAsAbsent(const Value& wire) { return wire.IsInteger(); }
};

// A last argument to `FIELD` is the value kept when the key is absent, so "{}" gives a `Template`
// of "0". A field with no key of its own, such as `serial`, uses its member name.
struct Card : Identified {
    RECORD(Card, Identified);
    FIELD(QString, Template, "template", "0");
    FIELD(qint64, serial);
    FIELD(int, Year, "year");
    FIELD(bool, Locked, "locked");
    FIELD(float, Boost, "boost", 1);
    FIELD(Rarity, Tier, "tier");
    // Written by name, where `Tier` is written as a number: the same value gives "Rare" here and 1
    // there. Both read either form.
    FIELD(ByName<Rarity>, Label, "label");
    FIELD(QStringList, Types, "types", "card");
    FIELD(StringMap<Layer>, Layers, "layers");
    FIELD(std::shared_ptr<Layer>, Front, "front");
    // Left out of the output when null, where a null `Front` is written as null.
    SPARSE_FIELD(std::shared_ptr<Layer>, Back, "back");
    // Read and written as JSON like the others, but absent from the list that `SelectFields`
    // gives.
    COMPUTED_FIELD(Value, Options, "options");

    // Stays at -1 unless `AfterParse` has run, so a parsed card with no layers (0) differs from
    // one made in code.
    int layerCount = -1;

    // Runs once the fields are filled, as the count of `Layers` depends on them.
    void AfterParse() { layerCount = Layers.Count(); }
};

template <class T>
struct Envelope : Identified {
    RECORD(Envelope, Identified);
    FIELD(int, status);
    FIELD(T, data);
};

struct Query : PolymorphicRecord {
    RECORD(Query);
    FIELD(ValueMap, Filter, "filter");
};

struct PagedQuery : Query {
    RECORD(PagedQuery, Query);
    FIELD(int, Page, "page", 1);
};

// Replies are shared pointers to the same type, so a comment can contain itself; the cloning test
// uses this.
struct Comment {
    RECORD(Comment);
    FIELD(QList<std::shared_ptr<Comment>>, Replies, "replies");
};

// A text that reads without an error yields "no error", which matches none of the expected
// fragments, so a missing exception fails its case.
std::string ErrorOf(const QByteArray& json) {
    try {
        FromJson<Envelope<QList<Card>>>(json);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Json, RecordRoundTripsWithItsKeyOrder) {
    // The serial is 2^53 + 1, which a double cannot hold, so integers must not pass through one.
    // The layers come as z before a to show that keys are not sorted, and 0.1 must come back from
    // a float without extra digits.
    const QByteArray json =
        R"({"id":"e","status":200,"data":[{"id":"é\"\n","template":"",)"
        R"("serial":9007199254740993,"year":-3,"locked":true,"boost":0.1,"tier":1,)"
        R"("label":"Rare","types":[],"layers":{"z":{"level":0,"depth":0.3},)"
        R"("a":{"level":null,"depth":2}},"front":null,"options":{"y":[1,{}],"x":null}}]})";
    const auto envelope = FromJson<Envelope<QList<Card>>>(json);
    EXPECT_EQ(ToJsonBytes(envelope).toStdString(), json.toStdString());
    EXPECT_EQ(envelope.data[0].layerCount, 2);
}

TEST(Json, AbsentNullAndEmptyStayDistinct) {
    EXPECT_EQ(FromJson<Card>(R"({"unknown":[1]})").Template, "0");
    EXPECT_EQ(FromJson<Card>("{}").Types, QStringList{"card"});
    // Null replaces the default "0" with a null string, while an empty text gives a string that is
    // empty but not null.
    EXPECT_TRUE(FromJson<Card>(R"({"template":null,"year":null})").Template.isNull());
    EXPECT_FALSE(FromJson<Card>(R"({"template":""})").Template.isNull());
    EXPECT_EQ(FromJson<Card>(R"({"front":3})").Front, nullptr);
}

TEST(Json, AcceptsTheServersLooseTyping) {
    const Card card =
        FromJson<Card>(R"({"id":12,"template":1.5,"year":-3.9,"locked":2,"tier":"Rare","label":1})");
    EXPECT_EQ(card.Id, "12");
    EXPECT_EQ(card.Template, "1.5");
    // Fractions are cut toward zero: -3.9 gives -3, not -4.
    EXPECT_EQ(card.Year, -3);
    EXPECT_TRUE(card.Locked);
    EXPECT_EQ(card.Tier, Rarity::Rare);
    EXPECT_EQ(card.Label, Rarity::Rare);
    // Texts count as true for yes, true or 1 in whatever case; "2" is false, although the number 2
    // read as true above.
    EXPECT_EQ(FromJson<std::vector<bool>>(R"(["yEs","true","1","no","","2",0])"),
              (std::vector{true, true, true, false, false, false, false}));
}

TEST(Json, ErrorsNameTheFieldOrTheOffset) {
    // Broken syntax is reported by offset: the cut-off text is 17 bytes long and fails at its end,
    // and the run of brackets is refused at a nesting of 128. Values that do not fit are reported
    // by path, such as 3000000000 for an int or 1e39 for a float.
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "offset 0"},
        {"<html>", "offset 0"},
        {R"({"data":[{"id":"a)", "offset 17"},
        {"{} x", "offset 3"},
        {QByteArray(100'000, '['), "offset 128"},
        {"[]", "an object at $,"},
        {R"({"data":[{},{"year":"1999"}]})", "$.data[1].year"},
        {R"({"data":[{"year":3000000000}]})", "$.data[0].year"},
        {R"({"data":[{"serial":1e300}]})", "$.data[0].serial"},
        {R"({"data":[{"boost":1e39}]})", "$.data[0].boost"},
        {R"({"data":[{"layers":{"top":{"depth":-1e400}}}]})", "$.data[0].layers.top.depth"},
        {R"({"data":[{"tier":"Epic"}]})", "$.data[0].tier"},
        {R"({"data":[{"layers":{"top":{"depth":[]}}}]})", "$.data[0].layers.top.depth"},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_THAT(ErrorOf(json), testing::HasSubstr(expected));
    }
}

// A text is read into records straight from its parse; reading it as values first must come to the same.
TEST(Json, ReadingTheTextAndReadingItsValuesAgree) {
    const QByteArray texts[] = {
        "\xEF\xBB\xBF{\"status\":1}",
        R"({"data":[{"year":1,"id":"a","year":2,"layers":{"z":{"depth":1},"a":{},"z":{"depth":5}}}]})",
        R"({"data":[{"options":{"k":1,"j":[true,null],"k":{"deep":"\u00e9\ud83d\ude00"}}}]})",
        R"({"d\u0061ta":[{"\u0069d":"x\ty","types":["a","b\\"],"front":{"level":2.9,"depth":"0.5"}}]})",
        R"({"data":[{"id":"\u00e9","layers":{"\u00e9":{"level":1}},"boost":1e-400,"serial":-0}]})",
        R"({"data":[{"tier":"Rare","label":0,"locked":"yes","template":12.50,"year":1e2}]})",
        R"({"data":[{"front":7,"back":{"level":null},"options":[]}],"status":null})",
        R"({"data":[],"data":[{"id":"second"}]})",
        "{\"data\":[{\"\xEF\xBB\xBFid\":\"a\",\"year\":1,\"id\":\"b\",\"layers\":{"
        "\"\xEF\xBB\xBF\xEF\xBB\xBFz\":{}}}]}",
        R"({"data":[{"year":"x","locked":[]}]})",
        R"({"data":[{"layers":{"a":{"depth":{}}}}]})",
        R"({"data":[{"types":{"0":"a"}}]})",
        R"({"data":[{"types":[1,[2]]}]})",
        R"({"data":{"id":1}})",
        R"({"data":[{"serial":18446744073709551615}]})",
        R"({"status":"200"})",
        R"([{"id":1}])",
        R"("text")",
    };
    using Page = Envelope<QList<Card>>;
    // Errors are turned into text as well, so inputs that must fail are compared by message and
    // not merely by the fact of failing.
    const auto read = [](const auto& reading) -> std::string {
        try {
            return ToJsonBytes(reading()).toStdString();
        } catch (const JsonError& error) {
            return error.what();
        }
    };
    for (const QByteArray& text : texts) {
        EXPECT_EQ(read([&] { return FromJson<Page>(text); }),
                  read([&] { return FromValue<Page>(ParseJson(text)); }))
            << text.toStdString();
    }
    // Of two equal keys the later value wins, but the key keeps its first place: z stays before a.
    EXPECT_EQ(FromJson<Page>(texts[1]).data[0].Year, 2);
    EXPECT_EQ(FromJson<Page>(texts[1]).data[0].Layers.Keys(), (QStringList{"z", "a"}));
    EXPECT_EQ(ParseJson(texts[2]).ToString(),
              R"({"data":[{"options":{"k":{"deep":"é😀"},"j":[true,null]}}]})");
}

// The parser hands over an escaped text in pieces once it outgrows its buffer, and a plain one in place.
TEST(Json, LongTextsReadWholeWithTheirEscapes) {
    // A piece is 11 bytes of JSON, so 3000 of them make 33,000 bytes that decode to 12,000
    // characters. The changing digit would show pieces lost or put in the wrong order.
    QByteArray escaped;
    QString expected;
    for (int piece = 0; piece < 3000; ++piece) {
        escaped += R"(\u00e9\n\")" + QByteArray::number(piece % 10);
        expected += QString::fromUtf8("é\n\"") + QString::number(piece % 10);
    }
    const QByteArray plain(20'000, 'p');
    // Long texts stand as key, as value and as list item, both escaped and plain, since these may
    // be read along different paths.
    const QByteArray json = "{\"" + escaped + "\":\"" + escaped + "\",\"id\":\"" + plain + "\",\"k" +
                            escaped + "\":[\"" + plain + "\",\"" + escaped + "x\"]}";

    const Value parsed = ParseJson(json);
    ASSERT_EQ(parsed.AsMap()->Count(), 3);
    EXPECT_EQ(parsed.AsMap()->Keys(), (QStringList{expected, "id", 'k' + expected}));
    EXPECT_EQ(parsed[expected].ToString(), expected);
    EXPECT_EQ(parsed["id"].ToString(), QString(plain));
    const ValueList& items = *parsed['k' + expected].AsList();
    EXPECT_EQ(items[0].ToString(), QString(plain));
    EXPECT_EQ(items[1].ToString(), expected + 'x');
    EXPECT_EQ(FromJson<Identified>(json).Id, QString(plain));
    EXPECT_EQ(FromJson<StringMap<Value>>(json).Keys(), parsed.AsMap()->Keys());
}

TEST(Json, FractionsReadAsTheirTextParsed) {
    QStringList texts = {"0.3",
                         "-0.0",
                         "1e-400",
                         "4.9e-324",
                         "2.2250738585072011e-308",
                         "1.7976931348623157e308",
                         "1e309",
                         "9007199254740993.0",
                         "18446744073709551616",
                         "0.1e1",
                         "123456789012345678901e-21"};
    // A fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int count = 0; count < 2000; ++count) {
        const auto digits = QString::number(random() % 100'000'000'000ULL);
        const QString mantissa = digits.size() > 1 ? digits.left(1) + '.' + digits.mid(1) : digits;
        // Exponents run from -340 to 319, past both ends of what a double can hold.
        texts.append(mantissa + 'e' + QString::number(int(random() % 660) - 340));
    }
    for (const QString& text : texts) {
        const Value number = ParseJson(('[' + text + ']').toUtf8()).AsList()->at(0);
        // Texts that `ParseDouble` refuses are skipped, as there is nothing to compare with.
        if (const std::optional<double> parsed = ParseDouble(text)) {
            // Comparing bits tells -0.0 from 0.0, which compare as equal, and catches an error in
            // the last place.
            EXPECT_EQ(std::bit_cast<quint64>(number.To<double>()), std::bit_cast<quint64>(*parsed))
                << text.toStdString();
        }
    }
}

TEST(Json, PolymorphicRecordsActAsTheirOwnClass) {
    PagedQuery paged;
    paged.Filter = {{"id", ValueMap{{"has_any", QStringList{"a"}}}}};
    // The static type here is the base, yet `page` must still be written, and a shallow copy must
    // keep the derived class.
    const Query& query = paged;
    EXPECT_EQ(ToJson(query), R"({"filter":{"id":{"has_any":["a"]}},"page":1})");
    EXPECT_EQ(ToJson(ShallowCopyOf(query)), ToJson(paged));
}

TEST(Records, GiveFormBodiesAndSelectLists) {
    const StringMap<QString> form = FormFields(Card{});
    // An `Id` that was never set gives no entry, and form keys are member names, not JSON keys.
    EXPECT_FALSE(form.Contains("Id"));
    EXPECT_EQ(form.Keys().mid(0, 2), (QStringList{"Template", "serial"}));
    EXPECT_EQ(form.At("Locked"), "False");
    EXPECT_EQ(
        ToJson(SelectFields<Card>()),
        R"(["id","template","serial","year","locked","boost","tier","label","types","layers","front","back"])");
}

TEST(Records, DeepCloneKeepsSharingAndCyclesInsideTheCopy) {
    Card card;
    // Both fields point to one layer. The copy must have a new layer, but again a single one for
    // both fields.
    card.Front = card.Back = std::make_shared<Layer>(Layer{.Depth = 4});
    const Card copy = DeepClone(card);
    EXPECT_NE(copy.Front, card.Front);
    EXPECT_EQ(copy.Front, copy.Back);
    EXPECT_EQ(copy.Front->Depth, 4);

    const auto comment = std::make_shared<Comment>();
    // The comment is its own reply, so a clone that did not remember what it had already copied
    // would never end.
    comment->Replies = {comment};
    const auto clone = DeepClone(comment);
    EXPECT_NE(clone, comment);
    EXPECT_EQ(clone->Replies[0], clone);
}

TEST(Value, CopiesAreIndependent) {
    const Value original = ParseJson(R"({"a":1,"b":[1],"c":3})");
    Value copy = original;
    copy.AsMap()->Remove("a");
    // The change is made in a nested list, so a copy that shared its inner values would alter the
    // original too.
    copy.AsMap()->Find("b")->AsList()->append(2);
    EXPECT_EQ(copy.ToString(), R"({"b":[1,2],"c":3})");
    EXPECT_EQ(copy["c"], 3.0);
    EXPECT_EQ(original.ToString(), R"({"a":1,"b":[1],"c":3})");
}

TEST(Value, ConvertsOnlyWhatFits) {
    EXPECT_EQ(Value(2.5).To<int>(), 2);
    EXPECT_EQ(Value(" 2.5").To<float>(), 2.5F);
    // The number 2.5 is cut to 2, but a text must itself be an integer to become one.
    EXPECT_EQ(Value("2.5").TryTo<int>(), std::nullopt);
    EXPECT_EQ(Value(3e9).TryTo<int>(), std::nullopt);
    // Stricter than reading a record, where "yes" counts as true.
    EXPECT_EQ(Value("yes").TryTo<bool>(), std::nullopt);
    EXPECT_EQ(Value(1).To<Rarity>(), Rarity::Rare);
    EXPECT_THROW(Value().To<QString>(), FormatError);

    const Value boxed = Value::Box(Layer{.Depth = 2});
    EXPECT_EQ(boxed.Unbox<Layer>()->Depth, 2);
    // Unboxing as another type gives null rather than throwing.
    EXPECT_EQ(boxed.Unbox<Card>(), nullptr);
}

} // namespace
} // namespace Vexlin
