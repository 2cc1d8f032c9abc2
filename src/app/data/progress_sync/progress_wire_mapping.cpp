/*
 * Translates progress between the app's deltas and the protobuf messages, in both directions. For
 * a request, each delta is visited by RequestWriter, whose overload for its type appends an entry
 * to the matching repeated field. For a reply, the fields are walked one by one into a single
 * list. The order of deltas within a kind survives either way, but the order between different
 * kinds does not, because the messages keep each kind apart.
 */
#include "data/progress_sync/progress_wire_mapping.h"

#include "data/proto/proto_strings.h"

namespace tavrimo {

namespace wire = proto::progress;

namespace {

using proto_strings::text;

// Shares its name with the imported text, and the argument decides the direction: a CourseId
// becomes a std::string, a std::string becomes a QString.
std::string text(const CourseId &courseId)
{
    return courseId.id.toStdString();
}
CourseId course(const std::string &value)
{
    return CourseId{text(value)};
}

// Without a default label the compiler can warn about a medal added to the enum but not handled
// here.
wire::MultiCaseMedal medalToWire(MultiCaseMedal medal)
{
    switch (medal) {
    case MultiCaseMedal::bronze:
        return wire::BRONZE;
    case MultiCaseMedal::silver:
        return wire::SILVER;
    case MultiCaseMedal::gold:
        return wire::GOLD;
    case MultiCaseMedal::none:
        break;
    }
    return wire::NONE;
}

// Takes a plain int so that the default label catches every number other than the three named
// medals, NONE among them.
MultiCaseMedal medalFromWire(int medal)
{
    switch (medal) {
    case wire::BRONZE:
        return MultiCaseMedal::bronze;
    case wire::SILVER:
        return MultiCaseMedal::silver;
    case wire::GOLD:
        return MultiCaseMedal::gold;
    default:
        return MultiCaseMedal::none;
    }
}

// The visitor needs an overload for each alternative of ProgressDelta, so a new kind of delta
// without one fails to compile at std::visit.
struct RequestWriter {
    // Held by reference: the event must outlive the writer, and entries from successive visits
    // gather in the same message.
    proto::api::UserProgressSyncEvent &event;

