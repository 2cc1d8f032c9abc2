#include "app/app_starting_cubit.h"

#include "app/splash_manager.h"

namespace tavrimo {

AppStartingCubit::AppStartingCubit(QObject *parent) : QObject(parent)
{
    SplashManager::removeSplash();
}

} // namespace tavrimo
