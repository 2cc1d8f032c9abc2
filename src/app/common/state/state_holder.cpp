#include "common/state/state_holder.h"

namespace tavrimo {

StateHolderBase::StateHolderBase(QObject *parent) : QObject(parent) {}

StateHolderBase::~StateHolderBase()
{
    close();
}

void StateHolderBase::close()
{
    m_generation->closed = true;
}

LoadToken StateHolderBase::startLoad()
{
    return LoadToken(m_generation, ++m_generation->current);
}

} // namespace tavrimo

#include "moc_state_holder.cpp"
