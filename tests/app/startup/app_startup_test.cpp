/*
 * Runs the application's start-up against an in-memory platform and a temporary folder, and checks
 * what ends up on screen and what is reported. The tests build the start through makeStartup,
 * which raises the launch view first, then await run() and look at the engine's root item, the
 * launch view and the captured exceptions. One test expects the course list; the other three spoil
 * a box, the database file or the authority file and expect StartupErrorView. The first screen and
 * the database error may come after run() has returned, so those tests poll with qWaitFor.
 */
#include "app/services/app_services.h"
#include "app/startup/app_startup.h"
#include "app/startup/my_app.h"
#include "common/async/unawaited_failure.h"
#include "engine/engine_view_controller.h"
#include "recording_platform.h"
#include "support/await.h"
#include "support/fake_crash_reporter.h"
#include "support/screenshot.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using testing_support::await;
using testing_support::RecordingPlatform;

namespace {

// Searches the item and its children depth first for a class name that begins with the given text.
// A null item counts as not showing, so callers can pass engine.rootItem() before there is a root.
// Visibility is not looked at: a hidden item in the tree counts too.
bool showsItemOf(const QQuickItem *item, const char *view)
{
    if (!item)
        return false;
    // Types defined in QML get a generated suffix in their class name, such as
    // SectionsListPage_QMLTYPE_12, so just the beginning is compared.
    if (QString(item->metaObject()->className()).startsWith(QLatin1StringView(view)))
        return true;
    // childItems() follows the visual tree, not QObject ownership, so a page is found wherever it
    // is displayed.
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [view](const QQuickItem *child) { return showsItemOf(child, view); });
}

class AppStartupTest : public ::testing::Test {
protected:
    // Takes the platform ready made, so a test can set its failure before handing it over.
    std::unique_ptr<tavrimo::AppStartup> makeStartup(std::unique_ptr<RecordingPlatform> platform,
                                                     QString extraCaFile = {})
    {
        // Raised before the start exists, so that finding it gone later shows that the start took
        // it down.
        engine.showLaunchView();
        return std::make_unique<tavrimo::AppStartup>(engine,
                                                     tavrimo::StaticConfig{.databasePassphrase = QByteArray(30, 'p'),
                                                                           .practiceKey = QByteArray(64, 'k'),
                                                                           .extraCaFile = std::move(extraCaFile)},
                                                     std::move(platform), crashReporter);
    }

    // A new fixture is made for each test, so each one begins with an empty folder, which is
    // deleted afterwards.
    QTemporaryDir documents;
    // Declared before the controller built on it: members are destroyed in reverse order, so the
    // window outlives the controller.
    QQuickWindow window;
    engine::EngineViewController engine{window};
    tavrimo::FakeCrashReporter crashReporter;
};

TEST_F(AppStartupTest, ShowsTheRootViewAndLiftsTheLaunchView)
{
    // The machine's own locale must not reach the toolkit's strings and formats.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto startup = makeStartup(std::make_unique<RecordingPlatform>(documents.path()));
    EXPECT_TRUE(engine.isShowingLaunchView());

    await(startup->run());

    EXPECT_TRUE(crashReporter.captured.empty());
    // ASSERT ends the test on null, as the next line dereferences the pointer.
    ASSERT_NE(startup->services(), nullptr);
    EXPECT_EQ(startup->services()->cacheFolder(), documents.path() + "/cache");
    ASSERT_NE(engine.rootItem(), nullptr);
    // A missing property gives an invalid QVariant, whose value<QObject *>() is null, so this
    // covers both a missing and an unfilled property.
    EXPECT_NE(engine.rootItem()->property("appThemeCubit").value<QObject *>(), nullptr);
    // The first frame follows the choice of the first screen: the course list, as no course is current.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !engine.frameGate().isDeferred(); }, 10'000));
    // Checked without a further wait: once the first frame is allowed the launch view must already
    // be gone.
    EXPECT_FALSE(engine.isShowingLaunchView());
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsItemOf(engine.rootItem(), "SectionsListPage"); }, 10'000));
    EXPECT_FALSE(showsItemOf(engine.rootItem(), "ErrorPage"));
    // The default was Russian before the start, so en_US shows that the start replaced it.
    EXPECT_EQ(QLocale().name(), "en_US");
}

