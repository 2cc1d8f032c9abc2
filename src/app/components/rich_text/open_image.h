#pragma once

#include <QString>
#include <functional>

namespace tavrimo {

// Shows a question image full screen; takes the image's address.
using OpenImage = std::function<void(const QString &address)>;

} // namespace tavrimo
