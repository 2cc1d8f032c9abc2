// Runs the program itself (`runProgram`, offscreen over the home it is given) and sends it a termination signal
// once its start has reached a stage:
//   e2e_start_quit_driver <stage> <signal number>
// The stages of a start that owns its folder, in their order: "entry" (as soon as the entry has returned),
// "services" (the services made, the login not read yet), "login" (the login read, the root view not made yet),
// "root" (the root view made under the launch view), "first-screen" (the launch view gone). Besides them:
// "waiting" (a later start waiting for the copy that holds its folder) and "none" (never). Prints "signalled" as it
// sends the signal and "quit ran" once the application's own work at the quit has run; ends with the program's
// status. A start seen past its stage before the stage was seen (it went through it within one event) is never
// signalled: the driver says "passed the stage" and ends the program with status 3 at once.
#include "app/services/app_services.h"
#include "app/startup/app_startup.h"
#include "app/startup/later_start.h"
#include "app/startup/my_app.h"
#include "engine/engine_view_controller.h"
#include "program.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

void say(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

using Stage = std::function<bool(engine::EngineViewController &engine)>;

tavrimo::AppServices *servicesOf(engine::EngineViewController &engine)
{
    auto *startup = engine.findChild<tavrimo::AppStartup *>(QString(), Qt::FindDirectChildrenOnly);
    return startup ? startup->services() : nullptr;
}

bool rootViewMade(engine::EngineViewController &engine)
{
    return engine.findChild<tavrimo::MyApp *>() != nullptr;
}

// Each holds from the moment its stage is reached on, so the last that holds is where the start is.
const std::vector<std::pair<std::string, Stage>> &ownersStages()
{
    static const std::vector<std::pair<std::string, Stage>> reached{
        {"entry", [](engine::EngineViewController &) { return true; }},
        {"services", [](engine::EngineViewController &engine) { return servicesOf(engine) != nullptr; }},
        {"login",
         [](engine::EngineViewController &engine) {
             tavrimo::AppServices *services = servicesOf(engine);
             return services && services->hasAuthRepository();
         }},
        {"root", rootViewMade},
        {"first-screen",
         [](engine::EngineViewController &engine) { return rootViewMade(engine) && !engine.isShowingLaunchView(); }},
    };
    return reached;
}

enum class Seen { before, at, past };

using Watch = std::function<Seen(engine::EngineViewController &engine)>;

// Where the start is against the stage named, or nothing for a name not known.
std::optional<Watch> watchFor(const std::string &name)
{
    if (name == "waiting") {
        return [](engine::EngineViewController &engine) {
            return engine.launchMessage() == tavrimo::kWaitingForRunningCopy ? Seen::at : Seen::before;
        };
    }
    if (name == "none")
        return [](engine::EngineViewController &) { return Seen::before; };
    const auto &stages = ownersStages();
    const auto stage =
        std::find_if(stages.begin(), stages.end(), [&](const auto &known) { return known.first == name; });
    if (stage == stages.end())
        return std::nullopt;
    const std::size_t index = std::size_t(stage - stages.begin());
    return [index](engine::EngineViewController &engine) {
        const auto &stages = ownersStages();
        std::size_t at = 0;
        while (at + 1 < stages.size() && stages[at + 1].second(engine))
            ++at;
        return at < index ? Seen::before : at == index ? Seen::at : Seen::past;
    };
}

// Looks before every event of the UI thread (a timer that fires at every turn of the event loop keeps them
// coming), so the signal comes while the start is at the stage even where the stage lasts a few events only.
class StageWatch : public QObject {
public:
    StageWatch(Watch watch, int signal, engine::EngineViewController &engine)
        : QObject(&engine),
          m_watch(std::move(watch)),
          m_signal(signal),
          m_engine(engine)
    {
        QCoreApplication::instance()->installEventFilter(this);
        m_turns.setInterval(0);
        m_turns.start();
    }

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        const Seen seen = m_watch(m_engine);
        if (seen == Seen::before)
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        m_turns.stop();
        if (seen == Seen::past) {
            say("passed the stage");
            QCoreApplication::exit(3);
            return false;
        }
        // After the application's own handlers of the quit, which are connected by now.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { say("quit ran"); });
        say("signalled");
        std::raise(m_signal);
        return false;
    }

private:
    Watch m_watch;
    int m_signal;
    engine::EngineViewController &m_engine;
    QTimer m_turns;
};

} // namespace

int main(int argc, char **argv)
{
    const std::optional<Watch> watch = argc == 3 ? watchFor(argv[1]) : std::nullopt;
    if (!watch) {
        std::fputs("usage: e2e_start_quit_driver <stage> <signal number>\n", stderr);
        return 2;
    }
    const int signal = std::atoi(argv[2]);
    return runProgram(
        argc, argv, [&watch, signal](engine::EngineViewController &engine) { new StageWatch(*watch, signal, engine); });
}
