/*
 * Counts the callers that need the overlay and signals when its visibility changes: after two
 * shows, one hide leaves it up with a count of 1. Each stoppable work holds one count, given back
 * either by stop() or by its destructor; `released` keeps it from being given back twice.
 */
#include "app/routing/loading_overlay_controller.h"

#include "components/navigation/navigator.h"

#include <stdexcept>

namespace tavrimo {

LoadingOverlayController::LoadingOverlayController(Navigator &navigator, QObject *parent)
    : QObject(parent),
      m_navigator(navigator)
{
}

void LoadingOverlayController::show()
{
    if (m_shown) {
        ++m_count;
        return;
    }
    if (!m_navigator.hasView())
        throw std::logic_error("Overlay is not ready");
    // Counted after the check, so a throw leaves nothing to hide.
    ++m_count;
    m_shown = true;
    emit shownChanged();
}

void LoadingOverlayController::hide()
{
    if (m_count > 0)
        --m_count;
    if (m_count > 0 || !m_shown)
        return;
    m_shown = false;
    emit shownChanged();
}

void LoadingOverlayController::stop()
{
    if (m_stoppable.isEmpty())
        return;
    StoppableWork *const work = m_stoppable.takeLast();
    work->released = true;
    if (m_stoppable.isEmpty())
        emit stoppableChanged();
    hide();
    // Requested last, because the work may end at once and destroy the object `work` points to.
    work->request.request();
}

LoadingOverlayController::StoppableWork::StoppableWork(LoadingOverlayController &controller) : controller(controller)
{
    controller.m_stoppable.append(this);
    if (controller.m_stoppable.size() == 1)
        emit controller.stoppableChanged();
}

LoadingOverlayController::StoppableWork::~StoppableWork()
{
    if (released)
        return;
    if (controller.m_stoppable.removeOne(this) && controller.m_stoppable.isEmpty())
        emit controller.stoppableChanged();
    controller.hide();
}

} // namespace tavrimo

#include "moc_loading_overlay_controller.cpp"
