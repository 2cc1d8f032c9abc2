#pragma once

#include <QCoroTask>
#include <functional>

namespace tavrimo {

// The one-time import of user data kept by the previous storage. On the desktop the previous
// store holds nothing, so the import only records, under its settings flag, that it has run.
class LegacyDataImport {
public:
    LegacyDataImport(std::function<bool()> isImported, std::function<QCoro::Task<>()> markImported);

    QCoro::Task<> init();

private:
    std::function<bool()> m_isImported;
    std::function<QCoro::Task<>()> m_markImported;
};

} // namespace tavrimo
