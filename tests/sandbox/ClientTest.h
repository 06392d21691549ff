#pragma once

#include "tests/support/app/SandboxProcess.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <gmock/gmock.h>

namespace Vexlin::Testing {

/// A running sandbox and a client that has not signed in yet.
class ClientTest : public testing::Test {
protected:
    static boost::json::object Parsed(std::string_view json) { return boost::json::parse(json).as_object(); }

    boost::json::value OwnProfile(std::string_view pointer) {
        return client
            .Post("users://profiles/find_one", {{"filter_fields", {{"id", client.profileId.toStdString()}}}})
            .At("/data/profile" + std::string(pointer));
    }

    SandboxProcess sandbox;
    SandboxClient client = sandbox.NewClient();
};

} // namespace Vexlin::Testing
