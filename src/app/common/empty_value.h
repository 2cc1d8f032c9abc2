#pragma once

#include <memory>
#include <optional>
#include <type_traits>

namespace tavrimo {

// Whether a produced value is "nothing": an empty optional or a null pointer. Other values never are.
template <typename T>
bool isEmptyValue(const T &value)
{
    if constexpr (requires { value.has_value(); })
        return !value.has_value();
    else if constexpr (std::is_pointer_v<T> || requires {
                           value.get();
                           value.operator bool();
                       })
        return !value;
    else
        return false;
}

} // namespace tavrimo
