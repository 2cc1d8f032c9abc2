/*
 * Describes the test courses and turns the descriptions into protobuf messages: a catalogue of
 * sections, and the question file of a single course. The catalogue carries each course's name,
 * file name and counts, while the questions are generated separately from a count and a theme
 * size. Everything about a question follows from its position, so ids, right answers, pictures and
 * themes can be worked out by a test without reading the file. The same arguments give the same
 * content on each call.
 */
#include "course_fixtures.h"

#include <iterator>

namespace testing_support {

namespace {

constexpr qint64 kGeneratedDate = 1'767'225'600'000; // 2026-01-01, milliseconds

// The first questions of every course, written as medical texts are: with "<", ">" and "&" that a view could
// take for markup. The right answer is the one every question has, (id - 1) % 4 + 1.
struct WrittenQuestion {
    const char *text;
    const char *answers[4];
};

// The position of an entry matters: entry i becomes question i + 1, and its right answer is number
// i % 4 + 1. The second entry is thus right with its second answer, and reordering entries or
// answers would make the marked answer medically false.
const WrittenQuestion kWrittenQuestions[] = {
    {"ЧСС < 60 уд/мин, а АД > 90/60 мм рт. ст. Какова тактика врача?",
     {"Наблюдение и ЭКГ-контроль, если ЧСС > 50 уд/мин & жалоб нет", "Атропин 3 мг внутривенно струйно",
      "Экстренная электрокардиостимуляция", "Направить на консультацию к профильному специалисту"}},
    {"Доза 5 мг/кг <= 10 мг/кг в сутки: верно ли?",
     {"Нет, суточная доза превышена", "Да, 5 мг/кг < 10 мг/кг", "Только при массе тела > 70 кг",
      "Только в первые сутки лечения"}},
    {"Дислипидемия тип <I> по Фредриксону: какое соотношение верно, если A<B и B>C?",
     {"A > B", "C > B", "A<B и C<B", "A = B = C"}},
    {"В листе назначений записано «ЭКГ &amp; ЭхоКГ». Что назначено?",
     {"Только ЭКГ", "Только ЭхоКГ", "Ничего из перечисленного", "ЭКГ &amp; ЭхоКГ, как записано"}},
};

} // namespace

// The courses are filled by position, in the field order of FixtureCourse, so a field added in the
// middle of that struct shifts the values here. Courses that stop after the two flags keep the
// defaults: 250 questions per theme and no generated cases or stations.
QList<FixtureSection> standardCatalogue()
{
    const FixtureCourse cardiology{QStringLiteral("cardiology"),
                                   QStringLiteral("Кардиология"),
                                   QStringLiteral("cardiology_v3.bin"),
                                   3,
                                   kGeneratedDate,
                                   120,
                                   true,
                                   true};
    const FixtureCourse neurology{QStringLiteral("neurology"),
                                  QStringLiteral("Неврология"),
                                  QStringLiteral("neurology_v1.bin"),
                                  1,
                                  kGeneratedDate,
                                  40,
                                  false,
                                  true};
    // The last three values are the theme size, the generated cases and the generated stations.
    // 20,000 questions at 100 per theme give the 200 themes.
    const FixtureCourse therapy{QStringLiteral("therapy_full"),
                                QStringLiteral("Терапия (полный банк)"),
                                QStringLiteral("therapy_full_v2.bin"),
                                2,
                                kGeneratedDate,
                                20'000,
                                true,
                                true,
                                100,
                                2'000,
                                100};
    // Both flags are false, which makes this the one course with neither practice nor cases.
    const FixtureCourse nursing{QStringLiteral("nursing"),
                                QStringLiteral("Сестринское дело"),
                                QStringLiteral("nursing_v5.bin"),
                                5,
                                kGeneratedDate,
                                60,
                                false,
                                false};
    return {
        {QStringLiteral("Высшее медицинское образование"),
         QStringLiteral("Специальности для врачей"),
         {cardiology, neurology, therapy}},
        {QStringLiteral("Среднее медицинское образование"),
         QStringLiteral("Специальности для медицинских сестёр и фельдшеров"),
         {nursing}},
        {QStringLiteral("Ординатура"), QStringLiteral("Первичная специализированная аккредитация"), {cardiology}},
    };
}

// Copies the sections in order. A course listed in two sections is written out twice in full, with
// the same id. Whether a course has cases is not part of the message.
tavrimo::proto::courses::Sections catalogueMessage(const QList<FixtureSection> &sections)
{
    tavrimo::proto::courses::Sections message;
    for (const auto &section : sections) {
        auto *out = message.add_sections();
        out->set_name(section.name.toStdString());
        out->set_description(section.description.toStdString());
        for (const auto &course : section.courses) {
            auto *proto = out->add_courses();
            proto->set_id(course.id.toStdString());
            proto->set_name(course.name.toStdString());
            proto->set_file_name(course.fileName.toStdString());
            proto->set_questions_count(course.questionCount);
            proto->set_version(course.version);
            proto->set_generated_date(course.generatedDate);
            // mutable_practice() creates the submessage, so it is called only for courses with
            // practice; for the others the field stays absent.
            if (course.hasPractice) {
                auto *practice = proto->mutable_practice();
                practice->set_stations_count(1);
                practice->set_content_hash("v1");
            }
        }
    }
    return message;
}

// Numbers the questions from 1 and opens a new theme whenever the previous one is full.
// `questionsPerTheme` must be above zero because it is a divisor. With 600 questions and 250 per
// theme the themes hold 250, 250 and 100; a count of 0 gives neither questions nor themes.
tavrimo::proto::courses::QuestionsProto generateCourseContent(const QString &courseName, int questionCount,
                                                              int questionsPerTheme)
{
    static const char *const kAnswers[] = {
        "Назначить электрокардиографию и общий анализ крови",
        "Провести ультразвуковое исследование органов брюшной полости",
        "Рекомендовать динамическое наблюдение у участкового терапевта",
        "Направить на консультацию к профильному специалисту",
    };
    tavrimo::proto::courses::QuestionsProto content;
    content.mutable_questions()->Reserve(questionCount);
    for (int i = 0; i < questionCount; ++i) {
        const int id = i + 1;
        auto *question = content.add_questions();
        question->set_id(id);
        question->set_number(id);
        // Only the first four questions have a written entry; from i = 4 on the pointer is null
        // and the template text and the common answers are used.
        const WrittenQuestion *written = i < int(std::size(kWrittenQuestions)) ? &kWrittenQuestions[i] : nullptr;
        question->set_text(written ? std::string(written->text)
                                   : QStringLiteral("Вопрос %1 (%2). Пациент 45 лет обратился с жалобами на одышку "
                                                    "при физической нагрузке и отёки голеней. Какова тактика врача?")
                                         .arg(id)
                                         .arg(courseName)
                                         .toStdString());
        for (int a = 0; a < 4; ++a) {
            auto *answer = question->add_answers();
            answer->set_id(a + 1);
            answer->set_text(written ? written->answers[a] : kAnswers[a]);
        }
        // The right answer cycles through 1, 2, 3, 4, matching the answer ids set above. Question
        // 5 has i = 4 and starts again at 1.
        question->set_correct_answer_id(i % 4 + 1);
        // Withdrawn questions stay in the file and in their theme, marked only by this flag. A
        // bank of 20,000 has 40 of them, and each also has a picture, as 500 is a multiple of 50.
        question->set_deleted(id % 500 == 0);
        if (id % kQuestionImageEvery == 0)
            question->set_image_ref(QStringLiteral("question_%1").arg(id).toStdString());
        // This has to run before the id is added below. At i = 0 the condition holds, so there is
        // already a theme when the first id is stored.
        if (i % questionsPerTheme == 0) {
            auto *theme = content.add_categories();
            theme->set_id(i / questionsPerTheme + 1);
            theme->set_number(std::to_string(i / questionsPerTheme + 1));
            theme->set_name(QStringLiteral("Раздел %1").arg(i / questionsPerTheme + 1).toStdString());
            // Gives a second line to every other theme: with 250 per theme it is set at i = 0 and
            // 500, so themes 1 and 3 have it and theme 2 does not.
            if (i % (2 * questionsPerTheme) == 0)
                theme->set_subname("Диагностика и лечение");
        }
        content.mutable_categories()->rbegin()->add_question_ids(id);
    }
    return content;
}

} // namespace testing_support
