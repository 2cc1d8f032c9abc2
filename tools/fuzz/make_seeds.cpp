// Writes the seed corpora <folder>/<target>/ with the application's own encoders (scripts/fuzz.sh, before each run).
// Usage: fuzz_make_seeds <corpus folder>
#include "data/kv/box_file.h"
#include "data/kv/record_adapter_registry.h"
#include "data/kv/value_codec.h"
#include "data/proto/api_account.pb.h"
#include "data/proto/api_progress.pb.h"
#include "data/proto/api_streak.pb.h"
#include "data/proto/clinical_case_content.pb.h"
#include "data/proto/course_content.pb.h"
#include "data/proto/database_blobs.pb.h"
#include "data/proto/practice_content.pb.h"
#include "data/proto/saved_quiz.pb.h"
#include "engine/method_channel.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <google/protobuf/message_lite.h>

namespace {

// Set once by main before the first seed function runs. A default QDir is the current directory,
// so writing a seed any earlier would land it there.
QDir g_root;

// Makes the target's folder on demand and replaces a seed of the same name, so a second run on the
// same folder rewrites these files and leaves others in it alone.
void put(const QString &target, const QString &name, const QByteArray &bytes)
{
    g_root.mkpath(target);
    QFile file(g_root.filePath(target + u'/' + name));
    // write returns -1 on an error, which also differs from the size, so one comparison covers
    // refused and short writes.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

// The file holds the bare wire bytes, with no length or type in front, as the targets hand their
// whole input to the parser.
void put(const QString &target, const QString &name, const google::protobuf::MessageLite &message)
{
    put(target, name, QByteArray::fromStdString(message.SerializeAsString()));
}

// Goes round put: BoxFile writes its own files here, so the framing about the entries is the
// application's own.
void boxes()
{
    const tavrimo::RecordAdapterRegistry records;
    const tavrimo::ValueCodec codec(records);
    // One value of each kind, with the awkward cases: a null, 2^40, which does not fit 32 bits,
    // text outside ASCII, and a list within a list. The byte array needs its explicit length of 3,
    // since it begins with a zero byte and would otherwise come out empty.
    const QVariantList values{
        QVariant(),
        true,
        42,
        qlonglong(1) << 40,
        2.5,
        QStringLiteral("Кардиология"),
        QByteArray("\x00\x01\xff", 3),
        QStringList{QStringLiteral("a"), QStringLiteral("б")},
        QVariantList{1, QStringLiteral("два"), QVariantList{3.0}},
        QVariantMap{{QStringLiteral("token"), QStringLiteral("t")}, {QStringLiteral("n"), 7}},
        QDateTime(QDate(2026, 3, 5), QTime(10, 30), Qt::UTC),
    };
    const QString folder = g_root.filePath(QStringLiteral("kv_box"));
    g_root.mkpath(QStringLiteral("kv_box"));
    tavrimo::BoxFile::Entries all;
    for (int i = 0; i < values.size(); ++i) {
        // Each value is stored twice: value 4 (2.5) goes under "key4" in the joint box and alone
        // under "k" in the box "value4".
        all.insert(QStringLiteral("key%1").arg(i), codec.encode(values[i]));
        tavrimo::BoxFile(folder, QStringLiteral("value%1").arg(i))
            .write({{QStringLiteral("k"), codec.encode(values[i])}});
    }
    tavrimo::BoxFile(folder, QStringLiteral("settings")).write(all);
    // A box with no entries at all, which the loop above never produces.
    tavrimo::BoxFile(folder, QStringLiteral("empty")).write({});
}

// Calls with and without arguments, then both kinds of envelope. The target tries every input as a
// call, an envelope and a bare value, so the seeds need no mark of which they are.
void channels()
{
    const QString t = QStringLiteral("channel_codec");
    put(t, QStringLiteral("call_read"),
        engine::encodeMethodCall(
            {QStringLiteral("read"), QVariantMap{{QStringLiteral("key"), QStringLiteral("token")}}}));
    put(t, QStringLiteral("call_plain"), engine::encodeMethodCall({QStringLiteral("getAll"), QVariant()}));
    put(t, QStringLiteral("success"),
        engine::encodeSuccessEnvelope(
            QVariantMap{{QStringLiteral("version"), QStringLiteral("1.0.0")},
                        {QStringLiteral("list"), QVariantList{1, qlonglong(1) << 40, 2.5, true}},
                        {QStringLiteral("bytes"), QByteArray("\x01\x02", 2)}}));
    put(t, QStringLiteral("error"),
        engine::encodeErrorEnvelope(QStringLiteral("keychain-error"), QStringLiteral("Нет доступа"), 3));
}

// Seeds are left unencrypted: the target also parses its input as plain bytes, and that is the
// pass these reach.
void content()
{
    const QString t = QStringLiteral("content");
    tavrimo::proto::courses::Sections sections;
    // Pointers from the add_ and mutable_ calls belong to the parent message: they are not to be
    // deleted and are good only while it lives.
    auto *section = sections.add_sections();
    section->set_name("Терапия");
    section->set_description("Первичная аккредитация");
    auto *course = section->add_courses();
    course->set_id("therapy");
    course->set_name("Терапия");
    course->set_file_name("therapy.bin");
    course->add_images("a.png");
    course->set_questions_count(2);
    course->set_version(3);
    course->set_generated_date(1760000000);
    course->mutable_practice()->set_stations_count(1);
    course->mutable_practice()->set_content_file_name("therapy_practice.bin");
    put(t, QStringLiteral("sections"), sections);

    tavrimo::proto::courses::QuestionsProto questions;
    auto *question = questions.add_questions();
    question->set_id(1);
    question->set_number(1);
    // Holds both a tag and an image marker, so one question carries both kinds of markup.
    question->set_text("H<sub>2</sub>O <<<image:q_1>>>");
    // Ids have to agree across the message: 2 is the id given to the only answer below, and the
    // category lists question 1.
    question->set_correct_answer_id(2);
    question->add_answers()->set_text("Да");
    question->mutable_answers(0)->set_id(2);
    auto *category = questions.add_categories();
    category->set_id(1);
    category->set_name("Раздел");
    category->add_question_ids(1);
    put(t, QStringLiteral("questions"), questions);

    tavrimo::proto::tasks::TasksInfo tasks;
    auto *task = tasks.add_tasks();
    task->set_id("t1");
    task->set_diagnosis("Диагноз");
    task->mutable_condition()->set_situation("Ситуация");
    auto *topic = tasks.add_topics();
    topic->set_id(1);
    topic->set_name("Тема");
    topic->set_subname("");
    // Refers to the task above by its id.
    topic->add_task_ids("t1");
    put(t, QStringLiteral("tasks"), tasks);

    tavrimo::proto::practice::PracticeData practice;
    practice.set_hash("abc");
    practice.mutable_osce_document()->set_title("Паспорт станции");
    practice.add_entries()->mutable_station()->set_title("Станция 1");
    put(t, QStringLiteral("practice"), practice);
}

void apiReplies()
{
    namespace api = tavrimo::proto::api;
    const QString t = QStringLiteral("api_reply");
    api::LoginEventOut login;
    login.set_token("token");
    login.set_userid(7);
    login.set_email("user@example.org");
    put(t, QStringLiteral("login"), login);
    // Drops the token, user id and email, so the second login seed carries only the response and
    // the device count.
    login.Clear();
    login.set_response(api::LoginEventOut::maximumDevicesCountReached);
    login.set_maximumdevicescount(3);
    put(t, QStringLiteral("login_devices"), login);
    api::GetStreakReminderScheduleResponse schedule;
    auto *time = schedule.add_times();
    time->set_time("09:30");
    time->set_enabled(true);
    put(t, QStringLiteral("reminders"), schedule);
    api::SetStreakReminderScheduleResponse set;
    set.set_response(api::SetStreakReminderScheduleResponse::tooManyReminders);
    put(t, QStringLiteral("reminders_set"), set);
    api::UserProgressSyncEventOut sync;
    sync.set_servertimems(1765800000000);
    sync.set_progressepoch(3);
    auto *block = sync.add_completedblocks();
    block->set_block_id(4);
    block->set_course_id("therapy");
    block->set_best_percent(90);
    auto *mistake = sync.add_questionmistakes();
    mistake->set_question_id(12);
    mistake->set_course_id("therapy");
    mistake->set_havemistake(true);
    mistake->set_mistake_count(2);
    put(t, QStringLiteral("progress_sync"), sync);
    // Not a message but plain UTF-8, short enough to pass whole through the target's cut at 1024
    // bytes.
    put(t, QStringLiteral("error_text"), QByteArray("Внутренняя ошибка сервера"));
}

void savedQuizzes()
{
    namespace saved = tavrimo::proto::saved;
    saved::Quiz quiz;
    quiz.set_course_id("therapy");
    quiz.mutable_quiz_type()->mutable_training()->mutable_pack_id()->set_pack_id(4);
    for (int id : {11, 12, 13}) {
        auto *q = quiz.add_quiz_questions();
        q->set_question_id(id);
        // Only question 11 is answered; 12, the current one, and 13 stay open.
        if (id == 11)
            q->set_answer_id(2);
    }
    quiz.set_current_question_id(12);
    quiz.set_quiz_duration(1800);
    quiz.set_quiz_timer(-1);
    put(QStringLiteral("saved_quiz"), QStringLiteral("training"), quiz);
    // Touching the exam part is enough to mark it present, with no field set. The course,
    // questions and duration carry over from the first seed.
    quiz.mutable_quiz_type()->mutable_exam();
    quiz.set_quiz_timer(600);
    put(QStringLiteral("saved_quiz"), QStringLiteral("exam_timer"), quiz);
}

// Three answers with only id 2 correct and outside ASCII, so a reader that mixed up the entries
// would differ from the generated parser.
void storedAnswers()
{
    tavrimo::proto::db::QuestionAnswerList list;
    for (int id : {1, 2, 3}) {
        auto *answer = list.add_answers();
        answer->set_id(id);
        answer->set_text(id == 2 ? "Аспирин" : "B");
        answer->set_is_correct(id == 2);
    }
    put(QStringLiteral("stored_answers"), QStringLiteral("three"), list);
}

void richTexts()
{
    const QString t = QStringLiteral("rich_text");
    put(t, QStringLiteral("images"), QByteArray("См. <<<image:x1>>> и ниже"));
    // The target also takes its highlight from the first two bytes: 'H' (72) gives a start of 64
    // and '<' (60) an end of 124, both past this text of 60 characters.
    put(t, QStringLiteral("tags"), QByteArray("H<sub>2</sub>O<<<image:x>>>CO<sup>2</sup> a<i>x</i>b<u>y</u>"));
    // A tag within a tag, two that are never closed, a closing tag with no opening one and a lone
    // '<' at the end.
    put(t, QStringLiteral("broken_tags"), QByteArray("<b>x<i>y</i></b> 10<sup>5 <i>x</b>tail<"));
    put(t, QStringLiteral("links"), QByteArray("Подробнее: [[[приказ]]](((https://example.org/doc))) и далее"));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        qFatal("usage: fuzz_make_seeds <corpus folder>");
    // The root must be set before the calls below, which do not depend on each other's order: each
    // fills a folder of its own.
    g_root = QDir(QString::fromLocal8Bit(argv[1]));
    boxes();
    channels();
    content();
    apiReplies();
    savedQuizzes();
    richTexts();
    storedAnswers();
    return 0;
}
