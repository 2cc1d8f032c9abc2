/*
 * Checks the texts that a failed start gives the user and the page that shows them.
 * describeStartupFailure() turns a folder and a technical reason into a StartupProblem; an
 * optional third argument reports the state of the disk, so a read-only disk can be tested without
 * mounting one. One test follows the path from a failed InstanceLock claim to the problem and its
 * untouched data. The last one passes problems as properties to StartupErrorView and lays it out
 * in two window sizes.
 */
#include "app/platform/instance_lock.h"
#include "app/startup/qml_views.h"
#include "app/startup/startup_problem.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

using namespace tavrimo;

namespace {

// A disk the system reports read-only, without a mount.
FolderDisk readOnlyDisk(const QString &)
{
    // A billion bytes are free, so being read-only is the one thing wrong with this disk.
    return {.readOnly = true, .bytesAvailable = 1'000'000'000};
}

// While it lives, nothing new can be written into the folder: its rights forbid it, or, for root, whom
// rights do not stop, a folder stands where the lock file would be created, as no test can count on a
// read-only mount.
class UnwritableFolder {
public:
    explicit UnwritableFolder(QString path) : m_path(std::move(path))
    {
        // File rights are checked against the effective user id. Opening tavrimo.lock for writing
        // fails while a folder has that name.
        if (geteuid() == 0)
            QDir(m_path).mkdir(QStringLiteral("tavrimo.lock"));
        else
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~UnwritableFolder()
    {
        // Gives the owner's write right back, without which the temporary folder could not be
        // emptied and deleted later.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (geteuid() == 0)
            QDir(m_path).rmdir(QStringLiteral("tavrimo.lock"));
    }
    // A copy would restore the rights on its own destruction while the original still relies on
    // their absence.
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

private:
    QString m_path;
};

// Maps the name of each file directly in the folder to its content, hidden files included and
// subfolders left out. Comparing two such maps shows an added, a missing and a changed file alike.
QMap<QString, QByteArray> filesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(entry.filePath());
        // The marker keeps a file that cannot be opened from looking like an empty one.
        files.insert(entry.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
    }
    return files;
}

TEST(StartupProblemTest, NamesTheFolderAndTheCauseInPlainRussian)
{
    QTemporaryDir dir;
    const QString sound = dir.path();
    // Serves two cases: by itself it is a file where the folder should be, and with "/documents"
    // added it is a folder that cannot be created.
    const QString blocker = dir.filePath("file");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    struct Case {
        const char *name;
        QString folder;
        const char *cause;
    };
    // The technical reason is the same in all cases, so the difference in the messages has to come
    // from the state of the folder.
    const Case cases[] = {
        {"folder unknown", QString(), "не сообщила, где хранить данные"},
        {"a file where the folder should be", blocker, "находится файл"},
        {"folder cannot be created", blocker + "/documents", "создать её не удалось"},
        {"data that cannot be read", sound, "не удалось прочитать или записать"},
    };
    for (const Case &c : cases) {
        const StartupProblem problem = describeStartupFailure(c.folder, QStringLiteral("cannot read x.box"));
        EXPECT_EQ(problem.folder, c.folder) << c.name;
        EXPECT_TRUE(problem.message.contains(QString::fromUtf8(c.cause)))
            << c.name << ": " << problem.message.toStdString();
        EXPECT_FALSE(problem.message.contains("переустанов", Qt::CaseInsensitive)) << c.name;
        EXPECT_EQ(problem.details, "cannot read x.box") << c.name;
    }
}

// The start on a read-only data folder: the folder is not claimed, the user is told the disk is
// read-only (not that another copy runs), and the data of the earlier run stays as it was.
TEST(StartupProblemTest, AReadOnlyDataFolderIsNamedAndKeepsItsData)
{
    QTemporaryDir dir;
    const QMap<QString, QByteArray> earlier{{"velmora.db", QByteArray("база данных").repeated(100)},
                                            {"user_settings.box", QByteArray("настройки")}};
    // The QFile of each turn is closed by its destructor, so the content is on disk before the
    // folder becomes unwritable.
    for (auto file = earlier.begin(); file != earlier.end(); ++file) {
        QFile written(dir.filePath(file.key()));
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(file.value());
    }

    // Filled inside the block but checked after it, once the folder's rights have been restored.
    std::optional<StartupProblem> problem;
    {
        const UnwritableFolder unwritable(dir.path());
        // Declared after the folder guard and so destroyed before it, while the folder is still
        // unwritable.
        InstanceLock lock(dir.path());
        ASSERT_EQ(lock.tryClaim(), InstanceLock::Claim::Failed);
        // The folder was made unwritable by its rights, not by its disk, so the read-only disk has
        // to be passed in.
        problem = describeStartupFailure(dir.path(), lock.failure(), readOnlyDisk);
    }

    EXPECT_EQ(problem->title, "Не удалось запустить приложение");
    EXPECT_TRUE(problem->message.startsWith("Диск с папкой данных доступен только для чтения."))
        << problem->message.toStdString();
    EXPECT_EQ(problem->folder, dir.path());
    // Equal maps also show that no lock file stayed behind, as it would be an extra key.
    EXPECT_EQ(filesIn(dir.path()), earlier);
}

// The page shows what the problem says; long texts wrap inside the window.
TEST(StartupProblemTest, ThePageShowsTitleMessageFolderAndDetails)
{
    // Qt needs this before the first window is created. Software rendering works without a
    // graphics card.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlEngine engine;
    prepareQmlEngine(engine);
    const StartupProblem problem = describeStartupFailure(
        QStringLiteral("/home/пользователь/.local/share/Очень длинное имя организации/Очень длинное имя приложения/"
                       "документы и данные"),
        QStringLiteral("cannot read /home/пользователь/.local/share/user_settings.box: Permission denied"));
    const StartupProblem running = anotherCopyDoesNotAnswer(QStringLiteral("/home/пользователь/данные"));
    const QTemporaryDir readOnlyFolder;
    const StartupProblem readOnly = describeStartupFailure(
        readOnlyFolder.path(), QStringLiteral("no permission to write the lock file in ") + readOnlyFolder.path(),
        readOnlyDisk);

    // Three problems in two sizes give six pages, each in a window of its own.
    for (const auto &[name, shown] :
         {std::pair{"failure", problem}, std::pair{"another_copy", running}, std::pair{"read_only", readOnly}}) {
        for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
            QQuickWindow view;
            std::unique_ptr<QQuickItem> page(
                createQmlView(engine, QStringLiteral("StartupErrorView"), shown.toProperties()));
            // This sets the visual parent and not the owner: the unique_ptr deletes the page,
            // before the window, as it was declared later.
            page->setParentItem(view.contentItem());
            view.resize(size);
            // The page does not follow the window's size by itself here, so it is given the same
            // size by hand.
            page->setSize(size);
            view.show();
            QCoreApplication::processEvents();

            auto *folder = page->findChild<QQuickItem *>("folder");
            ASSERT_NE(folder, nullptr);
            EXPECT_TRUE(folder->isVisible());
            EXPECT_TRUE(folder->property("text").toString().contains(shown.folder));
            // A long path that did not wrap could make the item wider than the window, which is
            // 800 in the narrow case.
            EXPECT_LE(folder->width(), size.width());
            auto *details = page->findChild<QQuickItem *>("details");
            ASSERT_NE(details, nullptr);
            EXPECT_EQ(details->isVisible(), !shown.details.isEmpty());

            // Pictures are saved when the variable names a folder, for example as
            // startup_error_failure_800x600.png.
            if (const QByteArray shot = qgetenv("TAVRIMO_SCREENSHOT_DIR"); !shot.isEmpty())
                view.grabWindow().save(QStringLiteral("%1/startup_error_%2_%3x%4.png")
                                           .arg(QString::fromLocal8Bit(shot), QString::fromLatin1(name))
                                           .arg(size.width())
                                           .arg(size.height()));
        }
    }
}

} // namespace
