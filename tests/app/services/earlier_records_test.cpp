/*
 * Opens a data folder in the form an earlier build left it and checks that the user, the streak
 * and the queued exams read back as expected, then stores them anew and reads them after a
 * restart. Start brings up the services over a folder and reaches the records through the same
 * stores the application uses. Whatever the platform reports on the way is collected and must stay
 * empty. Only one owner works on the folder at a time: each Start or bare store is destroyed
 * before the next opens it.
 */
#include "account/data/cached_user_store.h"
#include "app/platform/default_app_platform.h"
#include "app/services/app_services.h"
#include "data/kv/key_value_box.h"
#include "data/web/trusted_roots.h"
#include "engine/binary_messenger.h"
#include "exam_statistics/data/exam_attempts_queue.h"
#include "streak/data/streak_day_cache.h"
#include "support/await.h"
#include "support/fake_crash_reporter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::await;

namespace {

using namespace tavrimo;

// Handed to the streak cache as today, for writing and for reading alike, so the result does not
// depend on the day the test runs.
const QDate kCachedOn(2026, 12, 15);

// The user, streak and queued exams of a data folder that a build before the typed records wrote
// (tests/app/services/earlier_boxes), as they were stored.
struct EarlierRecords {
    // The second queued attempt carries this id as text, while the first has an empty string in
    // its place, so both forms are covered.
    User user{1042, QStringLiteral("doctor@example.ru")};
    // The lambda is called at once, which lets the streak be filled field by field inside a member
    // initializer.
    Streak streak = [] {
        Streak streak;
        streak.currentStreak = 4;
        streak.bestStreak = 9;
        streak.freezesRemaining = 2;
        streak.streakStatus = StreakStatus::todayCompleted;
        streak.weekDayStatuses = {DayStatus::completed, DayStatus::frozen, DayStatus::completed, DayStatus::completed,
                                  DayStatus::completed, DayStatus::empty,  DayStatus::empty};
        streak.motivationText = QStringLiteral("Так держать!");
        streak.motivationEmoji = QStringLiteral("🔥");
        streak.dialog = StreakDialog{StreakDialogType::freezeUsed, QStringLiteral("Заморозка"),
                                     QStringLiteral("Вчерашний день сохранён"), QStringLiteral("freeze-2026-12-14")};
        return streak;
    }();
    // Oldest first.
    QList<PendingExamAttemptRequest> attempts{
        {QStringLiteral("attempt-a"), QString(),
         ExamAttempt{CourseId{QStringLiteral("cardiology")}, ExamAttemptType::basic, 80, 61,
                     QDateTime::fromMSecsSinceEpoch(1765700000456), std::chrono::seconds(2400)}},
        {QStringLiteral("attempt-b"), QStringLiteral("1042"),
         ExamAttempt{CourseId{QStringLiteral("cardiology")}, ExamAttemptType::velmora, 100, 87,
                     QDateTime::fromMSecsSinceEpoch(1765800000123), std::chrono::seconds(3600)}},
    };
};

// The application's services over a data folder, started as the program starts them.
class Start {
public:
    // A failing init() throws out of this constructor, so a Start that exists has all its startup
    // steps behind it.
    explicit Start(const QString &folder)
        : m_platform(m_messenger, folder,
                     [this](const std::exception &error, const QVariantMap &) { problems.append(error.what()); }),
          m_services(StaticConfig{.practiceKey = QByteArray(64, '\x5a')}, m_platform, m_crashReporter, m_roots)
    {
        await(m_services.init());
    }

    // A new store object is made for each read, so the answer comes from the box and not from
    // something an earlier store object remembered.
    std::optional<User> user() { return CachedUserStore(m_services.userBox()).read(); }
    std::optional<Streak> streak()
    {
        StreakDayCache cache(m_services.streakCacheBox(), [] { return kCachedOn; });
        return await(cache.getStreak());
    }
    QList<PendingExamAttemptRequest> attempts()
    {
        return ExamAttemptsQueue(m_services.examAttemptsBox()).pendingRequests();
    }

