/*
 * Writes the test authority's certificate to the scratch folder and starts a fake server that uses
 * the same authority.
 */
#include "served_content.h"

#include "fake_server/content_store.h"
#include "fake_server/standard_content.h"

#include <QFile>

namespace e2e {

ServedContent::ServedContent() : server(authority())
{
    QFile ca(caFile());
    m_ready = scratch.isValid() && ca.open(QIODevice::WriteOnly) && ca.write(authority().certificatePem()) >= 0;
    ca.close();
    // Mounted before listening, so that the first request already finds the content.
    testing_support::mountContent(server, testing_support::standardContent());
    server.listen();
}

const testing_support::TestCertificateAuthority &ServedContent::authority()
{
    // One per process: generating a key takes a while.
    static const auto ca = testing_support::TestCertificateAuthority::generate();
    return ca;
}

} // namespace e2e
