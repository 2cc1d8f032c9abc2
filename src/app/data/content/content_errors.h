#pragma once

#include <stdexcept>

namespace tavrimo {

// The bytes are not a whole number of cipher blocks or their padding does not check out,
// as when an error page arrives instead of a content file.
class ContentDecryptionException : public std::runtime_error {
public:
    ContentDecryptionException() : std::runtime_error("Не удалось расшифровать файл содержимого") {}
};

// The decrypted bytes are not the expected message.
class ContentFormatException : public std::runtime_error {
public:
    ContentFormatException() : std::runtime_error("Файл содержимого повреждён") {}
};

} // namespace tavrimo
