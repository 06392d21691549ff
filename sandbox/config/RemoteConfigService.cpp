/*
 * Keeps one stored record of texts per section, and answers a read and a write alike with the
 * whole table of sections.
 */
#include "sandbox/frame/Api.h"

namespace Vexlin::Sandbox {
namespace {

constexpr auto Sections = "remote_config";

/// The values that win over the app's own settings: texts by section and key.
Json Resources(Call& call) {
    Object resources;
    for (const Object& section : call.Store(Sections).All()) {
        resources[section.at("id").as_string()] = ObjectAt(section, "values");
    }
    return Record({{"resources", resources}});
}

Json SetValue(Call& call) {
    const QString name = RequiredText(call.body, "section");
    const std::string key = RequiredText(call.body, "key").toStdString();
    Object values = ObjectAt(call.Store(Sections).Find(name).value_or(Object()), "values");
    // A null value removes the key, and anything else is stored as text. The section's values are
    // read, changed and put back together, so its other keys stay as they were.
    if (ValueAt(call.body, "value").is_null()) {
        values.erase(key);
    } else {
        values[key] = ToJson(TextAt(call.body, "value"));
    }
    call.Store(Sections).Put(Record({{"id", name}, {"values", values}}));
    return Resources(call);
}

const Service remoteConfig([](Api& api) {
    api.Get("config://resources", Resources);
    api.Post("control://remote_config", SetValue);
});

} // namespace
} // namespace Vexlin::Sandbox
