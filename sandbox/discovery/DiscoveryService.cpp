#include "sandbox/frame/Api.h"

namespace Vexlin::Sandbox {
namespace {

Json TellTime(Call& call) {
    return Record({{"current_ts", call.Now()}});
}

const Service discovery([](Api& api) {
    // During maintenance no request gets as far as its handler.
    api.Get("discovery://maintenance_mode", [](Call&) { return Object(); }).Public();
    api.Get("discovery://on_app_opened", TellTime);
    api.Get("discovery://on_app_focus", TellTime);
});

} // namespace
} // namespace Vexlin::Sandbox
