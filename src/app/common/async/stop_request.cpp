/*
 * Sets the flag before emitting, so slots already see requested() as true.
 */
#include "common/async/stop_request.h"

namespace tavrimo {

void StopRequest::request()
{
    if (m_requested)
        return;
    m_requested = true;
    emit stopRequested();
}

} // namespace tavrimo

#include "moc_stop_request.cpp"
