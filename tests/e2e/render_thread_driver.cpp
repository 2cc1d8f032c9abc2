// Runs the application over a logged-in data folder as on a machine whose GUI thread falls behind the frames:
// frames are drawn and swapped on a render thread of their own, and the GUI thread is held busy as the course's
// home page becomes ready, while its loading spinners turn on the render thread:
//   e2e_render_thread_driver <data folder> <server host> <ca file> [<keychain key>=<value>...]
// Waits for the progress-sync offer, answers it "Позже" by mouse and watches a few seconds more. Prints
// "frames swapped while busy <n>"; "offers shown <n>" once the first offer has come and the GUI thread has caught
// up; then "offer writes <n>", how often the settings box took the offer's answer, and "offers after the answer <n>".
#include "account/data/auth_repository_impl.h"
#include "app/platform/termination_signals.h"
#include "app/services/app_services.h"
#include "app_session.h"
#include "common/async/run_detached.h"
#include "components/navigation/navigator.h"
#include "components/render_thread/render_thread_window.h"
#include "courses/screens/home/home_page.h"
#include "data/db/schema/velmora_database.h"
#include "data/kv/key_value_box.h"
#include "driver_application.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

namespace {

using namespace std::chrono_literals;

const QString kOffer = QStringLiteral("/sync_progress_offer_dialog");

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int offersOnStack(tavrimo::Navigator &navigator)
{
    const std::vector<const tavrimo::Route *> stack = navigator.stack();
    return int(
        std::count_if(stack.begin(), stack.end(), [](const tavrimo::Route *route) { return route->name() == kOffer; }));
}

// A machine whose database answers slowly and whose GUI thread falls behind the frames. The course's home page reads
// its tabs from the database only once the login is known (the offer, asked before, waits for a later start); right
// after the page answers its readiness the GUI thread is held busy, as making its tabs does, and the frames the render
// thread swaps meanwhile are counted. It watches from the moment the application is made, with its root view, before
// any of its pages can be ready.
class SlowMachine : public QObject {
public:
    explicit SlowMachine(e2e::AppSession &session) : m_session(session)
    {
        connect(session.window().contentItem(), &QQuickItem::childrenChanged, this, [this] { watchApp(); });
    }
    // The database is let go with the machine, whatever came of the login.
    ~SlowMachine() override { *m_loginConfirmed = true; }

    int swapped() const { return m_swapped; }

private:
    void watchApp()
    {
        if (m_navigator || !m_session.hasApp())
            return;
        m_navigator = &m_session.navigator();
        connect(m_navigator, &tavrimo::Navigator::stackChanged, this, [this] { watchHome(); });
        watchHome();
        holdDatabaseUntilLogin();
    }

    void holdDatabaseUntilLogin()
    {
        auto *looking = new QTimer(this);
        connect(looking, &QTimer::timeout, this, [this, looking] {
            if (m_session.services().hasAuthRepository() && m_session.services().authRepository().isLoggedIn()) {
                *m_loginConfirmed = true;
                looking->stop();
            }
        });
        looking->start(10);
        auto waiting = m_session.services().velmoraDatabase().doInBackground(
            [confirmed = m_loginConfirmed](tavrimo::SqlExecutor &) {
                const QDeadlineTimer patience(e2e::kPatience);
                while (!*confirmed && !patience.hasExpired())
                    QThread::msleep(10);
            });
        tavrimo::runDetached(std::move(waiting), QStringLiteral("The slow database"));
    }

    void watchHome()
    {
        if (m_home)
            return;
        for (const tavrimo::Route *route : m_navigator->stack()) {
            if (route->name() == QLatin1String("/home"))
                m_home = route->findChild<tavrimo::HomePage *>(QString(), Qt::FindDirectChildrenOnly);
        }
        if (m_home) {
            connect(
                m_home, &tavrimo::HomePage::readyEntered, this,
                [this] { m_swapped = tavrimo::testing::framesSwappedWhileBusy(m_session.window(), 500ms); },
                Qt::QueuedConnection);
        }
    }

    e2e::AppSession &m_session;
    QPointer<tavrimo::Navigator> m_navigator;
    QPointer<tavrimo::HomePage> m_home;
    // Shared with the database's thread, which waits for it.
    std::shared_ptr<std::atomic_bool> m_loginConfirmed = std::make_shared<std::atomic_bool>(false);
    int m_swapped = 0;
};

void run(e2e::AppSession &session)
{
    // What the watches below answer to lives as long as this run.
    QObject scope;
    const SlowMachine machine(session);
    session.start();
    tavrimo::Navigator &navigator = session.navigator();

    session.waitForPage(QStringLiteral("SyncProgressOfferDialog"));
    QTest::qWait(2000);
    say("frames swapped while busy " + QByteArray::number(machine.swapped()));
    const int shown = offersOnStack(navigator);
    say("offers shown " + QByteArray::number(shown));

    int writes = 0;
    QObject::connect(&session.box(QStringLiteral("user_settings")), &tavrimo::KeyValueBox::changed, &scope,
                     [&writes](const QString &key) { writes += key == QLatin1String("syncOfferDialogShown"); });
    session.click(QStringLiteral("Позже"));
    e2e::waitUntil([&] { return offersOnStack(navigator) < shown; }, QStringLiteral("the answered offer's leaving"));
    int later = offersOnStack(navigator);
    QObject::connect(&navigator, &tavrimo::Navigator::stackChanged, &scope,
                     [&] { later = std::max(later, offersOnStack(navigator)); });
    QTest::qWait(3000);
    say("offer writes " + QByteArray::number(writes));
    say("offers after the answer " + QByteArray::number(later));
}

} // namespace

int main(int argc, char **argv)
{
    // Before the first window: the loop is chosen once per process.
    qputenv("QSG_RENDER_LOOP", "threaded");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    e2e::DriverApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        std::fputs("usage: e2e_render_thread_driver <data folder> <server host> <ca file> [<key>=<value>...]\n",
                   stderr);
        return 2;
    }
    tavrimo::quitOnTerminationSignals();
    e2e::AppSession::Options options{arguments.at(1), arguments.at(2), arguments.at(3)};
    for (const QString &entry : arguments.mid(4)) {
        const qsizetype split = entry.indexOf(u'=');
        options.keychain.insert(entry.left(split), entry.mid(split + 1));
    }
    e2e::AppSession session(options);
    try {
        run(session);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "e2e_render_thread_driver: %s\n", error.what());
        return 1;
    }
    session.quit();
    tavrimo::testing::quiet(session.window(), session.window().contentItem());
    return 0;
}
