#include "sandbox/frame/Api.h"

namespace Vexlin::Sandbox {
namespace {

constexpr auto Waiting = "push_messages";

/// The push messages that wait for a device, oldest first. Each is handed out once.
Json Collect(Call& call) {
    const QString token = RequiredText(call.body, "token");
    Array messages;
    for (const Object& message : call.Store(Waiting).Where("token", token)) {
        messages.push_back(ObjectAt(message, "message"));
        call.Store(Waiting).Remove(TextAt(message, "id"));
    }
    return Record({{"messages", messages}});
}

/// Queues a message for one device: "title" and "body" make its visible part (leave both out for a message
/// with data alone), "data" holds texts, and "opened" says that the user tapped it in the tray.
Json Send(Call& call) {
    Object message = Record({{"data", ObjectAt(call.body, "data")}, {"opened", FlagAt(call.body, "opened")}});
    if (call.body.contains("title") || call.body.contains("body")) {
        message["notification"] =
            Record({{"title", TextAt(call.body, "title")}, {"body", TextAt(call.body, "body")}});
    }
    call.Store(Waiting).Put(Record({{"token", RequiredText(call.body, "token")}, {"message", message}}));
    return Record({{"queued", true}});
}

const Service push([](Api& api) {
    api.Get("config://push/messages", Collect);
    api.Post("control://push_message", Send);
});

} // namespace
} // namespace Vexlin::Sandbox
