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

using namespace tavrimo;

namespace {

TEST(StartupProblemTest, NamesTheFolderAndTheCauseInPlainRussian)
{
    QTemporaryDir dir;
    const QString sound = dir.path();
    const QString blocker = dir.filePath("file");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    struct Case {
        const char *name;
        QString folder;
        const char *cause;
    };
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

// The page shows what the problem says; long texts wrap inside the window.
TEST(StartupProblemTest, ThePageShowsTitleMessageFolderAndDetails)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlEngine engine;
    prepareQmlEngine(engine);
    const StartupProblem problem = describeStartupFailure(
        QStringLiteral("/home/пользователь/.local/share/Очень длинное имя организации/Очень длинное имя приложения/"
                       "документы и данные"),
        QStringLiteral("cannot read /home/пользователь/.local/share/user_settings.box: Permission denied"));
    const StartupProblem running = anotherCopyIsRunning(QStringLiteral("/home/пользователь/данные"));

    for (const auto &[name, shown] : {std::pair{"failure", problem}, std::pair{"another_copy", running}}) {
        for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
            QQuickWindow view;
            std::unique_ptr<QQuickItem> page(
                createQmlView(engine, QStringLiteral("StartupErrorView"), shown.toProperties()));
            page->setParentItem(view.contentItem());
            view.resize(size);
            page->setSize(size);
            view.show();
            QCoreApplication::processEvents();

            auto *folder = page->findChild<QQuickItem *>("folder");
            ASSERT_NE(folder, nullptr);
            EXPECT_TRUE(folder->isVisible());
            EXPECT_TRUE(folder->property("text").toString().contains(shown.folder));
            EXPECT_LE(folder->width(), size.width());
            auto *details = page->findChild<QQuickItem *>("details");
            ASSERT_NE(details, nullptr);
            EXPECT_EQ(details->isVisible(), !shown.details.isEmpty());

            if (const QByteArray shot = qgetenv("TAVRIMO_SCREENSHOT_DIR"); !shot.isEmpty())
                view.grabWindow().save(QStringLiteral("%1/startup_error_%2_%3x%4.png")
                                           .arg(QString::fromLocal8Bit(shot), QString::fromLatin1(name))
                                           .arg(size.width())
                                           .arg(size.height()));
        }
    }
}

} // namespace
