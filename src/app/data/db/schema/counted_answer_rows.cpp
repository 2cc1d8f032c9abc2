#include "data/db/schema/column_codecs.h"
#include "data/db/schema/velmora_schema.h"

namespace tavrimo {

namespace {

// The answer of a quiz's question whose progress was written last; none for a question counted
// unanswered. Kept on this device only, never synchronised: it lets an answer written again after a
// restart count once.
struct CountedQuizAnswerRow {
    QString quizId;
    std::int64_t questionId = 0;
    std::optional<std::int64_t> answerId;
};

struct CountedQuizAnswersFields {
    using Row = CountedQuizAnswerRow;
    static constexpr const char *table = "counted_quiz_answers_table";

    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
        visit(row.quizId, key("quiz_id"));
        visit(row.questionId, key("question_id"));
        visit(row.answerId, column("answer_id"));
    }
};

} // namespace

const TableSpec &tables::countedQuizAnswersTable()
{
    return tableOf<CountedQuizAnswersFields>();
}

} // namespace tavrimo
