/*
 * Feeds the home view from the bloc's state: the tab destinations, the tabs themselves and a
 * signal for when the tabs become ready. load() starts the bloc's watching, and each state change
 * then runs through onBlocStateChanged(), which compares it with what the page remembers and emits
 * only real changes. The view answers readyEntered with runReadyActions(), which starts the
 * trigger cubit without waiting for it.
 */
#include "courses/screens/home/home_page.h"

#include "common/async/run_detached.h"
#include "courses/screens/home/home_tabs.h"
#include "domain/entities/enum_text.h"

namespace tavrimo {

HomePage::HomePage(CourseId courseId, HomeTabBuilders builders, HomePageBloc *bloc,
                   OnAppReadyTriggerCubit *readyTrigger, Page streakButton, QObject *parent)
    : QObject(parent),
      m_courseId(std::move(courseId)),
      m_builders(std::move(builders)),
      m_bloc(bloc),
      m_readyTrigger(readyTrigger),
      m_streakButton(std::move(streakButton))
{
    connect(m_bloc, &StateHolderBase::latestStateChanged, this, &HomePage::onBlocStateChanged);
}

void HomePage::load()
{
    if (m_bloc)
        m_bloc->onLoaded(m_courseId);
}

void HomePage::onBlocStateChanged()
{
    const auto *ready = std::get_if<HomePageStateReady>(&m_bloc->state());
    // Losing readiness keeps the old destinations, so a reload that ends with the same list emits
    // no destinationsChanged.
    if (!ready) {
        m_wasReady = false;
        return;
    }
    if (ready->pages != m_destinationPages) {
        m_destinationPages = ready->pages;
        emit destinationsChanged();
    }
    // Idle to ready passes here once; a tab change goes from ready to ready and is skipped. The
    // due flag is set before the signal, so a handler that calls runReadyActions() directly still
    // finds it set.
    if (!m_wasReady) {
        m_wasReady = true;
        m_readyActionsDue = true;
        emit readyEntered();
    }
}

QVariantList HomePage::destinations() const
{
    QVariantList list;
    for (HomePages page : m_destinationPages) {
        const HomeTabAppearance appearance = homeTabAppearance(page);
        list.append(
            QVariantMap{{QStringLiteral("icon"), appearance.icon}, {QStringLiteral("label"), appearance.label}});
    }
    return list;
}

QVariantMap HomePage::tab(int page)
{
    const std::optional<HomePages> known = enumAt<HomePages>(kHomePagesNames, page);
    if (!known)
        return {};
    auto found = m_tabs.constFind(page);
    if (found == m_tabs.constEnd()) {
        // The page is the owner, so the state holders a builder parents to it are destroyed with
        // it.
        HomeTab built = m_builders.of(*known)(this);
        // Each tab brings its own app bar on small screens, and the streak button with it.
        built.properties.insert(QStringLiteral("streakButton"), streakButton());
        found = m_tabs.insert(page, std::move(built));
    }
    return {{QStringLiteral("view"), found->view}, {QStringLiteral("properties"), found->properties}};
}

QVariant HomePage::streakButton() const
{
    if (m_streakButton.view.isEmpty())
        return {};
    return QVariantMap{{QStringLiteral("view"), m_streakButton.view},
                       {QStringLiteral("properties"), m_streakButton.properties}};
}

void HomePage::runReadyActions()
{
    if (!m_readyActionsDue)
        return;
    // Cleared before the trigger starts, so a repeated call cannot start a second run.
    m_readyActionsDue = false;
    if (m_readyTrigger)
        runDetached(m_readyTrigger->trigger(), QStringLiteral("The home page's ready actions"));
}

void HomePage::close()
{
    if (m_bloc)
        m_bloc->close();
    if (m_readyTrigger)
        m_readyTrigger->close();
}

} // namespace tavrimo

#include "moc_home_page.cpp"
