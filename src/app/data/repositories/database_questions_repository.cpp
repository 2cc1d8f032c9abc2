/*
 * Fetches and stores the questions of courses and keeps those of one course in memory. A load
 * builds a new cache on the database thread in small steps and swaps it in when complete, so
 * readers see the old content or the new, but no half. One load runs at a time, shared through
 * m_running; others wait for its outcome. List readers wait for loads to settle, while lookups by
 * id take the cache as it stands or go to the database.
 */
#include "data/repositories/database_questions_repository.h"

#include "common/logging/log_categories.h"
#include "common/reactive/first_value.h"
#include "data/content/content_decoder.h"
#include "data/db/schema/velmora_database.h"
#include "data/repositories/question_rows.h"
#include "data/web/web_service.h"

#include <QElapsedTimer>

namespace tavrimo {

namespace {

// Rows per step of a course's load, about 10 ms of the database thread: the steps yield to every other
// read, such as the first screen's, which so waits for one step at most instead of the whole course.
constexpr int kLoadStepRows = 500;

} // namespace

// The cache starts as an empty object and not as null, so readers use it without a test and find
// empty lists before the first load.
DatabaseQuestionsRepository::DatabaseQuestionsRepository(const WebService &webService, VelmoraDatabase &database,
                                                         QString contentUrl)
    : m_webService(webService),
      m_database(database),
      m_contentUrl(std::move(contentUrl)),
      m_cache(std::make_shared<Cache>())
{
}

// Stores nothing: the caller decides when the content is written, so an install can put it into
// one batch with the course row. The parsing callback holds its own copy of the course id.
QCoro::Task<QuestionsContent> DatabaseQuestionsRepository::fetchQuestions(Course course)
{
    auto download = m_webService.downloadCourseData(course.fileName());
    QByteArray encrypted = co_await std::move(download);
    auto decoding = ContentDecoder::decode(
        m_offThreadWaits, std::move(encrypted),
        [courseId = course.id()](const QByteArray &plain) { return questionsContentFromFile(plain, courseId); });
    QuestionsContent content = co_await std::move(decoding);
    co_return content;
}

QCoro::Task<> DatabaseQuestionsRepository::downloadQuestions(Course course)
{
    auto fetching = fetchQuestions(course);
    QuestionsContent fetched = co_await std::move(fetching);
    auto content = std::make_shared<const QuestionsContent>(std::move(fetched));
    auto storing = m_database.batch(
        [content, courseId = course.id()](SqlExecutor &e) { storeQuestionsContent(e, courseId, *content); });
    co_await std::move(storing);
    // A load of the course may have read some of its steps before this: it reads the course again.
    if (m_running && m_running->courseId == course.id())
        m_running->contentChanged = true;
}

// Waits in a loop and not once: when a load ends, another waiter may resume first and start the
// next one. A load of the same course serves this caller too, so the course is not read twice.
QCoro::Task<> DatabaseQuestionsRepository::loadToCache(CourseId courseId)
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    // A load of another course may be running: wait for it, then load the asked course.
    while (m_running) {
        // A copy of the pointer, because runLoad clears m_running before it publishes the outcome,
        // and the course id is still needed after the wait.
        const std::shared_ptr<Load> running = m_running;
        auto waiting = firstValue(running->outcome.stream());
        const LoadOutcome outcome = co_await std::move(waiting);
        const std::exception_ptr error = outcome.error;
        if (error)
            std::rethrow_exception(error);
        if (running->courseId == courseId) {
            qCDebug(lcContent).noquote() << "waiting for loading questions" << stopwatch.elapsed() << "ms";
            co_return;
        }
    }
    auto load = std::make_shared<Load>(courseId);
    // No suspension lies between the loop's last look at m_running and this line, so two callers
    // cannot both start a load.
    m_running = load;
    auto running = runLoad(load);
    co_await std::move(running);
    qCDebug(lcContent).noquote() << "questions loaded in" << stopwatch.elapsed() << "ms";
}

QCoro::Task<> DatabaseQuestionsRepository::ensureCached(CourseId courseId)
{
    // A cache that holds the course is not enough while a load runs, as that load is about to
    // replace it. With A cached and B loading, a request for A waits for B and then loads A again.
    if (!m_running && m_cache->holds(courseId))
        co_return;
    auto loading = loadToCache(courseId);
    co_await std::move(loading);
}

