/*
 * Turns a running quiz into a saved message and back. The message holds ids, item order, answers
 * and the current index, but not the content of the questions, so reading takes them from the
 * practice content, which must be loaded by then. That content may differ from what was there at
 * the save: questions no longer found are dropped, unlisted items go last, and a progress that
 * does not fit is replaced by a fresh one. A progress without a kind makes the whole read throw.
 */
#include "practice/quiz/practice_quiz_state_proto_mapper.h"

#include "practice/content/practice_data_repository.h"
#include "practice/question_types/practice_question_type_domain_registry.h"

#include <QHash>

namespace tavrimo {

namespace saved = proto::saved;

namespace {

// Three values are needed because an answer not judged yet must not come back as a wrong one.
saved::ProgressResult resultOf(const std::optional<bool> &isCorrect)
{
    if (!isCorrect)
        return saved::PROGRESS_RESULT_UNSPECIFIED;
    return *isCorrect ? saved::PROGRESS_RESULT_CORRECT : saved::PROGRESS_RESULT_INCORRECT;
}

// Takes an int because repeated enum fields are read as plain ints. A value that is neither
// correct nor incorrect counts as not judged.
std::optional<bool> judgementOf(int result)
{
    if (result == saved::PROGRESS_RESULT_CORRECT)
        return true;
    if (result == saved::PROGRESS_RESULT_INCORRECT)
        return false;
    return std::nullopt;
}

// The type is told by which sub-message is set. That is why mutable_all_stations() is called
// although nothing is written into it: the call alone marks the case.
saved::PracticeQuizType typeToProto(const tavrimo::PracticeQuizType &type)
{
    saved::PracticeQuizType message;
    if (const auto *station = std::get_if<PracticeQuizTypeStation>(&type))
        message.mutable_station()->set_station_id(station->stationId);
    else if (const auto *correction = std::get_if<PracticeQuizTypeCorrectionWork>(&type))
        message.mutable_correction_work()->mutable_failed_question_ids()->Add(correction->failedQuestionIds.cbegin(),
                                                                              correction->failedQuestionIds.cend());
    else
        message.mutable_all_stations();
    return message;
}

tavrimo::PracticeQuizType typeFromProto(const saved::PracticeQuizType &message)
{
    // A message with neither of the two cases set, including one with no type, is read as the
    // all-stations quiz.
    if (message.has_station())
        return PracticeQuizTypeStation{message.station().station_id()};
    if (message.has_correction_work()) {
        PracticeQuizTypeCorrectionWork correction;
        for (const int id : message.correction_work().failed_question_ids()) {
            // A repeated id is kept once, at its first place: 4, 7, 4 becomes 4, 7.
            if (!correction.failedQuestionIds.contains(id))
                correction.failedQuestionIds.append(id);
        }
        return correction;
    }
    return PracticeQuizTypeAllStations{};
}

saved::PracticeQuestionProgress progressToProto(int questionId, const tavrimo::PracticeQuestionProgress &progress)
{
    saved::PracticeQuestionProgress message;
    message.set_question_id(questionId);
    message.set_is_submitted(progress.isSubmitted);
    message.set_result(resultOf(progress.isCorrect));
    if (const auto *single = dynamic_cast<const SingleChoiceQuestionProgress *>(&progress)) {
        // Taking the mutable sub-message sets the kind even when nothing is chosen. Without that,
        // an unanswered question would be saved with no kind and progressFromProto would throw.
        auto *out = message.mutable_single_choice();
        if (single->selectedAnswerId)
            out->set_selected_answer_id(*single->selectedAnswerId);
    } else if (const auto *multi = dynamic_cast<const MultiChoiceQuestionProgress *>(&progress)) {
        message.mutable_multi_choice()->mutable_selected_answer_ids()->Add(multi->selectedAnswerIds.cbegin(),
                                                                           multi->selectedAnswerIds.cend());
    } else if (const auto *ordering = dynamic_cast<const OrderingQuestionProgress *>(&progress)) {
        auto *out = message.mutable_ordering();
        for (const std::optional<int> &slot : ordering->slotAnswerIds) {
            // A free slot gets an entry too, with its value unset, because the position in the
            // list is the slot. Slots 8, free, 5 give three entries; skipping the free one would
            // move 5 to the second slot.
            auto *entry = out->add_slot_entries();
            if (slot)
                entry->set_value(*slot);
        }
        for (const std::optional<bool> &result : ordering->slotResults)
            out->add_slot_results(resultOf(result));
    } else if (const auto *pairs = dynamic_cast<const MatchPairsQuestionProgress *>(&progress)) {
        auto *out = message.mutable_match_pairs();
        for (const auto &[leftId, rightId] : pairs->selectedRightByLeftId) {
            // A left item with no partner is saved with right_id unset, which keeps it apart from
            // a partner whose id is 0.
            auto *selection = out->add_selected_pairs();
            selection->set_left_id(leftId);
            if (rightId)
                selection->set_right_id(*rightId);
        }
    }
    return message;
}

// The saved kind decides which class is built, and the fields common to all kinds are filled in
// after the switch. The judgement is taken from the message and not worked out again from the
// answer.
PracticeQuestionProgressPtr progressFromProto(const saved::PracticeQuestionProgress &message)
{
    std::shared_ptr<tavrimo::PracticeQuestionProgress> progress;
    switch (message.kind_case()) {
    case saved::PracticeQuestionProgress::kSingleChoice: {
        auto single = std::make_shared<SingleChoiceQuestionProgress>();
        if (message.single_choice().has_selected_answer_id())
            single->selectedAnswerId = message.single_choice().selected_answer_id();
        progress = single;
        break;
    }
    case saved::PracticeQuestionProgress::kMultiChoice: {
        auto multi = std::make_shared<MultiChoiceQuestionProgress>();
        const auto &ids = message.multi_choice().selected_answer_ids();
        multi->selectedAnswerIds = QList<int>(ids.begin(), ids.end());
        progress = multi;
        break;
    }
    case saved::PracticeQuestionProgress::kOrdering: {
        auto ordering = std::make_shared<OrderingQuestionProgress>();
        for (const saved::OptionalInt32 &slot : message.ordering().slot_entries())
            ordering->slotAnswerIds.append(slot.has_value() ? std::optional<int>(slot.value()) : std::nullopt);
        for (const int result : message.ordering().slot_results())
            ordering->slotResults.append(judgementOf(result));
        progress = ordering;
        break;
    }
    case saved::PracticeQuestionProgress::kMatchPairs: {
        auto pairs = std::make_shared<MatchPairsQuestionProgress>();
        for (const saved::MatchPairSelection &selection : message.match_pairs().selected_pairs()) {
            pairs->selectedRightByLeftId.append(
                {selection.left_id(),
                 selection.has_right_id() ? std::optional<int>(selection.right_id()) : std::nullopt});
        }
        progress = pairs;
        break;
    }
    // Throwing here also means that progress is not null when the common fields are set below.
    case saved::PracticeQuestionProgress::KIND_NOT_SET:
        throw SavedPracticeQuizError("PracticeQuestionProgress kind is not set");
    }
    progress->isSubmitted = message.is_submitted();
    progress->isCorrect = judgementOf(message.result());
    return progress;
}

// The items whose ids are listed, in list order, then the rest in content order.
QList<PracticeQuizAnswer> inLayoutOrder(const QList<PracticeQuizAnswer> &items,
                                        const google::protobuf::RepeatedField<int32_t> &ids)
{
    QList<PracticeQuizAnswer> ordered;
    ordered.reserve(items.size());
    // Marks positions, not ids, so an item is placed once even when its id is listed twice, and
    // two items sharing an id can both be placed.
    QList<bool> taken(items.size(), false);
    // Items 1, 2, 3, 4 with the list 3, 9, 1 come out as 3, 1, 2, 4: the 9 matches nothing and is
    // passed over, and the unlisted 2 and 4 follow.
    for (const int id : ids) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (!taken.at(i) && items.at(i).id == id) {
                ordered.append(items.at(i));
                taken[i] = true;
                break;
            }
        }
    }
    // Items the saved list does not name are added here, so the result holds the same items as the
    // input, whatever the list contains.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (!taken.at(i))
            ordered.append(items.at(i));
    }
    return ordered;
}

