#pragma once

#include "domain/entities/section.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

namespace tavrimo {

class WebService;

// Reads the course catalogue: downloads "main_map.bin", decrypts and parses it off the UI thread.
// Keeps no copy: every call downloads again. Every failure reaches the caller unchanged.
class SectionsStorage {
public:
    explicit SectionsStorage(const WebService &webService);

    QCoro::Task<QList<Section>> getSections() const;

private:
    const WebService &webService_;
    // Owns the waits for work off the UI thread: none resumes into this object once it is gone.
    mutable QObject m_offThreadWaits;
};

} // namespace tavrimo
