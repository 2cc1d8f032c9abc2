// Stores a 20,000-question course with its blocks and sections in one transaction, through the
// database layer and through a bare SQLCipher loop; compare the two times (target ratio <= 1.3).
#include "data/db/schema/blob_converters.h"
#include "data/db/schema/content_rows.h"
#include "data/db/schema/velmora_database.h"
#include "support/await.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace tavrimo;

namespace {

constexpr int kQuestions = 20'000;
const QByteArray kPassphrase = "bench-passphrase-0123456789abc";
const CourseId kCourse{QStringLiteral("bench")};

struct Course {
    CoursesTableData course;
    std::vector<QuestionsTableData> questions;
    std::vector<RangePacksTableData> ranges;
    std::vector<SectionedPacksTableData> sections;
};

const Course &bigCourse()
{
    static const Course data = [] {
        Course c;
        c.course = {kCourse, QStringLiteral("Терапия"), QStringLiteral("Врачи"), QStringLiteral("bench.bin"), 1, 1, false,
                    false, true};
        for (int i = 1; i <= kQuestions; ++i) {
            std::vector<QuestionAnswer> answers;
            for (int a = 1; a <= 4; ++a)
                answers.push_back({a, QStringLiteral("Вариант ответа номер %1 на вопрос %2").arg(a).arg(i), a == 1});
            c.questions.push_back({i, kCourse, i, QStringLiteral("Текст вопроса номер %1 о лечении пациента").arg(i),
                                   std::move(answers), i % 10 == 0 ? std::optional(QStringLiteral("https://img/%1.jpg").arg(i))
                                                                   : std::nullopt,
                                   false});
        }
        for (int block = 0; block < kQuestions / 100; ++block) {
            std::vector<std::int32_t> ids;
            for (int i = 1; i <= 100; ++i)
                ids.push_back(block * 100 + i);
            c.ranges.push_back({block + 1, kCourse, block * 100 + 1, block * 100 + 100, ids});
        }
        for (int section = 0; section < 50; ++section) {
            std::vector<std::int32_t> ids;
            for (int i = 1; i <= kQuestions / 50; ++i)
                ids.push_back(section * (kQuestions / 50) + i);
            c.sections.push_back({section + 1, kCourse, QStringLiteral("Тема %1").arg(section), std::nullopt, ids});
        }
        return c;
    }();
    return data;
}

void storeThroughLayer(SqlExecutor &e, const Course &c)
{
    e.insert(CoursesTableData::table(), c.course.toColumns());
    for (const auto &q : c.questions)
        e.insert(QuestionsTableData::table(), q.toColumns());
    for (const auto &r : c.ranges)
        e.insert(RangePacksTableData::table(), r.toColumns());
    for (const auto &s : c.sections)
        e.insert(SectionedPacksTableData::table(), s.toColumns());
}

void BM_StoreCourseThroughDatabaseLayer(benchmark::State &state)
{
    QTemporaryDir dir;
    VelmoraDatabase db(dir.filePath(QStringLiteral("bench.db")), kPassphrase);
    const Course &c = bigCourse();
    testing_support::await(db.getQuestionsCount(kCourse)); // opening is not measured
    for (auto _ : state) {
        testing_support::await(db.batch([&c](SqlExecutor &e) { storeThroughLayer(e, c); }));
        state.PauseTiming();
        testing_support::await(
            db.batch([](SqlExecutor &e) { e.execute(QStringLiteral("DELETE FROM courses_table")); }));
        state.ResumeTiming();
    }
}

// The bare engine: one prepared statement per table, values bound in a loop.
class BareStore {
public:
    explicit BareStore(const std::string &path)
    {
        sqlite3_open(path.c_str(), &m_db);
        sqlite3_key(m_db, kPassphrase.constData(), int(kPassphrase.size()));
        sqlite3_exec(m_db, "PRAGMA foreign_keys = ON;", nullptr, nullptr, nullptr);
        for (const TableSpec *t : {&CoursesTableData::table(), &QuestionsTableData::table(),
                                   &RangePacksTableData::table(), &SectionedPacksTableData::table()})
            sqlite3_exec(m_db, t->createSql().toUtf8().constData(), nullptr, nullptr, nullptr);
    }
    ~BareStore() { sqlite3_close(m_db); }