// Reorders a copy of the columns and builds the question from it. One column uses the answer ids,
// two use the left and right ids, and another number of columns keeps its order. The split has to
// match the one in toProto, or the order would be looked for in a field that was not written.
PracticeQuizQuestionPtr laidOut(const PracticeQuizQuestionPtr &question, const saved::PracticeQuestionLayout &layout)
{
    QList<QList<PracticeQuizAnswer>> columns = question->columns();
    if (columns.size() == 1) {
        columns[0] = inLayoutOrder(columns.at(0), layout.answer_ids());
    } else if (columns.size() == 2) {
        columns[0] = inLayoutOrder(columns.at(0), layout.left_item_ids());
        columns[1] = inLayoutOrder(columns.at(1), layout.right_item_ids());
    }
    return question->withColumns(std::move(columns));
}

template <typename Ids>
void addIds(Ids *out, const QList<PracticeQuizAnswer> &items)
{
    for (const PracticeQuizAnswer &item : items)
        out->Add(item.id);
}

} // namespace

PracticeQuizStateProtoMapper::PracticeQuizStateProtoMapper(const PracticeDataRepository &content,
                                                           const PracticeQuestionTypeDomainRegistry &registry)
    : m_content(content),
      m_registry(registry)
{
}

saved::PracticeQuiz PracticeQuizStateProtoMapper::toProto(const PracticeQuizInProgressState &state) const
{
    const PracticeQuizContent &content = *state.content;
    const PracticeQuizSessionState &session = *state.session;
    saved::PracticeQuiz message;
    message.set_course_id(content.courseId.id.toStdString());
    message.set_current_index(session.currentIndex());
    *message.mutable_practice_quiz_type() = typeToProto(content.type);
    for (const auto &[questionId, progress] : session.progressByQuestionId())
        *message.add_progresses() = progressToProto(questionId, *progress);
    for (const PracticeQuizQuestionPtr &question : content.questions) {
        // The ids repeat what the layouts say; fromProto uses them only for a message without
        // layouts.
        message.add_question_ids(question->id);
        auto *layout = message.add_question_layouts();
        layout->set_question_id(question->id);
        // The order of the items in this quiz is saved, so that a restored question shows them in
        // the same places.
        const QList<QList<PracticeQuizAnswer>> columns = question->columns();
        if (columns.size() == 1) {
            addIds(layout->mutable_answer_ids(), columns.at(0));
        } else if (columns.size() == 2) {
            addIds(layout->mutable_left_item_ids(), columns.at(0));
            addIds(layout->mutable_right_item_ids(), columns.at(1));
        }
    }
    return message;
}

