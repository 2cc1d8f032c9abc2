/*
 * Downloads the catalogue, then has the decoder turn the bytes into sections.
 */
#include "data/content/sections_storage.h"

#include "data/content/content_decoder.h"
#include "data/content/sections_mapping.h"
#include "data/web/web_service.h"

namespace tavrimo {

// Only a reference is kept, so the web service must outlive this object.
SectionsStorage::SectionsStorage(const WebService &webService) : webService_(webService) {}

QCoro::Task<QList<Section>> SectionsStorage::getSections() const
{
    auto download = webService_.getSectionsData();
    QByteArray encrypted = co_await std::move(download);
    // The step captures nothing, so it touches no member of this object.
    auto decode = ContentDecoder::decode(m_offThreadWaits, std::move(encrypted), [](const QByteArray &plain) {
        return toSections(ContentDecoder::parse<proto::courses::Sections>(plain));
    });
    co_return co_await std::move(decode);
}

} // namespace tavrimo
