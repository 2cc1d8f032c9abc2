#pragma once

#include "data/content/content_errors.h"
#include "data/content/crypto.h"

#include <QByteArray>
#include <QCoroFuture>
#include <QCoroTask>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <optional>
#include <type_traits>

namespace tavrimo {

// Decrypts a downloaded content file and maps it on a worker, off the UI thread; the value (or
// the exception the work threw) comes back to the awaiting coroutine.
class ContentDecoder {
public:
    template <typename Map>
    static QCoro::Task<std::invoke_result_t<Map, const QByteArray &>> decode(QByteArray encrypted, Map map)
    {
        using Value = std::invoke_result_t<Map, const QByteArray &>;
        auto future = QtConcurrent::run([encrypted = std::move(encrypted), map = std::move(map)]() {
            Outcome<Value> outcome;
            try {
                outcome.value.emplace(map(Crypto::decrypt(encrypted)));
            } catch (...) {
                outcome.error = std::current_exception();
            }
            return outcome;
        });
        Outcome<Value> outcome = co_await future;
        if (outcome.error)
            std::rethrow_exception(outcome.error);
        co_return std::move(*outcome.value);
    }

    // Parses decrypted bytes as one message; ContentFormatException when they are not one.
    template <typename Message>
    static Message parse(const QByteArray &plain)
    {
        Message message;
        if (!message.ParseFromArray(plain.constData(), int(plain.size())))
            throw ContentFormatException();
        return message;
    }

private:
    template <typename Value>
    struct Outcome {
        std::optional<Value> value;
        std::exception_ptr error;
    };
};

} // namespace tavrimo
