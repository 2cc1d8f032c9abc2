/*
 * Merges progress rows from clients and returns those changed since a client's last sync. It works
 * through protobuf reflection, so sync treats all kinds of row alike: each repeated field is a
 * kind, and a row's identifying fields form its key. The stamps from tick decide what a reply
 * contains.
 */
#include "fake_server/api/fake_progress_store.h"

#include <QDateTime>
#include <algorithm>
#include <array>
#include <google/protobuf/descriptor.h>
#include <memory>

namespace testing_support {

namespace api = tavrimo::proto::api;
namespace pb = google::protobuf;

namespace {

// The fields that identify a progress row; the others are its values.
bool isKeyField(const std::string &name)
{
    static const std::array<std::string, 6> keys{"course_id",   "block_id",      "is_section",
                                                 "question_id", "multi_case_id", "station_id"};
    return std::find(keys.begin(), keys.end(), name) != keys.end();
}

// Copies the row, clears the fields that are not keys and serializes the rest, so rows that differ
// only in their values get the same string.
std::string keyOf(const pb::Message &row)
{
    std::unique_ptr<pb::Message> key(row.New());
    key->CopyFrom(row);
    const pb::Descriptor *descriptor = key->GetDescriptor();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const pb::FieldDescriptor *field = descriptor->field(i);
        if (!isKeyField(field->name()))
            key->GetReflection()->ClearField(key.get(), field);
    }
    return key->SerializeAsString();
}

// The repeated delta fields, the same numbers in the request and the reply.
template <typename Message>
std::vector<const pb::FieldDescriptor *> deltaFields()
{
    std::vector<const pb::FieldDescriptor *> fields;
    const pb::Descriptor *descriptor = Message::descriptor();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        if (descriptor->field(i)->is_repeated())
            fields.push_back(descriptor->field(i));
    }
    return fields;
}

} // namespace

qint64 FakeProgressStore::tick()
{
    // Strictly increasing even within one millisecond: after 1000 with the wall clock still at
    // 1000, it gives 1001. Otherwise a change could share the stamp of an earlier sync and be
    // skipped by the filter in sync.
    m_clockMs = std::max(m_clockMs + 1, QDateTime::currentMSecsSinceEpoch());
    return m_clockMs;
}

void FakeProgressStore::startNewEpoch(qint32 userId)
{
    UserProgress &user = m_users[userId];
    user.epoch += 1;
    user.rows.clear();
}

qint64 FakeProgressStore::epochOf(qint32 userId) const
{
    // A user not seen yet is at epoch 0, and asking does not create an entry.
    return m_users.value(userId).epoch;
}

api::UserProgressSyncEventOut FakeProgressStore::sync(qint32 userId, const api::UserProgressSyncEvent &event)
{
    UserProgress &user = m_users[userId];
    const qint64 now = tick();
    api::UserProgressSyncEventOut reply;
    reply.set_servertimems(now);
    reply.set_progressepoch(user.epoch);
    // Changes made under another epoch belong to progress that no longer exists.
    if (event.progressepoch() != user.epoch)
        return reply;

    const pb::Reflection *in = event.GetReflection();
    for (const pb::FieldDescriptor *field : deltaFields<api::UserProgressSyncEvent>()) {
        for (int i = 0; i < in->FieldSize(event, field); ++i) {
            const pb::Message &row = in->GetRepeatedMessage(event, field, i);
            // The last write wins, and a resent row gets a new stamp even if its values are the
            // same.
            user.rows[{field->number(), keyOf(row)}] = {row.SerializeAsString(), now};
        }
    }

    const pb::Reflection *out = reply.GetReflection();
    const pb::Descriptor *replyDescriptor = api::UserProgressSyncEventOut::descriptor();
    for (const auto &[key, row] : user.rows) {
        // Rows stored just now carry the current stamp, so they are normally echoed back too. A
        // last sync of 0 returns the whole snapshot.
        if (row.changedAtMs <= event.lastsyncatms())
            continue;
        pb::Message *entry = out->AddMessage(&reply, replyDescriptor->FindFieldByNumber(key.first));
        entry->ParseFromString(row.bytes);
    }
    return reply;
}

} // namespace testing_support
