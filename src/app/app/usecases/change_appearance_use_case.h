#pragma once

#include "domain/app_appearance.h"

#include <QCoroTask>

namespace tavrimo {

class CoreRouter;
class UserSettingsRepository;

// Lets the user choose the colour scheme and stores the choice; no choice stores nothing. Fails when
// the choice could not be stored.
class ChangeAppearanceUseCase {
public:
    ChangeAppearanceUseCase(CoreRouter &router, UserSettingsRepository &settings);

    QCoro::Task<> run(AppAppearance current);

private:
    CoreRouter &m_router;
    UserSettingsRepository &m_settings;
};

} // namespace tavrimo
