/*
 * Reads a record from JSON and writes it back, to check a string list packed into one
 * comma-separated string and an enum stored by its name.
 */
#include "core/json/CSVStringList.h"
#include "core/json/SerializableEnum.h"
#include "platform/crashes/CrashReporter.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/engine/EngineTest.h"

#include <QFile>

namespace Vexlin {
namespace {

enum class AuthType { Unknown = -1, Guest = 2, Google };

struct User {
    RECORD(User);
    FIELD(CSVStringList, Tags, "tags");
    FIELD(SerializableEnum<AuthType>, Auth, "auth");
};

using WireTypes = Testing::EngineTest;

TEST_F(WireTypes, RoundTripInsideARecord) {
    const User user = FromJson<User>(R"({"tags":"a,,b","auth":"GOOGLE"})");
    // The empty middle item has to survive, so "a,,b" gives three strings and not two.
    EXPECT_EQ(user.Tags, (QStringList{"a", "", "b"}));
    EXPECT_EQ(ToJson(user), R"({"tags":"a,,b","auth":"google"})");
    EXPECT_EQ(ToJson(CSVStringList()), R"("")");
}

// Guest stands in for "fax" although Unknown is declared before it, and the report also leaves a
// file in the data folder.
TEST_F(WireTypes, AnUnknownNameIsReportedAndTheFirstValueStandsIn) {
    ExpectProblem("Failure to deserialize value 'fax' for enum");
    EXPECT_EQ(FromJson<User>(R"({"auth":"fax"})").Auth, AuthType::Guest);
    EXPECT_TRUE(QFile::exists(DataFolder::File(CrashReporter::FileName)));
}

} // namespace
} // namespace Vexlin
