/*
 * Asks the router for an appearance and awaits the answer before saving it through the settings.
 * The use case must outlive a running call, since m_settings is read after the choice arrives.
 */
#include "app/usecases/change_appearance_use_case.h"

#include "app/routing/core_router.h"
#include "domain/repositories/user_settings_repository.h"

namespace tavrimo {

ChangeAppearanceUseCase::ChangeAppearanceUseCase(CoreRouter &router, UserSettingsRepository &settings)
    : m_router(router),
      m_settings(settings)
{
}

QCoro::Task<> ChangeAppearanceUseCase::run(AppAppearance current)
{
    auto choosing = m_router.selectAppAppearance(current);
    const std::optional<AppAppearance> chosen = co_await std::move(choosing);
    if (!chosen)
        co_return;
    auto saving = m_settings.saveAppearance(*chosen);
    co_await std::move(saving);
}

} // namespace tavrimo
