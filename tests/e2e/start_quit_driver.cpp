// Runs the program itself (`runProgram`, offscreen over the home it is given) and sends it a termination signal
// once its start has reached a stage:
//   e2e_start_quit_driver <stage> <signal number>
// The stages, in their order: "entry" (as soon as the entry has returned), "services" (the services made, the
// login not read yet), "login" (the login read, the root view not made yet), "root" (the root view made under
// the launch view), "first-screen" (the launch view gone), "waiting" (a later start waiting for the copy that
// holds its folder), "none" (never). Prints "signalled" as it sends the signal and "quit ran" once the
// application's own work at the quit has run; ends with the program's status.
#include "app/services/app_services.h"
#include "app/startup/app_startup.h"
#include "app/startup/later_start.h"
#include "app/startup/my_app.h"
#include "engine/engine_view_controller.h"
#include "program.h"

#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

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

const std::map<std::string, Stage> &stages()
{
    static const std::map<std::string, Stage> known{
        {"entry", [](engine::EngineViewController &) { return true; }},
        {"services",
         [](engine::EngineViewController &engine) {
             tavrimo::AppServices *services = servicesOf(engine);
             return services && !services->hasAuthRepository();
         }},
        {"login",
         [](engine::EngineViewController &engine) {
             tavrimo::AppServices *services = servicesOf(engine);
             return services && services->hasAuthRepository() && !rootViewMade(engine);
         }},
        {"root",
         [](engine::EngineViewController &engine) { return rootViewMade(engine) && engine.isShowingLaunchView(); }},
        {"first-screen",
         [](engine::EngineViewController &engine) { return rootViewMade(engine) && !engine.isShowingLaunchView(); }},
        {"waiting",
         [](engine::EngineViewController &engine) {
             return engine.launchMessage() == tavrimo::kWaitingForRunningCopy;
         }},
        {"none", [](engine::EngineViewController &) { return false; }},
    };
    return known;
}

// Looks at every turn of the event loop, so the signal comes while the start is at the stage.
void signalAt(const Stage &stage, int signal, engine::EngineViewController &engine)
{
    auto *looking = new QTimer(&engine);
    looking->setInterval(0);
    QObject::connect(looking, &QTimer::timeout, &engine, [looking, stage, signal, &engine] {
        if (!stage(engine))
            return;
        looking->stop();
        // After the application's own handlers of the quit, which are connected by now.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { say("quit ran"); });
        say("signalled");
        std::raise(signal);
    });
    looking->start();
}

} // namespace

int main(int argc, char **argv)
{
    const auto stage = argc == 3 ? stages().find(argv[1]) : stages().end();
    if (stage == stages().end()) {
        std::fputs("usage: e2e_start_quit_driver <stage> <signal number>\n", stderr);
        return 2;
    }
    const int signal = std::atoi(argv[2]);
    return runProgram(argc, argv, [&stage, signal](engine::EngineViewController &engine) {
        signalAt(stage->second, signal, engine);
    });
}
