#pragma once

#include "common/async/run_off_thread.h"
#include "data/content/content_errors.h"
#include "data/content/crypto.h"

#include <QByteArray>
#include <QCoroTask>
#include <algorithm>
#include <google/protobuf/arena.h>
#include <type_traits>

namespace tavrimo {

// Decrypts a downloaded content file and maps it on a worker, off the UI thread; the value (or
// the exception the work threw) comes back to the awaiting coroutine, through `context` (see runOffThread).
class ContentDecoder {
public:
    template <typename Map>
    static QCoro::Task<std::invoke_result_t<Map, const QByteArray &>> decode(QObject &context, QByteArray encrypted,
                                                                             Map map)
    {
        auto work = runOffThread(context, [encrypted = std::move(encrypted), map = std::move(map)]() {
            return map(Crypto::decrypt(encrypted));
        });
        co_return co_await std::move(work);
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

    // The same, with the message and everything in it placed in the arena: one block per many
    // fields instead of an allocation for each string and nested message of a large file.
    template <typename Message>
    static const Message &parse(const QByteArray &plain, google::protobuf::Arena &arena)
    {
        auto *message = google::protobuf::Arena::CreateMessage<Message>(&arena);
        if (!message->ParseFromArray(plain.constData(), int(plain.size())))
            throw ContentFormatException();
        return *message;
    }

    // An arena for parsing a file of `size` bytes: the parsed file is about as large as the file
    // itself, so one first block of that size, rounded up to a multiple of 8, as the arena lays out
    // 8-byte records from a block's end.
    static google::protobuf::ArenaOptions arenaOptionsFor(qsizetype size)
    {
        google::protobuf::ArenaOptions options;
        const std::size_t rounded = (std::size_t(size) + 7) & ~std::size_t(7);
        options.start_block_size = std::max(rounded, options.start_block_size);
        options.max_block_size = std::max(options.start_block_size, options.max_block_size);
        return options;
    }
};

} // namespace tavrimo