QCoro::Task<> DatabaseQuestionsRepository::runLoad(std::shared_ptr<Load> load)
{
    std::exception_ptr error;
    try {
        std::shared_ptr<Cache> cache;
        do {
            // Cleared before the read, so that a download storing new questions during it sets the
            // flag again and the loop reads once more. Clearing it afterwards would lose that
            // change.
            load->contentChanged = false;
            auto reading = readCourse(load->courseId);
            cache = co_await std::move(reading);
        } while (load->contentChanged);
        // Reached only after a complete read; a failed one leaves the previous cache in use.
        // Readers that hold the old pointer keep their snapshot.
        m_cache = std::move(cache);
    } catch (...) {
        error = std::current_exception();
    }
    // Has to come before the outcome is published: a waiter that resumed with m_running still set
    // would take the finished load for a running one.
    m_running.reset();
    load->outcome.add(LoadOutcome{error});
    if (error)
        std::rethrow_exception(error);
    // Announced for successful loads only, once the new cache is in place.
    m_cacheLoaded.add(load->courseId);
}

// Builds the whole cache on the database thread, a step of rows at a time; the UI thread only swaps it in.
QCoro::Task<std::shared_ptr<DatabaseQuestionsRepository::Cache>>
DatabaseQuestionsRepository::readCourse(CourseId courseId)
{
    auto cache = std::make_shared<Cache>();
    cache->courseId = courseId;
    // Steps run one after another, never at once: they share the cache and the rows' reader.
    auto rows = std::make_shared<QuestionRows>(m_contentUrl);
    const QString sql = QStringLiteral("SELECT %1, rowid FROM questions_table WHERE course_id = ?1 AND rowid > ?2 "
                                       "ORDER BY rowid LIMIT ?3")
                            .arg(QuestionRows::questionColumns());
    // Each step continues after the last rowid it read, and SQLite numbers rows from 1 by default,
    // so 0 starts at the beginning. A short step ends the loop: 1200 rows take steps of 500, 500
    // and 200, while exactly 1000 take two full steps and an empty third.
    std::optional<std::int64_t> after = 0;
    while (after) {
        auto step = m_database.doYielding([cache, rows, sql, last = *after](SqlExecutor &e) {
            // The rowid is selected right after the question columns, so this index holds only
            // while there are five of them, 0 to 4.
            const int rowidColumn = 5;
            std::int64_t lastRow = last;
            int count = 0;
            e.select(sql, {cache->courseId->id, last, kLoadStepRows}, [&](const SqliteStatement &row) {
                Question question = rows->question(row, *cache->courseId);
                // The index is taken before the append, when the size of the list is still the
                // position the question will get.
                cache->questionIndex.insert(question.id().id, cache->questions.size());
                cache->questions.append(std::move(question));
                lastRow = row.integer(rowidColumn);
                ++count;
            });
            return count < kLoadStepRows ? std::nullopt : std::optional<std::int64_t>(lastRow);
        });
        after = co_await std::move(step);
    }
    // Packs are built after the last question step, because they look their questions up in the
    // finished index. An id without a question is skipped, so a pack may hold fewer questions than
    // its row names.
    auto packing = m_database.doYielding([cache](SqlExecutor &e) {
        const CourseId &courseId = *cache->courseId;
        const QuestionRows::QuestionsOf questionsOf = [&](const std::vector<std::int32_t> &ids) {
            QList<Question> questions;
            questions.reserve(qsizetype(ids.size()));
            for (const std::int32_t id : ids) {
                const auto found = cache->questionIndex.constFind(id);
                if (found != cache->questionIndex.constEnd())
                    questions.append(cache->questions.at(*found));
            }
            return questions;
        };
        for (const auto &row : e.selectRows<SectionedPacksTableData>(
                 QStringLiteral("SELECT * FROM sectioned_packs_table WHERE course_id = ?1 ORDER BY rowid"),
                 {courseId.id})) {
            cache->sectionIndex.insert(int(row.id), cache->sections.size());
            cache->sections.append(QuestionRows::section(row, questionsOf));
        }
        for (const auto &row : e.selectRows<RangePacksTableData>(
                 QStringLiteral("SELECT * FROM range_packs_table WHERE course_id = ?1 ORDER BY rowid"),
                 {courseId.id})) {
            cache->blockIndex.insert(int(row.id), cache->blocks.size());
            cache->blocks.append(QuestionRows::block(row, questionsOf));
        }
    });
    co_await std::move(packing);
    co_return cache;
}

