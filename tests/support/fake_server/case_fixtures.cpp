/*
 * Builds clinical case content as filled TasksInfo messages, either a small hand-written set or a
 * set of chosen size made from templates driven by a counter. Both builders fill a case's
 * condition in place and pass its questions to one shared helper, so questions have the same shape
 * everywhere. Topics refer to cases only by id, and nothing here checks that such an id exists. No
 * state is kept between calls, so equal arguments give equal content.
 */
#include "case_fixtures.h"

namespace testing_support {

namespace {

using tavrimo::proto::tasks::TaskProto;
using tavrimo::proto::tasks::TasksInfo;

// QString holds UTF-16 while protobuf string fields take UTF-8 bytes, which toStdString() yields.
// Cyrillic text goes through here before it is set; plain ASCII ids can be set directly.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Appends one test with two fixed wrong answers and one right answer. The right one goes into a
// field of its own together with its explanation, so no index has to be kept in step with the
// wrong ones. A null `result` is stored as an empty string.
void addQuestion(TaskProto &task, const QString &text, const QString &right, const QString &result,
                 const QString &explanation = QStringLiteral("Соответствует клиническим рекомендациям"))
{
    auto *test = task.add_tests();
    test->set_text(utf8(text));
    test->add_incorrect_answers(utf8(QStringLiteral("Наблюдение без лечения")));
    test->add_incorrect_answers(utf8(QStringLiteral("Санаторно-курортное лечение")));
    auto *correct = test->add_correct_answer();
    correct->set_answer(utf8(right));
    correct->set_explanation(utf8(explanation));
    test->set_result(utf8(result));
}

} // namespace

TasksInfo standardCases(int version)
{
    TasksInfo info;
    info.set_tasks_version(version);

    auto *longCase = info.add_tasks();
    longCase->set_id("1");
    longCase->set_diagnosis(utf8(QStringLiteral("Острый инфаркт миокарда с подъёмом сегмента ST")));
    auto *condition = longCase->mutable_condition();
    condition->set_situation(utf8(QStringLiteral("Мужчина 58 лет доставлен бригадой скорой помощи. Результаты "
                                                 "обследования: <<<image:table_1>>>\nЭКГ: <<<image:7>>>")));
    condition->set_compaints(utf8(QStringLiteral("Давящая боль за грудиной в течение двух часов")));
    condition->set_historyoflife(utf8(QStringLiteral("Курит 30 лет, артериальная гипертензия")));
    condition->set_historyofdisease(utf8(QStringLiteral("Боль возникла в покое, нитроглицерин без эффекта")));
    condition->set_status(
        utf8(QStringLiteral("Состояние тяжёлое, АД 100/60 мм рт. ст., ЧСС 98 в минуту, SpO<sub>2</sub> < 90 %")));
    auto *labs = condition->add_additional_conditions();
    labs->set_title(utf8(QStringLiteral("Лабораторные данные")));
    labs->set_text(
        utf8(QStringLiteral("K<sup>+</sup> 5,8 ммоль/л, тропонин I повышен в 40 раз (норма < 0,014 нг/мл)")));
    auto *echo = condition->add_additional_conditions();
    echo->set_title(utf8(QStringLiteral("Эхокардиография")));
    echo->set_text(utf8(QStringLiteral("Акинез передней стенки левого желудочка")));
    // The first question, its right answer and explanation read as medical texts do, with "<", ">" and "&".
    addQuestion(*longCase, QStringLiteral("Вопрос 1. При SpO<sub>2</sub> < 90 % и ЧСС > 100 уд/мин что назначить?"),
                QStringLiteral("Кислород, если SpO2 < 92 % & нет гиперкапнии"), QStringLiteral("--empty"),
                QStringLiteral("Соответствует клиническим рекомендациям: цель SpO2 > 92 % & < 96 %"));
    // Adds questions 2 to 14 behind the one above. arg(i) fills both %1 marks of the result, so i
    // = 2 gives "Итог 2", a line break and an indented "Разбор вопроса 2" whose trailing spaces
    // are kept.
    for (int i = 2; i <= 14; ++i)
        addQuestion(*longCase, QStringLiteral("Вопрос %1 к задаче о боли за грудиной?").arg(i),
                    QStringLiteral("Верный ответ %1").arg(i), QStringLiteral("Итог %1\n  Разбор вопроса %1  ").arg(i));

    auto *shortCase = info.add_tasks();
    shortCase->set_id("2");
    shortCase->mutable_condition()->set_situation(utf8(QStringLiteral("Женщина 34 лет, жалобы на сердцебиение")));
    // The null QString gives this question an empty result, unlike those of the long case, which
    // all hold text.
    addQuestion(*shortCase, QStringLiteral("Какое обследование назначить первым?"), QStringLiteral("ЭКГ"), QString());

    auto *acute = info.add_topics();
    acute->set_id(1);
    acute->set_name(utf8(QStringLiteral("Неотложные состояния")));
    acute->set_subname(utf8(QStringLiteral("Острый коронарный синдром")));
    // The sorting numbers run against the order in the message: this topic is added first with 2
    // and the next one gets 1. Code that sorts and code that keeps the message order therefore
    // give different lists.
    acute->set_sorting_number(2);
    // A repeated field keeps order and duplicates, so the topic ends up with four entries that
    // name only two existing cases.
    for (const char *id : {"1", "missing", "2", "1"})
        acute->add_task_ids(id);
    auto *rhythm = info.add_topics();
    rhythm->set_id(2);
    rhythm->set_name(utf8(QStringLiteral("Нарушения ритма")));
    rhythm->set_sorting_number(1);
    rhythm->add_task_ids("2");
    return info;
}

// Case ids join the course id and a counter from 1, such as "nursing_1", and the single topic
// lists them in that order. A count of 0 leaves the topic without cases.
TasksInfo generatedCases(const QString &courseId, int count, int version)
{
    TasksInfo info;
    info.set_tasks_version(version);
    auto *topic = info.add_topics();
    topic->set_id(1);
    topic->set_name(utf8(QStringLiteral("Все задачи курса")));
    for (int n = 1; n <= count; ++n) {
        auto *task = info.add_tasks();
        const QString id = courseId + QStringLiteral("_%1").arg(n);
        task->set_id(utf8(id));
        topic->add_task_ids(utf8(id));
        // Cases 3, 6, 9 and so on keep the diagnosis unset; of 2,000 cases that is 666.
        if (n % 3 != 0)
            task->set_diagnosis(utf8(QStringLiteral("Диагноз номер %1: хроническая сердечная недостаточность").arg(n)));
        auto *condition = task->mutable_condition();
        // The age stays within 20 to 79: n = 59 gives 79 and n = 60 starts again at 20. The image
        // name is the case number, so no two cases of a course share one.
        condition->set_situation(utf8(QStringLiteral("Пациент %1 лет обратился в поликлинику по месту жительства с "
                                                     "жалобами, которые беспокоят его в течение нескольких недель. "
                                                     "<<<image:%2>>> Данные осмотра приведены ниже.")
                                          .arg(20 + n % 60)
                                          .arg(n)));
        condition->set_compaints(utf8(QStringLiteral("Одышка при умеренной физической нагрузке, отёки голеней к "
                                                     "вечеру, общая слабость и снижение работоспособности")));
        condition->set_historyoflife(utf8(QStringLiteral("Работает инженером, вредные привычки отрицает, "
                                                         "аллергологический анамнез не отягощён")));
        condition->set_historyofdisease(utf8(QStringLiteral("Считает себя больным около года, за медицинской "
                                                            "помощью не обращался, лекарства не принимал")));
        // The pulse stays within 60 to 109, since n % 50 is at most 49.
        condition->set_status(utf8(QStringLiteral("Состояние средней тяжести. Кожные покровы бледные. ЧДД 20 в "
                                                  "минуту, ЧСС %1 в минуту, АД 150/95 мм рт. ст.")
                                       .arg(60 + n % 50)));
        auto *labs = condition->add_additional_conditions();
        labs->set_title(utf8(QStringLiteral("Лабораторные данные")));
        labs->set_text(utf8(QStringLiteral("Гемоглобин %1 г/л, креатинин в пределах нормы").arg(100 + n % 60)));
        for (int q = 1; q <= 12; ++q)
            addQuestion(*task, QStringLiteral("Вопрос %1 к задаче %2").arg(q).arg(n), QStringLiteral("Ответ %1").arg(q),
                        QStringLiteral("Итог\nРазбор"));
    }
    return info;
}

} // namespace testing_support