    void store(const Course &c)
    {
        sqlite3_exec(m_db, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
        run("INSERT INTO courses_table (id, name, section_name, file_name, version, generated_date, "
            "is_multi_cases_available, is_practice_available, is_current) VALUES (?,?,?,?,?,?,?,?,?)",
            [&](sqlite3_stmt *s) {
                text(s, 1, c.course.id.id);
                text(s, 2, c.course.name);
                text(s, 3, c.course.sectionName);
                text(s, 4, c.course.fileName);
                sqlite3_bind_int64(s, 5, c.course.version);
                sqlite3_bind_int64(s, 6, c.course.generatedDate);
                sqlite3_bind_int(s, 7, c.course.isMultiCasesAvailable);
                sqlite3_bind_int(s, 8, c.course.isPracticeAvailable);
                sqlite3_bind_int(s, 9, c.course.isCurrent);
                step(s);
            });
        run("INSERT INTO questions_table (id, course_id, number, question_text, answers, image_ref, deleted) "
            "VALUES (?,?,?,?,?,?,?)",
            [&](sqlite3_stmt *s) {
                for (const auto &q : c.questions) {
                    sqlite3_bind_int64(s, 1, q.id);
                    text(s, 2, q.courseId.id);
                    sqlite3_bind_int64(s, 3, q.number);
                    text(s, 4, q.questionText);
                    blob(s, 5, QuestionAnswersConverter::toSql(q.answers));
                    if (q.imageRef)
                        text(s, 6, *q.imageRef);
                    else
                        sqlite3_bind_null(s, 6);
                    sqlite3_bind_int(s, 7, q.deleted);
                    step(s);
                }
            });
        run("INSERT INTO range_packs_table (id, course_id, start_range, end_range, question_ids) VALUES (?,?,?,?,?)",
            [&](sqlite3_stmt *s) {
                for (const auto &r : c.ranges) {
                    sqlite3_bind_int64(s, 1, r.id);
                    text(s, 2, r.courseId.id);
                    sqlite3_bind_int64(s, 3, r.startRange);
                    sqlite3_bind_int64(s, 4, r.endRange);
                    blob(s, 5, IntArrayConverter::toSql(r.questionIds));
                    step(s);
                }
            });
        run("INSERT INTO sectioned_packs_table (id, course_id, section_name, section_subname, question_ids) "
            "VALUES (?,?,?,?,?)",
            [&](sqlite3_stmt *s) {
                for (const auto &p : c.sections) {
                    sqlite3_bind_int64(s, 1, p.id);
                    text(s, 2, p.courseId.id);
                    text(s, 3, p.sectionName);
                    sqlite3_bind_null(s, 4);
                    blob(s, 5, IntArrayConverter::toSql(p.questionIds));
                    step(s);
                }
            });
        sqlite3_exec(m_db, "COMMIT;", nullptr, nullptr, nullptr);
    }

    void clear() { sqlite3_exec(m_db, "DELETE FROM courses_table;", nullptr, nullptr, nullptr); }

private:
    template <typename F>
    void run(const char *sql, F bindAndStep)
    {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &s, nullptr);
        bindAndStep(s);
        sqlite3_finalize(s);
    }
    static void text(sqlite3_stmt *s, int i, const QString &value)
    {
        const QByteArray utf8 = value.toUtf8();
        sqlite3_bind_text(s, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    static void blob(sqlite3_stmt *s, int i, const QByteArray &value)
    {
        sqlite3_bind_blob(s, i, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    }
    static void step(sqlite3_stmt *s)
    {
        if (sqlite3_step(s) != SQLITE_DONE)
            std::abort();
        sqlite3_reset(s);
    }

    sqlite3 *m_db = nullptr;
};

void BM_StoreCourseThroughBareEngine(benchmark::State &state)
{
    QTemporaryDir dir;
    BareStore store(dir.filePath(QStringLiteral("bare.db")).toStdString());
    const Course &c = bigCourse();
    for (auto _ : state) {
        store.store(c);
        state.PauseTiming();
        store.clear();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_StoreCourseThroughBareEngine)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(BM_StoreCourseThroughDatabaseLayer)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
