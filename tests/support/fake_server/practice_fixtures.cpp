/*
 * Builds practice messages for the fake server: a hand-made set full of edge cases, or a generated
 * one of a chosen size. Materials and hand-made questions and stations are completed as local
 * values and then copied into their parent, so a change made after the copy would be lost. Both
 * kinds of data carry the hash given by the caller, as the index does. Their links lead to the
 * manual run's server and work only where mountPracticeMaterials has added its routes.
 */
#include "practice_fixtures.h"

#include "manual_run.h"
#include "practice_materials.h"

namespace testing_support {

namespace {

using namespace tavrimo::proto::practice;

// On the manual run's server, which serves them (practice_materials.h).
std::string materialUrl(const QString &name)
{
    // The root begins and ends with a slash, so the name must not start with one: "osce.pdf" gives
    // the path "/materials/osce.pdf".
    return (manualRunOrigin() + QLatin1String(kMaterialsRoot) + name).toStdString();
}

// Numbers the answers from 1 in list order, so the correct ids set by callers are positions in the
// list they pass. The count restarts on each call, and the list should be empty beforehand or ids
// would repeat.
void addAnswers(google::protobuf::RepeatedPtrField<PracticeAnswer> *answers, std::initializer_list<const char *> texts)
{
    int id = 0;
    for (const char *text : texts) {
        PracticeAnswer *answer = answers->Add();
        answer->set_id(++id);
        answer->set_text(text);
    }
}

PracticeQuestion question(int id, const char *text)
{
    PracticeQuestion question;
    question.set_id(id);
    question.set_text(text);
    return question;
}

void addStandardQuestions(PracticeStationTest *test)
{
    // Written as medical texts are, with "<", ">" and "&".
    PracticeQuestion single = question(101,
                                       "Пострадавший без сознания, ЧСС < 40 уд/мин, АД < 70/40 мм рт. ст. "
                                       "С чего начать осмотр?");
    addAnswers(single.mutable_single_choice()->mutable_answers(),
               {"Обработать руки", "Убедиться в безопасности & позвать помощь", "Надеть перчатки"});
    // Id 2 is the answer with the "&", so the right choice is also the one with a special
    // character.
    single.mutable_single_choice()->set_correct_answer_id(2);
    *test->add_questions() = single;

    PracticeQuestion multi = question(102, "Что оценивают при первичном осмотре?");
    addAnswers(multi.mutable_multi_choice()->mutable_answers(), {"Пульс", "Дыхание", "Цвет глаз", "Сознание"});
    // Id 2 is repeated on purpose of the data: four entries name only three distinct answers, 1, 2
    // and 4. Code that compares the number of chosen answers with the number of entries would
    // never see a match.
    for (const int id : {1, 2, 4, 2})
        multi.mutable_multi_choice()->add_correct_answer_ids(id);
    *test->add_questions() = multi;

    PracticeQuestion ordering = question(103, "Расположите действия по порядку");
    addAnswers(ordering.mutable_ordering()->mutable_answers(),
               {"Оценить безопасность", "Проверить сознание", "Вызвать помощь", "Начать компрессии"});
    for (const int id : {1, 2, 3, 4})
        ordering.mutable_ordering()->add_correct_order_ids(id);
    *test->add_questions() = ordering;

    PracticeQuestion pairs = question(104, "Сопоставьте препарат и дозу");
    MatchPairsQuestion *match = pairs.mutable_match_pairs();
    addAnswers(match->mutable_left_items(), {"Адреналин", "Амиодарон"});
    addAnswers(match->mutable_right_items(), {"1 мг", "300 мг", "150 мг"});
    // Left item 1 goes with right items 2 and 1, and right item 2 goes with both left items. Right
    // item 3 belongs to no pair, so the columns differ in length and the pairs are not one to one.
    for (const auto &[left, right] : {std::pair{1, 2}, std::pair{2, 2}, std::pair{1, 1}}) {
        CorrectMatchPair *pair = match->add_correct_pairs();
        pair->set_left_id(left);
        pair->set_right_id(right);
    }
    *test->add_questions() = pairs;

    // Never answerable: more slots than answers, and more left items than right ones.
    PracticeQuestion shortOrdering = question(105, "Порядок без ответов");
    // The only answer gets id 1, while the order below asks for ids 1 and 2; the second slot has
    // no answer to fill it.
    addAnswers(shortOrdering.mutable_ordering()->mutable_answers(), {"Единственный шаг"});
    for (const int id : {1, 2})
        shortOrdering.mutable_ordering()->add_correct_order_ids(id);
    *test->add_questions() = shortOrdering;
    PracticeQuestion widePairs = question(106, "Пары без пары");
    addAnswers(widePairs.mutable_match_pairs()->mutable_left_items(), {"Один", "Два"});
    // Two left items face one right item, and no correct pairs are set.
    addAnswers(widePairs.mutable_match_pairs()->mutable_right_items(), {"Раз"});
    *test->add_questions() = widePairs;
}

PracticeMaterial material(const char *title)
{
    PracticeMaterial material;
    material.set_title(title);
    return material;
}

PracticeStation station(int id, const char *title)
{
    PracticeStation station;
    station.set_id(id);
    station.set_title(title);
    return station;
}

// Makes a station with a single test of one question, whose right answer is the first. The caller
// supplies the question id so that stations do not share one.
PracticeStation simpleStation(int id, const char *title, int questionId)
{
    PracticeStation simple = station(id, title);
    PracticeMaterial test = material("Тест по станции");
    PracticeQuestion single = question(questionId, "Какой доступ выбрать?");
    addAnswers(single.mutable_single_choice()->mutable_answers(), {"Периферический", "Центральный"});
    single.mutable_single_choice()->set_correct_answer_id(1);
    *test.mutable_test()->add_questions() = single;
    *simple.mutable_materials()->add_tavrimo() = test;
    return simple;
}

QString longText(const char *start, int number)
{
    // The first arg() fills %1 and the second fills %2 in the result, so a start text that itself
    // held a place marker would upset the numbering.
    return QStringLiteral("%1 %2: оцените состояние пациента с острой сердечной недостаточностью, выберите тактику "
                          "ведения с учётом сопутствующей патологии, возраста и переносимости препаратов")
        .arg(QString::fromUtf8(start))
        .arg(number);
}

// Fills the question in place inside the test. Its id decides both the kind and, for a single
// choice, the right answer, so the same id yields the same question on every run.
void addGeneratedQuestion(PracticeStationTest *test, int id)
{
    PracticeQuestion *out = test->add_questions();
    out->set_id(id);
    out->set_text(longText("Вопрос", id).toStdString());
    const auto answers = [&](google::protobuf::RepeatedPtrField<PracticeAnswer> *list, int count) {
        for (int i = 1; i <= count; ++i) {
            PracticeAnswer *answer = list->Add();
            answer->set_id(i);
            answer->set_text(longText("Вариант", i).toStdString());
        }
    };
    // Ids are station * 1000 + q, and 1000 is divisible by 4, so the kind depends on q alone: 0 is
    // single choice, 1 multiple choice, 2 ordering, 3 pairs, then again from 0.
    switch (id % 4) {
    case 0:
        answers(out->mutable_single_choice()->mutable_answers(), 4);
        // Gives 1, 2 or 3, always within the four answers: id 1000 gives 2, id 1004 gives 3 and id
        // 1008 gives 1.
        out->mutable_single_choice()->set_correct_answer_id(1 + id % 3);
        break;
    case 1:
        answers(out->mutable_multi_choice()->mutable_answers(), 5);
        out->mutable_multi_choice()->add_correct_answer_ids(1);
        out->mutable_multi_choice()->add_correct_answer_ids(3);
        break;
    case 2:
        answers(out->mutable_ordering()->mutable_answers(), 5);
        // Differs from the listed order, so leaving the answers as they come is not the solution.
        for (const int order : {2, 1, 4, 3, 5})
            out->mutable_ordering()->add_correct_order_ids(order);
        break;
    default:
        answers(out->mutable_match_pairs()->mutable_left_items(), 4);
        answers(out->mutable_match_pairs()->mutable_right_items(), 4);
        for (int i = 1; i <= 4; ++i) {
            CorrectMatchPair *pair = out->mutable_match_pairs()->add_correct_pairs();
            pair->set_left_id(i);
            // Pairs the columns in reverse: 1 with 4, 2 with 3, 3 with 2, 4 with 1.
            pair->set_right_id(5 - i);
        }
    }
}

PracticeStation generatedStation(int id, int questions)
{
    PracticeStation out;
    out.set_id(id);
    out.set_title(QStringLiteral("Станция оказания экстренной медицинской помощи № %1").arg(id).toStdString());
    PracticeMaterial passport;
    passport.set_title("Паспорт станции");
    passport.set_passport_url(materialUrl(QStringLiteral("passports/%1.pdf").arg(id)));
    *out.mutable_materials()->add_official() = passport;
    PracticeMaterial test;
    test.set_title("Тест по станции");
    // Station 3 gets ids from 3000 on. Ids stay unique across stations up to 1000 questions each;
    // beyond that they run into the next station's range.
    for (int q = 0; q < questions; ++q)
        addGeneratedQuestion(test.mutable_test(), id * 1000 + q);
    *out.mutable_materials()->add_tavrimo() = test;
    return out;
}

} // namespace

// The index holds nothing but the hash, so a caller that wants index and data to agree must pass
// the same hash to both.
PracticeIndex practiceIndex(const QString &hash)
{
    PracticeIndex index;
    index.set_hash(hash.toStdString());
    return index;
}

PracticeData standardPractice(const QString &hash)
{
    PracticeData data;
    data.mutable_osce_document()->set_title("Перечень станций");
    data.mutable_osce_document()->set_url(materialUrl(QStringLiteral("osce.pdf")));

    PracticeStation first = station(11, "Базовая сердечно-лёгочная реанимация");
    // Points into the local station, which is why the station is copied into the data only after
    // both of its lists are filled.
    PracticeMaterials *materials = first.mutable_materials();
    PracticeMaterial passport = material("Паспорт станции");
    passport.set_passport_url(materialUrl(QStringLiteral("passport_11.pdf")));
    *materials->add_official() = passport;
    PracticeMaterial video = material("Видео станции");
    // The name has no extension and must stay equal to the one mountPracticeMaterials compares
    // with.
    video.set_video_url(materialUrl(QStringLiteral("video_11")));
    *materials->add_official() = video;
    PracticeMaterial checklist = material("Чек-лист");
    // Names the article served at "/articles/cpr-basic".
    checklist.set_checklist_id("cpr-basic");
    *materials->add_tavrimo() = checklist;
    PracticeMaterial test = material("Тест по станции");
    addStandardQuestions(test.mutable_test());
    *materials->add_tavrimo() = test;
    *data.add_entries()->mutable_station() = first;

    PracticeStationGroup *group = data.add_entries()->mutable_group();
    // The blanks at both ends are part of the data and reach the reader untrimmed.
    group->set_note("  Неотложные состояния  ");
    *group->add_substations() = simpleStation(12, "Экстренная помощь", 201);
    *group->add_substations() = simpleStation(13, "Физикальное обследование", 202);

    // Adds an entry with neither a station nor a group, which a reader has to cope with.
    data.add_entries();

    // Only the official list is filled; the other one stays empty, unlike in the stations above.
    PracticeStation last = station(14, "Сбор жалоб и анамнеза");
    PracticeMaterial officialTest = material("Официальный тест");
    PracticeQuestion unused = question(301, "Вопрос официального теста");
    addAnswers(unused.mutable_single_choice()->mutable_answers(), {"Да", "Нет"});
    *officialTest.mutable_test()->add_questions() = unused;
    *last.mutable_materials()->add_official() = officialTest;
    *data.add_entries()->mutable_station() = last;

    data.set_hash(hash.toStdString());
    return data;
}

// With zero stations the result still has its document and hash, only no entries.
PracticeData generatedPractice(int stations, int questionsPerStation, const QString &hash)
{
    PracticeData data;
    data.mutable_osce_document()->set_title("Перечень станций");
    data.mutable_osce_document()->set_url(materialUrl(QStringLiteral("osce.pdf")));
    for (int id = 1; id <= stations; ++id) {
        // A group needs two stations, so the last id never opens one. With 20 stations, 10 and 11
        // form a group while 20 stands alone.
        if (id % 10 == 0 && id < stations) {
            PracticeStationGroup *group = data.add_entries()->mutable_group();
            group->set_note(QStringLiteral("Группа станций %1").arg(id / 10).toStdString());
            *group->add_substations() = generatedStation(id, questionsPerStation);
            // Consumes the second station of the group, so after 10 and 11 the loop goes on with
            // 12. The note above is made before this step, hence number 1 for this group.
            ++id;
            *group->add_substations() = generatedStation(id, questionsPerStation);
        } else {
            *data.add_entries()->mutable_station() = generatedStation(id, questionsPerStation);
        }
    }
    data.set_hash(hash.toStdString());
    return data;
}

} // namespace testing_support
