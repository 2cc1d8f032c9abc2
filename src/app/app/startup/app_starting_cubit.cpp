#include "app/startup/app_starting_cubit.h"

#include "app/startup/splash_manager.h"

namespace tavrimo {

AppStartingCubit::AppStartingCubit(QObject *parent) : QObject(parent)
{
    SplashManager::removeSplash();
}

} // namespace tavrimo
