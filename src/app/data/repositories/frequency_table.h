#pragma once

#include "data/db/schema/velmora_database.h"
#include "domain/entities/course_id.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <utility>

namespace tavrimo {

class ProgressClock;
class SyncTrigger;

// A table counting how often each question (id within a course) was given: the test questions
// and the practice questions keep the same kind of count.
class FrequencyTable {
public:
    FrequencyTable(VelmoraDatabase &database, SyncTrigger &syncTrigger, ProgressClock &clock, QString table);

    // Question id to count.
    Stream<QHash<int, int>> counts(CourseId courseId);
    // A question listed twice counts twice; one transaction, then the trigger.
    QCoro::Task<> increment(QList<std::pair<int, CourseId>> questions);
    QCoro::Task<> deleteForCourse(CourseId courseId);
    QCoro::Task<bool> hasAny();
    QCoro::Task<> deleteEntry(int questionId, CourseId courseId);

private:
    VelmoraDatabase &m_database;
    SyncTrigger &m_syncTrigger;
    ProgressClock &m_clock;
    QString m_table;
};

} // namespace tavrimo
