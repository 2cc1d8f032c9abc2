#pragma once

#include <QCoroTask>
#include <stdexcept>

namespace testing_support {

// Tasks that finish at once, for fakes of asynchronous interfaces.
inline QCoro::Task<> completed()
{
    co_return;
}

inline QCoro::Task<> failed()
{
    throw std::runtime_error("disk full");
    co_return;
}

template <typename T>
QCoro::Task<T> answered(T value)
{
    co_return value;
}

} // namespace testing_support