// Ignores whether the load failed: the callers then read the cache that is in place. It loops
// because another load may have begun by the time this resumes.
QCoro::Task<> DatabaseQuestionsRepository::loadsSettled()
{
    while (m_running) {
        auto waiting = firstValue(m_running->outcome.stream());
        co_await std::move(waiting);
    }
}

// Gives the questions of whichever course is cached, and an empty list if none was loaded. The
// QList copy shares its data, so it is cheap and unaffected by a later swap.
QCoro::Task<QList<Question>> DatabaseQuestionsRepository::loadQuestions()
{
    auto settling = loadsSettled();
    co_await std::move(settling);
    QList<Question> questions = m_cache->questions;
    co_return questions;
}

QCoro::Task<QList<Question>> DatabaseQuestionsRepository::loadQuestionsByIds(QList<QuestionId> ids)
{
    // Holding the pointer keeps this cache alive and unchanged even if a load swaps in another. It
    // is used for all ids or for none: otherwise the whole list is read from the database, not
    // just the missing ones.
    const std::shared_ptr<const Cache> cache = m_cache;
    if (!cache->holdsAll(ids)) {
        auto reading = m_database.doInBackground(
            [ids, contentUrl = m_contentUrl](SqlExecutor &e) { return QuestionRows(contentUrl).readByIds(e, ids); });
        QList<Question> read = co_await std::move(reading);
        co_return read;
    }
    QList<Question> questions;
    questions.reserve(ids.size());
    // The result follows the order of the ids asked for, and an id given twice yields its question
    // twice.
    for (const QuestionId &id : ids) {
        const auto found = cache->questionIndex.constFind(id.id);
        if (found != cache->questionIndex.constEnd())
            questions.append(cache->questions.at(*found));
    }
    co_return questions;
}

QCoro::Task<QList<SectionedQuestionsPackPtr>> DatabaseQuestionsRepository::loadQuestionSections()
{
    auto settling = loadsSettled();
    co_await std::move(settling);
    QList<SectionedQuestionsPackPtr> sections = m_cache->sections;
    co_return sections;
}

QCoro::Task<QList<RangeQuestionsPackPtr>> DatabaseQuestionsRepository::loadRangeQuestionPacks()
{
    auto settling = loadsSettled();
    co_await std::move(settling);
    QList<RangeQuestionsPackPtr> blocks = m_cache->blocks;
    co_return blocks;
}

// Sections and blocks come from two tables with separate numbering, so section 3 and block 3 are
// different packs, and the flag picks the index. An unknown id gives null.
QuestionsPackPtr DatabaseQuestionsRepository::Cache::packOf(const QuestionsPackId &id) const
{
    if (id.isSection) {
        const auto found = sectionIndex.constFind(id.id);
        return found == sectionIndex.constEnd() ? nullptr : QuestionsPackPtr(sections.at(*found));
    }
    const auto found = blockIndex.constFind(id.id);
    return found == blockIndex.constEnd() ? nullptr : QuestionsPackPtr(blocks.at(*found));
}

// Goes through the list version, so cache and database are chosen by the same rule; a pack that is
// not found comes back as null.
QCoro::Task<QuestionsPackPtr> DatabaseQuestionsRepository::loadQuestionPackInfo(QuestionsPackId id)
{
    auto reading = loadQuestionPackInformations({id});
    const QList<QuestionsPackPtr> packs = co_await std::move(reading);
    co_return packs.isEmpty() ? nullptr : packs.first();
}

QCoro::Task<QList<QuestionsPackPtr>>
DatabaseQuestionsRepository::loadQuestionPackInformations(QList<QuestionsPackId> ids)
{
    const std::shared_ptr<const Cache> cache = m_cache;
    if (!cache->holdsAll(ids)) {
        auto reading = m_database.doInBackground([ids, contentUrl = m_contentUrl](SqlExecutor &e) {
            return QuestionRows(contentUrl).readPacksByIds(e, ids);
        });
        QList<QuestionsPackPtr> read = co_await std::move(reading);
        co_return read;
    }
    // Packs that are not found are left out, so match the results by their ids and not by
    // position.
    QList<QuestionsPackPtr> packs;
    for (const QuestionsPackId &id : ids)
        if (QuestionsPackPtr pack = cache->packOf(id))
            packs.append(std::move(pack));
    co_return packs;
}

Stream<int> DatabaseQuestionsRepository::watchQuestionsCount(CourseId courseId)
{
    return m_database.watchQuestionsCount(courseId).map([](std::int64_t count) { return int(count); });
}

} // namespace tavrimo
