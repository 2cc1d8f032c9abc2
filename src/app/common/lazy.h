#pragma once

#include "common/empty_value.h"

#include <functional>
#include <optional>

namespace tavrimo {

// A value made by its factory on first read and kept; an empty result is not kept.
template <typename T>
class Lazy {
public:
    explicit Lazy(std::function<T()> factory) : m_factory(std::move(factory)) {}

    T value()
    {
        if (m_value)
            return *m_value;
        T made = m_factory();
        if (!isEmptyValue(made))
            m_value = made;
        return made;
    }

private:
    std::function<T()> m_factory;
    std::optional<T> m_value;
};

} // namespace tavrimo
