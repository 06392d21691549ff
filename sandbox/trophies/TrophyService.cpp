#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"

namespace Vexlin::Sandbox {
namespace {

Json FindInstances(Call& call) {
    return Record({{"trophy_instances", Query(call.body).Run(call.Store("trophy_instances").All()).records}});
}

Json FindDefinitions(Call& call) {
    return Record(
        {{"trophy_definitions", Query(call.body).Run(call.Store("trophy_definitions").All()).records}});
}

/// How many of the trophies that the filter names a profile has; the page of the request does not count.
Json CountOwned(Call& call) {
    Object query = call.body;
    query.erase("page");
    query.erase("page_count");
    return Record({{"count", Query(query).Run(call.Store("trophy_instances").All()).total}});
}

const Service trophies([](Api& api) {
    api.Post("dispensary://trophy_instances/find", FindInstances);
    api.Post("dispensary://trophy_definitions/find", FindDefinitions);
    api.Post("dispensary://trophy_instances/owned_count", CountOwned);
});

} // namespace
} // namespace Vexlin::Sandbox
