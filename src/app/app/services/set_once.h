#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace tavrimo {

// A field of the composition root that is set exactly once and then owns its object.
template <typename T>
class SetOnce {
public:
    explicit SetOnce(const char *name) : m_name(name) {}

    const char *name() const { return m_name; }
    bool isSet() const { return m_value != nullptr; }

    T &get() const
    {
        if (!m_value)
            throw std::logic_error(std::string("Field '") + m_name + "' has not been initialized.");
        return *m_value;
    }

    T &set(std::unique_ptr<T> value)
    {
        if (m_value)
            throw std::logic_error(std::string("Field '") + m_name + "' has already been initialized.");
        m_value = std::move(value);
        return *m_value;
    }

private:
    const char *m_name;
    std::unique_ptr<T> m_value;
};

// A set-once field created by its initializer on first read. An initializer that throws
// leaves the field unset, so the next read tries again.
template <typename T>
class LazyField {
public:
    using Initializer = std::function<std::unique_ptr<T>()>;

    LazyField(const char *name, Initializer initializer) : m_field(name), m_initializer(std::move(initializer)) {}

    bool isSet() const { return m_field.isSet(); }

    T &get()
    {
        if (m_field.isSet())
            return m_field.get();
        if (m_initializing)
            throw std::logic_error(std::string("Field '") + m_field.name() + "' depends on itself.");
        m_initializing = true;
        std::unique_ptr<T> value;
        try {
            value = m_initializer();
        } catch (...) {
            m_initializing = false;
            throw;
        }
        m_initializing = false;
        return m_field.set(std::move(value));
    }

    T &set(std::unique_ptr<T> value) { return m_field.set(std::move(value)); }

private:
    SetOnce<T> m_field;
    Initializer m_initializer;
    bool m_initializing = false;
};

} // namespace tavrimo