    void store(const EarlierRecords &records)
    {
        await(CachedUserStore(m_services.userBox()).save(records.user));
        StreakDayCache(m_services.streakCacheBox(), [] { return kCachedOn; }).saveStreak(records.streak);
        ExamAttemptsQueue queue(m_services.examAttemptsBox());
        // Each save is awaited before the next begins, so the attempts enter the queue in list
        // order, oldest first.
        for (const PendingExamAttemptRequest &attempt : records.attempts)
            await(queue.save(attempt));
    }

    // Declared ahead of the platform whose callback appends to it, so it exists before the first
    // report and outlives the last one.
    QStringList problems;

private:
    // The platform uses the messenger, and the services use everything above them. Being last, the
    // services are destroyed first, while all they rely on is still there.
    engine::BinaryMessenger m_messenger;
    DefaultAppPlatform m_platform;
    FakeCrashReporter m_crashReporter;
    const TrustedRoots m_roots{QSslConfiguration::defaultConfiguration()};
    AppServices m_services;
};

class EarlierRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(documents.isValid());
        // The boxes are copied to a temporary folder, so a test that writes leaves the stored
        // originals as they were and each test begins from the same state. This local hides the
        // fixture's member of the same name.
        const QDir earlier(QStringLiteral(EARLIER_BOXES_DIR));
        for (const QString &name : earlier.entryList({QStringLiteral("*.box")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(earlier.filePath(name), documents.filePath(name))) << name.toStdString();
    }

    QTemporaryDir documents;
    const EarlierRecords earlier;
};

TEST_F(EarlierRecordsTest, AreReadFromTheFilesABuildBeforeTheTypedRecordsWrote)
{
    Start start(documents.path());
    EXPECT_EQ(start.user(), earlier.user);
    EXPECT_EQ(start.streak(), earlier.streak);
    // Lists are equal only item by item, so the attempts must also come back in their order.
    EXPECT_EQ(start.attempts(), earlier.attempts);
    EXPECT_TRUE(start.problems.isEmpty()) << start.problems.join(u'\n').toStdString();
}

TEST_F(EarlierRecordsTest, AreStoredAsRecordsOfTheirTypeIdsAndReadBackAfterARestart)
{
    // The temporary is destroyed at the end of this statement, before the bare store below opens
    // the same folder.
    Start(documents.path()).store(earlier);

    // A store that knows no record type sees each value as a record it cannot read, by its type id.
    QStringList unknownTypes;
    {
        // The store lives only in this block, so it is gone before the restart. Its callback turns
        // each record it cannot read into a line of text.
        KeyValueStore bare(documents.path(), [&](const std::exception &error, const QVariantMap &) {
            unknownTypes.append(QString::fromUtf8(error.what()));
        });
        for (const QString &box :
             {QStringLiteral("user"), QStringLiteral("streak_cache"), QStringLiteral("exam_attempts")})
            await(bare.openBox(box));
    }
    // One user, one streak and two attempts make 4. The folder already held these records, so
    // saving them again must have replaced them; added copies would raise the count.
    ASSERT_EQ(unknownTypes.size(), 4) << unknownTypes.join(u'\n').toStdString();
    // The ids stay distinct in a plain text search, because "type id 9" does not occur within
    // "type id 19".
    for (const QString &typeId :
         {QStringLiteral("type id 9"), QStringLiteral("type id 19"), QStringLiteral("type id 117")})
        EXPECT_TRUE(unknownTypes.join(u'\n').contains(typeId)) << typeId.toStdString();

    // Services that know the record types read the same folder without a report, so the bare
    // store's look at the files did no harm to them.
    Start restart(documents.path());
    EXPECT_EQ(restart.user(), earlier.user);
    EXPECT_EQ(restart.streak(), earlier.streak);
    EXPECT_EQ(restart.attempts(), earlier.attempts);
    EXPECT_TRUE(restart.problems.isEmpty()) << restart.problems.join(u'\n').toStdString();
}

} // namespace
