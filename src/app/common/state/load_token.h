#pragma once

#include <QtGlobal>
#include <memory>

namespace tavrimo {

// Tells a running load whether its result is still wanted. Safe to ask after the holder is gone:
// the token shares the generation counter, not the holder.
//
// The guard rule for a state holder's waits: a load checks its token after each wait and nothing else,
// since the token is false once a newer load started or the holder closed, and a holder closes as it is
// destroyed. A `QPointer self` guards only the holder's life: it is for a wait no newer load replaces
// (an action the user started) and for objects that are not state holders.
class LoadToken {
public:
    struct Generation {
        quint64 current = 0;
        bool closed = false;
    };

    LoadToken(std::shared_ptr<const Generation> generation, quint64 number)
        : m_generation(std::move(generation)),
          m_number(number)
    {
    }

    // False once a newer load started or the holder closed.
    bool isCurrent() const { return !m_generation->closed && m_generation->current == m_number; }

private:
    std::shared_ptr<const Generation> m_generation;
    quint64 m_number;
};

} // namespace tavrimo
