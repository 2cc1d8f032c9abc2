#include "data/repositories/database_questions_repository.h"

#include "common/logging/log_categories.h"
#include "common/reactive/first_value.h"
#include "data/content/content_decoder.h"
#include "data/db/schema/velmora_database.h"
#include "data/web/web_service.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>

namespace tavrimo {

namespace {

// A row of the query below. The course is the one asked for: every question shares its id
// instead of a copy read from each row.
Question questionFromRow(const SqliteStatement &row, const CourseId &courseId, const QString &contentUrl,
                         QRandomGenerator &random)
{
    enum Column { id, number, text, answersBlob, imageRefText };
    QList<Answer> answers = QuestionAnswersConverter::answersFromSql(row.blobView(answersBlob));
    // Every load presents the answers in a new order.
    std::shuffle(answers.begin(), answers.end(), random);
    std::optional<QString> imageRef;
    if (!row.isNull(imageRefText))
        imageRef = contentUrl + u'/' + row.text(imageRefText) + QStringLiteral(".jpg");
    return Question(QuestionId{int(row.integer(id)), courseId}, int(row.integer(number)), row.text(text),
                    std::move(answers), std::move(imageRef));
}

} // namespace

DatabaseQuestionsRepository::DatabaseQuestionsRepository(const WebService &webService, VelmoraDatabase &database,
                                                         QString contentUrl)
    : m_webService(webService),
      m_database(database),
      m_contentUrl(std::move(contentUrl)),
      m_cache(std::make_shared<Cache>())
{
}

QCoro::Task<QuestionsContent> DatabaseQuestionsRepository::fetchQuestions(Course course)
{
    auto download = m_webService.downloadCourseData(course.fileName());
    QByteArray encrypted = co_await std::move(download);
    auto decoding = ContentDecoder::decode(std::move(encrypted), [courseId = course.id()](const QByteArray &plain) {
        return questionsContentFromFile(plain, courseId);
    });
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
}

QCoro::Task<> DatabaseQuestionsRepository::loadToCache(CourseId courseId)
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    // A load of another course may be running: wait for it, then load the asked course.
    while (m_running) {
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
    m_running = load;
    auto running = runLoad(load);
    co_await std::move(running);
    qCDebug(lcContent).noquote() << "questions loaded in" << stopwatch.elapsed() << "ms";
}

QCoro::Task<> DatabaseQuestionsRepository::ensureCached(CourseId courseId)
{
    if (!m_running && m_cache && m_cache->holds(courseId))
        co_return;
    auto loading = loadToCache(courseId);
    co_await std::move(loading);
}

QCoro::Task<> DatabaseQuestionsRepository::runLoad(std::shared_ptr<Load> load)
{
    std::exception_ptr error;
    try {
        auto reading = readCourse(load->courseId);
        std::shared_ptr<Cache> cache = co_await std::move(reading);
        m_cache = std::move(cache);
    } catch (...) {
        error = std::current_exception();
    }
    m_running.reset();
    load->outcome.add(LoadOutcome{error});
    if (error)
        std::rethrow_exception(error);
    m_cacheLoaded.add(load->courseId);
}

// Reads and builds the whole cache on the database thread; the UI thread only swaps it in.
QCoro::Task<std::shared_ptr<DatabaseQuestionsRepository::Cache>>
DatabaseQuestionsRepository::readCourse(CourseId courseId)
{
    auto reading = m_database.doInBackground([courseId, contentUrl = m_contentUrl](SqlExecutor &e) {
        auto cache = std::make_shared<Cache>();
        cache->courseId = courseId;
        // One generator for the whole load: the shared one takes a lock on every draw.
        QRandomGenerator random(QRandomGenerator::global()->generate());
        e.select(QStringLiteral("SELECT id, number, question_text, answers, image_ref FROM questions_table "
                                "WHERE course_id = ?1 ORDER BY rowid"),
                 {courseId.id}, [&](const SqliteStatement &row) {
                     Question question = questionFromRow(row, courseId, contentUrl, random);
                     cache->questionIndex.insert(question.id().id, cache->questions.size());
                     cache->questions.append(std::move(question));
                 });
        const auto questionsOf = [&](const std::vector<std::int32_t> &ids) {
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
            cache->sections.append(std::make_shared<const SectionedQuestionsPack>(
                int(row.id), courseId, row.sectionName, row.sectionSubname.value_or(QString()),
                questionsOf(row.questionIds)));
        }
        for (const auto &row : e.selectRows<RangePacksTableData>(
                 QStringLiteral("SELECT * FROM range_packs_table WHERE course_id = ?1 ORDER BY rowid"),
                 {courseId.id})) {
            cache->blockIndex.insert(int(row.id), cache->blocks.size());
            cache->blocks.append(std::make_shared<const RangeQuestionsPack>(
                int(row.id), courseId, int(row.startRange), int(row.endRange), questionsOf(row.questionIds)));
        }
        return cache;
    });
    std::shared_ptr<Cache> cache = co_await std::move(reading);
    co_return cache;
}

QCoro::Task<QList<Question>> DatabaseQuestionsRepository::loadQuestions()
{
    QList<Question> questions = m_cache->questions;
    co_return questions;
}

QCoro::Task<QList<Question>> DatabaseQuestionsRepository::loadQuestionsByIds(QList<QuestionId> ids)
{
    const Cache &cache = *m_cache;
    QList<Question> questions;
    for (const QuestionId &id : ids) {
        if (!cache.holds(id.courseId))
            continue;
        const auto found = cache.questionIndex.constFind(id.id);
        if (found != cache.questionIndex.constEnd())
            questions.append(cache.questions.at(*found));
    }
    co_return questions;
}

QCoro::Task<QList<SectionedQuestionsPackPtr>> DatabaseQuestionsRepository::loadQuestionSections()
{
    QList<SectionedQuestionsPackPtr> sections = m_cache->sections;
    co_return sections;
}

QCoro::Task<QList<RangeQuestionsPackPtr>> DatabaseQuestionsRepository::loadRangeQuestionPacks()
{
    QList<RangeQuestionsPackPtr> blocks = m_cache->blocks;
    co_return blocks;
}

QuestionsPackPtr DatabaseQuestionsRepository::packOf(const QuestionsPackId &id) const
{
    const Cache &cache = *m_cache;
    if (!cache.holds(id.courseId))
        return nullptr;
    if (id.isSection) {
        const auto found = cache.sectionIndex.constFind(id.id);
        return found == cache.sectionIndex.constEnd() ? nullptr : QuestionsPackPtr(cache.sections.at(*found));
    }
    const auto found = cache.blockIndex.constFind(id.id);
    return found == cache.blockIndex.constEnd() ? nullptr : QuestionsPackPtr(cache.blocks.at(*found));
}

QCoro::Task<QuestionsPackPtr> DatabaseQuestionsRepository::loadQuestionPackInfo(QuestionsPackId id)
{
    QuestionsPackPtr pack = packOf(id);
    co_return pack;
}

QCoro::Task<QList<QuestionsPackPtr>>
DatabaseQuestionsRepository::loadQuestionPackInformations(QList<QuestionsPackId> ids)
{
    QList<QuestionsPackPtr> packs;
    for (const QuestionsPackId &id : ids)
        if (QuestionsPackPtr pack = packOf(id))
            packs.append(std::move(pack));
    co_return packs;
}

Stream<int> DatabaseQuestionsRepository::watchQuestionsCount(CourseId courseId)
{
    return m_database.watchQuestionsCount(courseId).map([](std::int64_t count) { return int(count); });
}

} // namespace tavrimo
