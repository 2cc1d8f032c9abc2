/*
 * Copies the ids picked for removal into the request message of the progress clean-up, one loop
 * per list, without filtering, sorting or merging them. An empty list adds no entries to its
 * field.
 */
#include "data/progress_sync/progress_cleanup_wire_mapping.h"

namespace tavrimo {

proto::api::CleanupUserProgressEvent toWire(const ProgressIdsToRemove &ids)
{
    proto::api::CleanupUserProgressEvent event;
    for (const QuestionId &id : ids.questions) {
        // The add call appends an entry that the event owns and returns a pointer to it, so
        // nothing is freed here.
        auto *entry = event.add_questionstoremove();
        entry->set_courseid(id.courseId.id.toStdString());
        entry->set_questionid(id.id);
    }
    for (const MultiCaseId &id : ids.multiCases) {
        auto *entry = event.add_multicasestoremove();
        entry->set_courseid(id.courseId.id.toStdString());
        entry->set_multicaseid(id.id.toStdString());
    }
    for (const QuestionsPackId &id : ids.blocks) {
        auto *entry = event.add_blockstoremove();
        entry->set_courseid(id.courseId.id.toStdString());
        entry->set_blockid(id.id);
        // The flag goes along with the number because both are part of a pack's id.
        entry->set_issection(id.isSection);
    }
    for (const PracticeStationId &id : ids.stations) {
        auto *entry = event.add_stationstoremove();
        entry->set_courseid(id.courseId.id.toStdString());
        entry->set_stationid(id.id);
    }
    for (const PracticeQuestionId &id : ids.practiceQuestions) {
        auto *entry = event.add_practicequestionstoremove();
        entry->set_courseid(id.courseId.id.toStdString());
        entry->set_questionid(id.id);
    }
    return event;
}

} // namespace tavrimo