// Rebuilds the quiz in three steps that depend on each other: the type decides where questions may
// come from, the saved layouts or ids pick and order them, and the progress is then matched to the
// questions that were found.
PracticeQuizInProgressState PracticeQuizStateProtoMapper::fromProto(const saved::PracticeQuiz &message) const
{
    auto content = std::make_shared<PracticeQuizContent>();
    content->courseId = CourseId{QString::fromStdString(message.course_id())};
    content->type = typeFromProto(message.practice_quiz_type());
    const auto *station = std::get_if<PracticeQuizTypeStation>(&content->type);
    // A station quiz draws on its own station, the other types on the whole course. These are only
    // candidates, narrowed below by what was saved.
    const QList<PracticeQuizQuestionPtr> candidates = station
        ? m_content.getStationQuestions(content->courseId, station->stationId)
        : m_content.getAllStationQuestions(content->courseId);
    QHash<int, PracticeQuizQuestionPtr> candidateById;
    for (const PracticeQuizQuestionPtr &question : candidates)
        candidateById.insert(question->id, question);

    // Layouts give the questions and their item order, ids give the questions alone, and with
    // neither the quiz takes every candidate. Saved layouts for 5, 12, 7 with 12 gone from the
    // content give a quiz of 5 and 7.
    if (message.question_layouts_size() > 0) {
        for (const saved::PracticeQuestionLayout &layout : message.question_layouts()) {
            if (const PracticeQuizQuestionPtr question = candidateById.value(layout.question_id()))
                content->questions.append(laidOut(question, layout));
        }
    } else if (message.question_ids_size() > 0) {
        for (const int id : message.question_ids()) {
            if (const PracticeQuizQuestionPtr question = candidateById.value(id))
                content->questions.append(question);
        }
    } else {
        content->questions = candidates;
    }

    QHash<int, PracticeQuestionProgressPtr> savedProgress;
    // When a question has several entries, the last one is kept.
    for (const saved::PracticeQuestionProgress &entry : message.progresses())
        savedProgress.insert(entry.question_id(), progressFromProto(entry));
    // One fitting progress per question of the quiz, in quiz order; nothing else.
    PracticeProgressEntries progress;
    for (const PracticeQuizQuestionPtr &question : content->questions) {
        const PracticeQuestionProgressInitializer *initializer = m_registry.initializerFor(*question);
        PracticeQuestionProgressPtr entry = savedProgress.value(question->id);
        // A missing entry, or one the content no longer fits, starts afresh, so one changed
        // question does not cost the other answers. Without an initializer for the class, a saved
        // entry is taken unchecked.
        if (initializer && (!entry || !initializer->fits(*entry, *question)))
            entry = initializer->create(*question);
        // Keeps null out of the session, as toProto dereferences each progress it finds there.
        if (entry)
            progress.append({question->id, std::move(entry)});
    }
    const int lastIndex = int(content->questions.size()) - 1;
    // A saved index of 9 in a quiz that now has 6 questions becomes 5. With no questions lastIndex
    // is -1, and the inner max raises the upper bound to 0, because std::clamp needs a lower bound
    // that is not above the upper one.
    const int currentIndex = std::clamp(message.current_index(), 0, std::max(lastIndex, 0));
    return PracticeQuizInProgressState{
        std::move(content), std::make_shared<const PracticeQuizSessionState>(currentIndex, std::move(progress))};
}

} // namespace tavrimo