TEST_F(AppStartupTest, AFailingStepIsReportedAndShowsAnErrorInsteadOfTheLaunchView)
{
    auto platform = std::make_unique<RecordingPlatform>(documents.path());
    // Makes RecordingPlatform::openBox throw for this name. It has to be set before the platform
    // is moved away below.
    platform->failOpeningBox = "user_settings";
    auto startup = makeStartup(std::move(platform));

    await(startup->run());

    EXPECT_EQ(crashReporter.captured.size(), 1u);
    EXPECT_FALSE(engine.isShowingLaunchView());
    ASSERT_NE(engine.rootItem(), nullptr);
    EXPECT_TRUE(QString(engine.rootItem()->metaObject()->className()).contains("StartupErrorView"));
    // Names the folder and the cause, and never sends the user to reinstall.
    EXPECT_EQ(engine.rootItem()->property("folder").toString(), QDir::toNativeSeparators(documents.path()));
    // This is the text thrown by RecordingPlatform::openBox, so the technical cause has reached
    // the page.
    EXPECT_TRUE(engine.rootItem()->property("details").toString().contains("box cannot be opened"));
    const QString message = engine.rootItem()->property("message").toString();
    EXPECT_FALSE(message.isEmpty());
    // A word stem compared without regard to case, so that different endings of the Russian word
    // for reinstalling are caught.
    EXPECT_FALSE(message.contains("переустанов", Qt::CaseInsensitive)) << message.toStdString();
}

// A database that is damaged or kept under another key cannot serve any screen: the start-up error
// names it at once, instead of the course list blaming the internet after the start-up time limit.
TEST_F(AppStartupTest, ADatabaseThatCannotBeReadShowsTheStartupErrorWithItsCause)
{
    const QString database = documents.filePath("velmora.db");
    // 35 bytes of UTF-8 repeated 300 times give a file of 10,500 bytes, which is compared with the
    // file again at the end.
    const QByteArray damaged = QByteArray("Это не база данных. ").repeated(300);
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();
    window.resize(800, 600);
    window.show();
    // As the program does: the failed watched query reports itself.
    tavrimo::setUnawaitedFailureSink([this](const std::exception &error, const QVariantMap &context) {
        crashReporter.captureException(error, context);
    });
    // The sink captures the fixture, so it is cleared on every way out, a failed ASSERT included.
    // The guard is declared before startup and therefore runs after startup is destroyed.
    const auto unset = qScopeGuard([] { tavrimo::setUnawaitedFailureSink({}); });
    auto startup = makeStartup(std::make_unique<RecordingPlatform>(documents.path()));

    await(startup->run());

    // Far within the 30 s the start may take before the course list opens anyway.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return showsItemOf(engine.rootItem(), "StartupErrorView") && !engine.isShowingLaunchView(); }, 5'000));
    const QString message = engine.rootItem()->property("message").toString();
    EXPECT_TRUE(message.startsWith("Файл базы данных в папке данных не открывается")) << message.toStdString();
    EXPECT_TRUE(message.endsWith("обратитесь в поддержку.")) << message.toStdString();
    EXPECT_EQ(engine.rootItem()->property("folder").toString(), QDir::toNativeSeparators(documents.path()));
    // findChild searches the whole object tree below startup, so null means that no MyApp is left
    // running behind the error page.
    EXPECT_EQ(startup->findChild<tavrimo::MyApp *>(), nullptr);
    EXPECT_EQ(crashReporter.captured.size(), 1) << "the one failure is reported once";
    // A window that is not on screen yet may give an empty picture, so the grab waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    testing_support::saveScreenshot(window.grabWindow(), "startup_database_unreadable_800x600");
    QFile kept(database);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged) << "the file is never changed on the way";
}

TEST_F(AppStartupTest, AnAuthorityFileWithoutACertificateShowsAnErrorAndLeavesNoApplicationRunning)
{
    // The file exists and can be read, so the failure comes from its content and not from opening
    // it.
    const QString authority = documents.filePath("authority.pem");
    QFile file(authority);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a certificate");
    file.close();
    auto startup = makeStartup(std::make_unique<RecordingPlatform>(documents.path()), authority);

    await(startup->run());

    EXPECT_EQ(crashReporter.captured.size(), 1u);
    ASSERT_NE(engine.rootItem(), nullptr);
    EXPECT_TRUE(QString(engine.rootItem()->metaObject()->className()).contains("StartupErrorView"));
    EXPECT_TRUE(engine.rootItem()->property("details").toString().contains("No certificate"));
    // The roots are built beside the first screen: what had started stops behind the error.
    EXPECT_EQ(startup->findChild<tavrimo::MyApp *>(), nullptr);
}

} // namespace
