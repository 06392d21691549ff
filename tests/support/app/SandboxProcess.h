#pragma once

#include "tests/support/app/SandboxClient.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

namespace Vexlin::Testing {

/// One request that a sandbox received. Passwords and tokens read "hidden".
struct SandboxRequest {
    boost::json::value Json() const;

    int id = 0;
    QString method;
    QString endpoint; ///< Such as "store://purchase", without the query.
    QString query;
    QMap<QString, QString> headers; ///< By lower-case name.
    QString body;
    QString profileId; ///< Empty without a valid session.
    int status = 0;    ///< 0 while unanswered, and when dropped.
};

/// A sandbox of a test's own, with a fresh data folder and a free port. It ends with this object, or with the
/// test's process. Every call blocks until the sandbox has acted, and throws when it refuses.
class SandboxProcess {
public:
    /// `times` for a fault that lasts until `ClearFaults`.
    static constexpr int Always = 0;

    explicit SandboxProcess(QStringList extraArguments = {});
    /// Works the controls of a sandbox that another process owns.
    SandboxProcess(const QString& dataFolder, quint16 port);
    ~SandboxProcess();

    QString DataFolder() const { return folder.absolutePath(); }
    QString SettingsPath() const { return folder.filePath("app-settings.ini"); }
    QString CertificatePath() const { return folder.filePath("certificate.pem"); }
    quint16 Port() const { return port; }
    qint64 ProcessId() const { return process.processId(); }

    /// A connection for acting as some user, apart from the app.
    SandboxClient NewClient() const { return {DataFolder(), port}; }

    /// Asks it to end, and returns whether it did so cleanly.
    bool Stop();
    void Kill();

    bool IsRunning() const { return !ownFolder || process.state() == QProcess::Running; }

    /// Starts it again after `Stop` or `Kill`, on the same folder and port.
    void Start();

    /// Any control of docs/sandbox.md, by its name.
    SandboxAnswer Control(const QString& name, const boost::json::object& arguments = {});
    /// The stored records of a collection, such as "trades", as the back end keeps them.
    boost::json::array Records(const QString& collection);
    /// The stored record of that id, or nothing.
    std::optional<boost::json::object> Record(const QString& collection, const QString& id);

    void SetMaintenance(bool isOn);
    void SetForceUpdate(bool isOn);
    void ExpireToken();
    void ExpireRefreshToken(); ///< The session token expires with it.
    void SetRemoteConfig(const QString& section, const QString& key, const QString& value);

    /// These two concern the user who made the latest request.
    void VerifyEmail();
    SandboxAnswer Grant(const boost::json::object& bundle);

    /// The name that an edition's store and packs give a pack of its catalogue, which differs from edition to
    /// edition; read as another collector, for tests that look for it on screen.
    QString PackName(const QString& edition, const QString& packId);

    /// Stops the clock at this time; from then on only the test moves it.
    void SetClock(const QDateTime& time);
    void AdvanceClock(double seconds);
    QDateTime Now();

    /// Sends to every open socket, and returns how many there are. A text is sent as it is.
    int PushEvent(const boost::json::value& event);
    void CloseSockets();
    int OpenSocketCount();

    /// Faults of an endpoint's next answers; a "*" at the end stands for any rest. `FailNext`, `AnswerNext`
    /// and `DropNext` leave the request undone, the others do it and spoil or keep back its answer.
    void FailNext(const QString& endpoint, int status = 500, int errorCode = 0, int times = 1);
    void AnswerNext(const QString& endpoint, const boost::json::value& body, int status = 200, int times = 1);
    void DropNext(const QString& endpoint, int times = 1);
    void GarbleNext(const QString& endpoint, int times = 1);
    void DelayNext(const QString& endpoint, double seconds, int times = 1); ///< By the sandbox's clock.
    void HoldNext(const QString& endpoint, int times = 1);
    void ReleaseAnswers();
    void ClearFaults();

    /// The requests received, oldest first; all of them unless an endpoint is named. Controls are left out.
    std::vector<SandboxRequest> Requests(const QString& endpoint = {});

    /// The delayed and held answers that a client still waits for.
    int HeldAnswerCount();
    /// Whether `DelayNext` or `HoldNext` was ever called. Unlike the count, this costs no request.
    bool KeepsAnswersBack() const { return keepsAnswersBack; }

    /// What was asked for that the sandbox lacks, such as "POST store://refund".
    QStringList UnknownEndpoints();

private:
    void AddFault(const char* effect, const QString& endpoint, int times, boost::json::object details = {});
    boost::json::value Status(std::string_view pointer);

    std::optional<QTemporaryDir> ownFolder;
    QDir folder;
    QStringList extraArguments;
    QProcess process;
    quint16 port = 0;
    bool keepsAnswersBack = false;
    std::optional<SandboxClient> controls;
};

} // namespace Vexlin::Testing
