/*
 * Runs the sandbox as a child process, or attaches to one that runs elsewhere, and works it
 * through control requests. Start launches the program, learns its port from its first line of
 * output and builds the client that the controls use. Control posts a command and Status reads one
 * value of the state; both pass through Checked, which turns a refusal into an exception. After
 * Stop or Kill, the controls need another Start.
 */
#include "tests/support/app/SandboxProcess.h"

#include <boost/json/parse.hpp>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace Vexlin::Testing {
namespace {

constexpr int TimeoutMs = 60'000;
constexpr int Ok = 200;

// Unlike SandboxAnswer::TextAt, this throws when the value is not a string, so an unexpected
// answer ends the test instead of passing for an empty text.
QString TextOf(const boost::json::value& value) {
    return QString::fromUtf8(value.as_string().c_str());
}

SandboxRequest ReadRequest(const boost::json::value& entry) {
    SandboxRequest request{
        .id = entry.at("id").to_number<int>(),
        .method = TextOf(entry.at("method")),
        .endpoint = TextOf(entry.at("endpoint")),
        .query = TextOf(entry.at("query")),
        .body = TextOf(entry.at("body")),
        .profileId = TextOf(entry.at("profile_id")),
        .status = entry.at("status").to_number<int>(),
    };
    for (const auto& header : entry.at("headers").as_object()) {
        request.headers.insert(header.key_c_str(), TextOf(header.value()));
    }
    return request;
}

// A status of 0, for an answer that never came whole, throws here as well.
SandboxAnswer Checked(SandboxAnswer answer) {
    if (answer.status != Ok) {
        throw std::runtime_error("A control of the sandbox failed: " + answer.body.toStdString());
    }
    return answer;
}

} // namespace

// Throws when the body is not JSON, an empty one included.
boost::json::value SandboxRequest::Json() const {
    return boost::json::parse(body.toStdString());
}

SandboxProcess::SandboxProcess(QStringList extraArguments)
    : ownFolder(std::in_place), folder(ownFolder->path()), extraArguments(std::move(extraArguments)) {
    // Errors go straight to the test's own output, while standard output stays readable for Start,
    // which takes the port from it.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // This runs in the child before the program is loaded. The kernel then kills the sandbox when
    // its parent dies, even in a crash that runs no destructor.
    process.setChildProcessModifier([parent = getpid()] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before the line above took effect, no signal will follow. The child
        // then has another parent, and ends itself.
        if (getppid() != parent) {
            _exit(EXIT_FAILURE);
        }
    });
    Start();
}

// Without a folder of its own this object starts no process, and IsRunning takes the other's
// sandbox to be up.
SandboxProcess::SandboxProcess(const QString& dataFolder, quint16 port) : folder(dataFolder), port(port) {
    controls.emplace(DataFolder(), port);
}

SandboxProcess::~SandboxProcess() {
    // This comes before the members go, so the sandbox has ended when its folder is deleted. An
    // attached object has no process to kill, and the other's sandbox runs on.
    Kill();
}

void SandboxProcess::Start() {
    // The port is 0 at the first start. Later starts pass the one learnt then, so that the app and
    // clients already made can still reach the sandbox.
    process.start(QFileInfo(VEXLIN_SANDBOX_PROGRAM).absoluteFilePath(),
                  QStringList{"--data-dir", DataFolder(), "--port", QString::number(port)} + extraArguments);
    // A first read may bring only part of the line, so this waits until the line is whole.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(TimeoutMs)) {
            throw std::runtime_error("The sandbox did not start: " + process.errorString().toStdString());
        }
    }
    // What follows the last colon is the port: a line ending in ":43125" gives 43125.
    port = process.readLine().trimmed().split(':').last().toUShort();
    // The former client's connection ended with the former process, so a new client takes its
    // place.
    controls.emplace(DataFolder(), port);
}

