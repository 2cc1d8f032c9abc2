#pragma once

#include "fake_server/api/fake_accounts.h"
#include "fake_server/api/fake_exam_history.h"
#include "fake_server/api/fake_progress_store.h"
#include "fake_server/api/fake_reminder_schedules.h"
#include "fake_server/api/fake_streak_store.h"
#include "fake_server/fake_request.h"
#include "fake_server/fake_response.h"

#include <QHash>
#include <QList>
#include <functional>
#include <google/protobuf/message_lite.h>

namespace testing_support {

class FakeServer;

// The API server's endpoints, independent of the transport: a request in, a response out.
// Every request must carry the common frame headers; endpoints that need the user answer 401
// without a known token. The account, streak, reminder, exam-history and progress-sync endpoints keep
// real state per user; the clean-up and clear endpoints answer what a test put in with setReply (an
// empty message by default). A reply set for a stateful endpoint replaces its answer.
class FakeApiBackend {
public:
    explicit FakeApiBackend(FakeAccounts accounts = FakeAccounts::withCannedUsers());

    FakeResponse handle(const FakeRequest &request);

    FakeAccounts &accounts() { return m_accounts; }
    FakeProgressStore &progress() { return m_progress; }
    FakeStreakStore &streak() { return m_streak; }
    FakeExamHistory &exams() { return m_exams; }
    FakeReminderSchedules &reminders() { return m_reminders; }

    // The next request to `path` gets this answer instead of the endpoint's own (a 401, a
    // redirect, a reply no client should accept, ...). Answers queue up per path.
    void respondNext(const QByteArray &path, FakeResponse response);
    void setReply(const QByteArray &path, const google::protobuf::MessageLite &reply);

    // Mounts every endpoint on the server's router.
    void mountOn(FakeServer &server);

private:
    using Handler = std::function<FakeResponse(const FakeRequest &request)>;
    struct Endpoint {
        QByteArray method;
        bool needsToken = false;
        Handler handler;
    };

    void addEndpoint(const QByteArray &method, const QByteArray &path, bool needsToken, Handler handler);
    void addCannedEndpoint(const QByteArray &method, const QByteArray &path);
    void addAccountEndpoints();
    void addProgressSyncEndpoint();
    void addStreakEndpoints();
    void addExamHistoryEndpoints();
    void addReminderEndpoints();
    // A token endpoint whose body is `Event`, answered by `answer`(user id, event) unless a reply is set.
    template <typename Event, typename Answer>
    void addUserEndpoint(const QByteArray &method, const QByteArray &path, Answer answer);
    qint32 userOf(const FakeRequest &request) const;

    FakeAccounts m_accounts;
    FakeProgressStore m_progress;
    FakeStreakStore m_streak;
    FakeExamHistory m_exams;
    FakeReminderSchedules m_reminders;
    QHash<QByteArray, Endpoint> m_endpoints;
    QHash<QByteArray, QByteArray> m_cannedReplies;
    QHash<QByteArray, QList<FakeResponse>> m_nextResponses;
};

// A 200 whose body no message parses from: a length-delimited field cut short.
FakeResponse garbageApiReply();
FakeResponse apiReply(const google::protobuf::MessageLite &message);
FakeResponse apiError(int status, QByteArray text = {});

// The requests of the log that went to exactly this path.
QList<FakeRequest> requestsTo(const QList<FakeRequest> &log, const QByteArray &path);

} // namespace testing_support
