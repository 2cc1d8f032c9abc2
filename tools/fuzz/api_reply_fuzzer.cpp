// Replies of the API server: the body of a 200 as each reply message and its mapping (the sync
// reply's too), and the body of any other status as the error text.
#include "data/api/api_mapping.h"
#include "data/api/server_api_errors.h"
#include "data/progress_sync/progress_wire_mapping.h"
#include "data/proto/api_account.pb.h"
#include "data/proto/api_progress.pb.h"
#include "data/proto/api_streak.pb.h"
#include "quiet_protobuf.h"

#include <cstddef>
#include <cstdint>

namespace {

namespace api = tavrimo::proto::api;

template <typename Reply>
bool parse(const QByteArray &body, Reply &reply)
{
    return reply.ParseFromArray(body.constData(), int(body.size()));
}

template <typename... Replies>
void parseOnly(const QByteArray &body)
{
    (Replies().ParseFromArray(body.constData(), int(body.size())), ...);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    tavrimo::fuzzing::quietProtobuf();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));

    if (api::LoginEventOut login; parse(body, login))
        tavrimo::loginResultFromReply(login);
    if (api::GetStreakReminderScheduleResponse schedule; parse(body, schedule))
        tavrimo::remindersFromReply(schedule);
    if (api::SetStreakReminderScheduleResponse set; parse(body, set))
        tavrimo::reminderResponseFromReply(set);
    if (api::UserProgressSyncEventOut sync; parse(body, sync))
        tavrimo::fromWire(sync);
    parseOnly<api::SignUpEventOut, api::VerifyEmailEventOut, api::CheckTokenEventOut,
              api::RestorePassword::StartEventOut, api::RestorePassword::ConfirmEmailEventOut,
              api::RestorePassword::SetNewPasswordEventOut, api::DropAllLoggedDevices::StartEventOut,
              api::DropAllLoggedDevices::ConfirmEmailEventOut, api::DeviceInfoSyncResponse,
              api::CleanupUserProgressEventOut, api::ClearUserProgressEventOut, api::GetStreakStatusEventOut,
              api::FinishStreakDayEventOut, api::GetFirstCompletedStreakDayEventOut, api::GetMonthStreakStateEventOut,
              api::GetExamHistoryResponse, api::ClearExamHistoryResponse>(body);

    // An error reply: the first kilobyte of the body, as text, with the status.
    const tavrimo::ServerApiCommonError error(500, QString::fromUtf8(body.left(1024)));
    return error.what()[0] == '\0';
}