// True takes an end within the time limit, no death by a signal, and exit code 0.
bool SandboxProcess::Stop() {
    process.terminate();
    return process.waitForFinished(TimeoutMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == EXIT_SUCCESS;
}

void SandboxProcess::Kill() {
    process.kill();
    // Waiting makes sure that the process is gone, so Start can follow at once.
    process.waitForFinished(TimeoutMs);
}

SandboxAnswer SandboxProcess::Control(const QString& name, const boost::json::object& arguments) {
    return Checked(controls->Post("control://" + name, arguments));
}

boost::json::array SandboxProcess::Records(const QString& collection) {
    const boost::json::value records =
        Checked(controls->Get("control://records?collection=" + collection)).At("/records");
    return records.as_array();
}

std::optional<boost::json::object> SandboxProcess::Record(const QString& collection, const QString& id) {
    for (const boost::json::value& record : Records(collection)) {
        // Whole JSON values are compared, so a record whose id is a number is not found by the
        // same digits as text.
        if (record.at("id") == boost::json::value(id.toStdString())) {
            return record.as_object();
        }
    }
    return std::nullopt;
}

void SandboxProcess::SetMaintenance(bool isOn) {
    Control("maintenance", {{"on", isOn}});
}

void SandboxProcess::SetForceUpdate(bool isOn) {
    Control("force_update", {{"on", isOn}});
}

void SandboxProcess::ExpireToken() {
    Control("expire_tokens");
}

void SandboxProcess::ExpireRefreshToken() {
    Control("expire_tokens", {{"refresh", true}});
}

void SandboxProcess::SetRemoteConfig(const QString& section, const QString& key, const QString& value) {
    Control("remote_config",
            {{"section", section.toStdString()}, {"key", key.toStdString()}, {"value", value.toStdString()}});
}

void SandboxProcess::VerifyEmail() {
    Control("verify_email");
}

SandboxAnswer SandboxProcess::Grant(const boost::json::object& bundle) {
    return Control("grant", {{"bundle", bundle}});
}

QString SandboxProcess::PackName(const QString& edition, const QString& packId) {
    SandboxClient reader = NewClient();
    // The app must be set before signing in, since it goes into the headers of that request too.
    reader.app = edition.toLower();
    // A client of its own leaves the app's session alone. Its requests are then the latest ones,
    // though, which matters to a Grant or VerifyEmail that follows.
    reader.SignIn("FoilFinder");
    const boost::json::value packs =
        reader.Post("packs://pack_definitions/find").At("/data/pack_definitions");
    for (const boost::json::value& pack : packs.as_array()) {
        if (pack.at("id").as_string() == packId.toStdString()) {
            return QString::fromStdString(std::string(pack.at("english_name").as_string()));
        }
    }
    throw std::runtime_error("There is no pack " + packId.toStdString() + " in " + edition.toStdString());
}

void SandboxProcess::SetClock(const QDateTime& time) {
    // The time goes out in UTC with milliseconds, so the test machine's time zone has no effect.
    // Now reads the same format.
    Control("clock", {{"set", time.toUTC().toString(Qt::ISODateWithMs).toStdString()}, {"frozen", true}});
}

void SandboxProcess::AdvanceClock(double seconds) {
    Control("clock", {{"advance", seconds}});
}

QDateTime SandboxProcess::Now() {
    return QDateTime::fromString(TextOf(Status("/now")), Qt::ISODateWithMs);
}

int SandboxProcess::PushEvent(const boost::json::value& event) {
    return Control("push", {{"event", event}}).At("/sockets").to_number<int>();
}

void SandboxProcess::CloseSockets() {
    Control("close_sockets");
}

int SandboxProcess::OpenSocketCount() {
    return Status("/open_sockets").to_number<int>();
}

void SandboxProcess::FailNext(const QString& endpoint, int status, int errorCode, int times) {
    AddFault("fail", endpoint, times, {{"status", status}, {"code", errorCode}});
}

void SandboxProcess::AnswerNext(const QString& endpoint, const boost::json::value& body, int status,
                                int times) {
    // The effect is the same as for FailNext; a body in place of a code makes it an answer of the
    // test's choosing, by default with status 200.
    AddFault("fail", endpoint, times, {{"status", status}, {"body", body}});
}

void SandboxProcess::DropNext(const QString& endpoint, int times) {
    AddFault("drop", endpoint, times);
}

void SandboxProcess::GarbleNext(const QString& endpoint, int times) {
    AddFault("garble", endpoint, times);
}

void SandboxProcess::DelayNext(const QString& endpoint, double seconds, int times) {
    // Neither ReleaseAnswers nor ClearFaults resets this, so it tells that answers may be kept
    // back, not that some are.
    keepsAnswersBack = true;
    AddFault("delay", endpoint, times, {{"seconds", seconds}});
}

void SandboxProcess::HoldNext(const QString& endpoint, int times) {
    keepsAnswersBack = true;
    AddFault("hold", endpoint, times);
}

void SandboxProcess::ReleaseAnswers() {
    Control("release");
}

void SandboxProcess::ClearFaults() {
    Control("clear_faults");
}

std::vector<SandboxRequest> SandboxProcess::Requests(const QString& endpoint) {
    // The whole list is fetched at each call and filtered here. The endpoint must match exactly;
    // the "*" of the faults has no meaning here.
    const boost::json::value entries = Checked(controls->Get("control://requests")).At("/requests");
    std::vector<SandboxRequest> requests;
    for (const boost::json::value& entry : entries.as_array()) {
        if (endpoint.isEmpty() || TextOf(entry.at("endpoint")) == endpoint) {
            requests.push_back(ReadRequest(entry));
        }
    }
    return requests;
}

int SandboxProcess::HeldAnswerCount() {
    return static_cast<int>(Status("/held_answers").as_array().size());
}

QStringList SandboxProcess::UnknownEndpoints() {
    const boost::json::value names = Status("/unknown_endpoints");
    QStringList endpoints;
    for (const boost::json::value& name : names.as_array()) {
        endpoints.append(TextOf(name));
    }
    return endpoints;
}

void SandboxProcess::AddFault(const char* effect, const QString& endpoint, int times,
                              boost::json::object details) {
    details.insert({{"effect", effect}, {"endpoint", endpoint.toStdString()}, {"times", times}});
    Control("fault", details);
}

// Each call is a request of its own, so two values read in turn may come from different moments. A
// missing value is null, on which the callers' conversions throw.
boost::json::value SandboxProcess::Status(std::string_view pointer) {
    return Checked(controls->Get("control://status")).At(pointer);
}

} // namespace Vexlin::Testing
