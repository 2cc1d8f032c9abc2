#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace testing_support {

// The suffix of a parameterised test case made from a readable name: letters and digits stay,
// anything else becomes '_', so the name is the same in every build.
inline std::string caseName(std::string_view text)
{
    std::string name(text);
    for (char &c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

// Names each case of a table after its `name` field.
inline constexpr auto byName = [](const auto &info) { return caseName(info.param.name); };

} // namespace testing_support
