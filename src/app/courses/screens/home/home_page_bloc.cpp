/*
 * Keeps the offered tabs and the shown one in a single state, so the two cannot disagree.
 * onLoaded() goes back to idle and subscribes to the course's tab lists; onPages() and selectTab()
 * then replace the ready state as a whole. The getters read that state on demand and hold nothing
 * of their own.
 */
#include "courses/screens/home/home_page_bloc.h"

namespace tavrimo {

HomePageBloc::HomePageBloc(std::unique_ptr<LoadAvailablePagesInteractor> availablePages, QObject *parent)
    : StateHolder(HomePageStateIdle{}, parent),
      m_availablePages(std::move(availablePages))
{
    notifyListSeparately(&HomePageBloc::pages, &HomePageBloc::pagesChanged);
}

QVariantList HomePageBloc::pages() const
{
    QVariantList list;
    if (const auto *ready = std::get_if<HomePageStateReady>(&state())) {
        for (HomePages page : ready->pages)
            list.append(static_cast<int>(page));
    }
    return list;
}

int HomePageBloc::currentPage() const
{
    const auto *ready = std::get_if<HomePageStateReady>(&state());
    return ready ? static_cast<int>(ready->currentPage) : -1;
}

int HomePageBloc::currentIndex() const
{
    const auto *ready = std::get_if<HomePageStateReady>(&state());
    // Counts offered tabs only: with tests, modes and profile on offer, a shown profile tab gives
    // 2.
    return ready ? static_cast<int>(ready->pages.indexOf(ready->currentPage)) : -1;
}

void HomePageBloc::onLoaded(CourseId courseId)
{
    if (isClosed())
        return;
    // The old subscription ends before idle is emitted, so a list of the previous course cannot
    // arrive on top of it.
    m_watching.cancel();
    emitState(HomePageStateIdle{});
    m_watching = m_availablePages->watch(std::move(courseId)).subscribe([this](const QList<HomePages> &pages) {
        onPages(pages);
    });
}

void HomePageBloc::onPages(const QList<HomePages> &pages)
{
    // An empty list has no first tab to show, so the state stays as it was.
    if (pages.isEmpty())
        return;
    const auto *ready = std::get_if<HomePageStateReady>(&state());
    // If practice is shown and the new list is tests, modes, profile, the shown tab falls back to
    // tests; a shown modes tab would stay.
    const bool keepsCurrent = ready && pages.contains(ready->currentPage);
    emitState(HomePageStateReady{keepsCurrent ? ready->currentPage : pages.first(), pages});
}

void HomePageBloc::selectTab(HomePages page)
{
    const auto *ready = std::get_if<HomePageStateReady>(&state());
    // Refusing a tab that is not offered keeps the rule that the shown tab is one of the list.
    if (!ready || !ready->pages.contains(page))
        return;
    emitState(HomePageStateReady{page, ready->pages});
}

void HomePageBloc::selectTabAt(int index)
{
    const auto *ready = std::get_if<HomePageStateReady>(&state());
    if (ready && index >= 0 && index < ready->pages.size())
        selectTab(ready->pages.at(index));
}

void HomePageBloc::close()
{
    m_watching.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_home_page_bloc.cpp"
