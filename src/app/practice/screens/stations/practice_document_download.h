#pragma once

#include <QCoroTask>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

namespace tavrimo {

class PracticeDocumentSharer;
class StopRequest;

// Downloads an official document and offers it to the user; none when that went well or the user stopped it, else
// the message to show.
using PracticeDocumentDownload =
    std::function<QCoro::Task<std::optional<QString>>(QString title, QString url, std::optional<QRectF> origin)>;

// The same through `sharer`: "Нет подключения к интернету", "Файл не найден" or "Не удалось скачать файл" when the
// download failed, "Файл сохранён: " and the file's path when only offering it failed. A download that `stop`
// stopped offers nothing and says nothing.
QCoro::Task<std::optional<QString>> downloadAndShareDocument(PracticeDocumentSharer &sharer, QString title, QString url,
                                                             std::optional<QRectF> origin, const StopRequest *stop);

} // namespace tavrimo