    void operator()(const CompletedBlockDelta &d)
    {
        // The returned entry belongs to the event, as in the overloads below, and is filled in
        // place.
        auto *m = event.add_completedblocks();
        m->set_course_id(text(d.id.courseId));
        m->set_block_id(d.id.id);
        m->set_is_section(d.id.isSection);
        m->set_best_percent(d.bestPercent);
        m->set_is_finished(d.isFinished);
    }
    void operator()(const FavoriteQuestionDelta &d)
    {
        auto *m = event.add_favoritequestions();
        m->set_course_id(text(d.id.courseId));
        m->set_question_id(d.id.id);
        // Setters name their field, so their order is free here, unlike the positional values that
        // fromWire uses for the same two flags.
        m->set_is_learned(d.isLearned);
        m->set_is_favorite(d.isFavorite);
    }
    void operator()(const QuestionMistakeDelta &d)
    {
        auto *m = event.add_questionmistakes();
        m->set_course_id(text(d.id.courseId));
        m->set_question_id(d.id.id);
        m->set_havemistake(d.haveMistake);
        m->set_mistake_count(d.mistakeCount);
    }
    void operator()(const QuestionRarityDelta &d)
    {
        auto *m = event.add_questionrarity();
        m->set_course_id(text(d.id.courseId));
        m->set_question_id(d.id.id);
        m->set_appearances_count(d.appearancesCount);
    }
    void operator()(const FavoriteMultiCaseDelta &d)
    {
        auto *m = event.add_favoritemulticases();
        m->set_course_id(text(d.id.courseId));
        m->set_multi_case_id(d.id.id.toStdString());
        m->set_is_favorite(d.isFavorite);
    }
    void operator()(const MultiCaseProgressDelta &d)
    {
        auto *m = event.add_multicaseprogress();
        m->set_course_id(text(d.id.courseId));
        m->set_multi_case_id(d.id.id.toStdString());
        // The best result is a number of correct answers and means little without the total sent
        // beside it.
        m->set_best_result(d.bestResult);
        m->set_total_questions_count(d.totalQuestionsCount);
        m->set_medal(medalToWire(d.medal));
    }
    void operator()(const PracticeStationProgressDelta &d)
    {
        auto *m = event.add_practicestationprogress();
        m->set_station_id(d.id.id);
        m->set_course_id(text(d.id.courseId));
        m->set_is_done(d.isDone);
    }
    void operator()(const PracticeQuestionRarityDelta &d)
    {
        auto *m = event.add_practicequestionrarity();
        m->set_course_id(text(d.id.courseId));
        m->set_question_id(d.id.id);
        m->set_appearances_count(d.appearancesCount);
    }
};

} // namespace

proto::api::UserProgressSyncEvent toWire(const ProgressSyncRequest &request)
{
    proto::api::UserProgressSyncEvent event;
    event.set_lastsyncatms(request.lastSyncAtMs);
    event.set_progressepoch(request.progressEpoch);
    // One writer serves the whole list, since it has no state besides the reference to the event.
    RequestWriter writer{event};
    for (const ProgressDelta &delta : request.deltas)
        std::visit(writer, delta);
    return event;
}

// Deltas of one kind end up side by side: a reply with two mistakes and one block gives the block
// first, then both mistakes in their own order.
ProgressSyncResult fromWire(const proto::api::UserProgressSyncEventOut &reply)
{
    // The deltas start empty and are filled through the reference below.
    ProgressSyncResult result{reply.servertimems(), reply.progressepoch(), {}};
    ProgressDeltas &out = result.deltas;
    // Space for all eight fields is taken at once: 3 blocks and 2 favourites alone reserve 5
    // places, and the list does not grow again while it is filled.
    out.reserve(std::size_t(reply.completedblocks_size() + reply.favoritequestions_size()
                            + reply.questionmistakes_size() + reply.questionrarity_size()
                            + reply.favoritemulticases_size() + reply.multicaseprogress_size()
                            + reply.practicestationprogress_size() + reply.practicequestionrarity_size()));
    // The finished flag comes before the percentage in the delta. Both convert to each other
    // without an error in many contexts, so keep the order when editing.
    for (const auto &m : reply.completedblocks())
        out.emplace_back(CompletedBlockDelta{
            {int(m.block_id()), course(m.course_id()), m.is_section()}, m.is_finished(), m.best_percent()});
    for (const auto &m : reply.favoritequestions())
        out.emplace_back(
            FavoriteQuestionDelta{{int(m.question_id()), course(m.course_id())}, m.is_favorite(), m.is_learned()});
    for (const auto &m : reply.questionmistakes())
        out.emplace_back(
            QuestionMistakeDelta{{int(m.question_id()), course(m.course_id())}, m.havemistake(), m.mistake_count()});
    for (const auto &m : reply.questionrarity())
        out.emplace_back(QuestionRarityDelta{{int(m.question_id()), course(m.course_id())}, m.appearances_count()});
    for (const auto &m : reply.favoritemulticases())
        out.emplace_back(FavoriteMultiCaseDelta{{text(m.multi_case_id()), course(m.course_id())}, m.is_favorite()});
    // The medal goes in as a number, and the two counts follow as correct answers, then total.
    for (const auto &m : reply.multicaseprogress())
        out.emplace_back(MultiCaseProgressDelta{{text(m.multi_case_id()), course(m.course_id())},
                                                medalFromWire(m.medal()),
                                                m.best_result(),
                                                m.total_questions_count()});
    for (const auto &m : reply.practicestationprogress())
        out.emplace_back(PracticeStationProgressDelta{{int(m.station_id()), course(m.course_id())}, m.is_done()});
    for (const auto &m : reply.practicequestionrarity())
        out.emplace_back(
            PracticeQuestionRarityDelta{{int(m.question_id()), course(m.course_id())}, m.appearances_count()});
    return result;
}

} // namespace tavrimo
