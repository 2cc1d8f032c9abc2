/*
 * Wires the tooltip parts together and connects them to the app's router. Showing a tooltip pushes
 * the dialog route with the tooltip as a number, the registered factory turns that number back
 * into a page, and the dialog's string answer becomes a result. The routes must be registered
 * before a tooltip is shown.
 */
#include "tooltips/assembly/tooltips_assembly.h"

#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "tooltips/assembly/tooltips_routes.h"
#include "tooltips/screens/tooltip_texts.h"

namespace tavrimo {

TooltipsAssembly::TooltipsAssembly(Dependencies dependencies)
    : m_router(dependencies.router),
      m_repository(dependencies.tooltipsBox),
      m_tooltipRouter(dependencies.router),
      m_showTooltip(std::make_shared<ShowTooltipInteractorImpl>(m_tooltipRouter, m_repository))
{
}

QCoro::Task<std::optional<TooltipResult>> TooltipsAssembly::TooltipRouterImpl::showTooltip(TavrimoTooltip tooltip)
{
    auto showing = m_router.push(tooltips_routes::tooltipDialog, QVariant::fromValue(int(tooltip)));
    const QString answer = (co_await std::move(showing)).toString();
    if (answer == QLatin1String("skipNextTooltips"))
        co_return TooltipResult::skipNextTooltips;
    if (answer == QLatin1String("hidden"))
        co_return TooltipResult::hidden;
    // Any other answer, including none, counts as no result.
    co_return std::nullopt;
}

void TooltipsAssembly::registerRoutes(PageFactoryRegistry &pages)
{
    // The factory captures this assembly, which must therefore be alive whenever the dialog's page
    // is built.
    pages.registerPage(tooltips_routes::tooltipDialog, [this](const QVariant &argument, Route &) {
        const auto tooltip = TavrimoTooltip(argument.toInt());
        return Page{QUrl(QStringLiteral("qrc:/Tavrimo/Tooltips/screens/TooltipDialog.qml")),
                    {{QStringLiteral("router"), QVariant::fromValue<QObject *>(&m_router)},
                     {QStringLiteral("text"), tooltipText(tooltip)}}};
    });
}

} // namespace tavrimo
