#pragma once

#include "data/proto/api_progress.pb.h"

#include <QHash>
#include <map>
#include <string>
#include <utility>

namespace testing_support {

// Each user's progress as the API server keeps it, in memory: one row per key and kind, stamped
// with the server time of its last change, under the user's progress epoch. A sync stores the
// client's rows and answers every row changed after the client's last sync; a client of another
// epoch gets the current epoch and nothing else, and then asks again for the whole snapshot.
class FakeProgressStore {
public:
    tavrimo::proto::api::UserProgressSyncEventOut sync(qint32 userId,
                                                       const tavrimo::proto::api::UserProgressSyncEvent &event);

    // The user's progress was cleared elsewhere: a new epoch with no rows.
    void startNewEpoch(qint32 userId);
    qint64 epochOf(qint32 userId) const;

private:
    struct Row {
        std::string bytes;
        qint64 changedAtMs = 0;
    };
    struct UserProgress {
        qint64 epoch = 0;
        // (field number of the kind, key fields of the row) -> row.
        std::map<std::pair<int, std::string>, Row> rows;
    };

    qint64 tick();

    QHash<qint32, UserProgress> m_users;
    qint64 m_clockMs = 0;
};

} // namespace testing_support
