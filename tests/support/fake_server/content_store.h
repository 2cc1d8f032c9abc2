#pragma once

#include "fake_response.h"

#include <QHash>
#include <memory>

namespace testing_support {

class FakeServer;

// The files of the content storage by their request path (as sent, percent-encoded).
// Mounted under "/tavrimo/"; a path it does not hold answers 404.
class ContentStore {
public:
    static constexpr char kCourseRoot[] = "/tavrimo/velmora-ios-v1/";
    static constexpr char kPracticeRoot[] = "/tavrimo/practice/";
    static constexpr char kCasesRoot[] = "/tavrimo/multicases-ios-v1/";
    static constexpr char kImagesRoot[] = "/tavrimo/tasks-images/";

    // Served as they are.
    void put(const QByteArray &path, QByteArray bytes, QByteArray contentType = "application/octet-stream");
    // Encrypted with the content cipher first, as the storage holds them.
    void putEncrypted(const QByteArray &path, const QByteArray &plain);
    void remove(const QByteArray &path);

    FakeResponse serve(const QByteArray &path) const;

private:
    QHash<QByteArray, FakeResponse> files_;
};

// Mounts the store's files on the server; the server keeps the store alive.
void mountContent(FakeServer &server, std::shared_ptr<const ContentStore> store);

} // namespace testing_support
