#include "common/async/run_detached.h"

#include <QDebug>
#include <exception>

namespace tavrimo {

namespace {

QCoro::Task<> awaitAndReport(QCoro::Task<> task, QString what)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        qDebug().noquote() << what << "failed:" << error.what();
    } catch (...) {
        qDebug().noquote() << what << "failed";
    }
}

} // namespace

void runDetached(QCoro::Task<> task, QString what)
{
    // The returned task is dropped on purpose: the coroutine frees itself when it ends.
    awaitAndReport(std::move(task), std::move(what));
}

} // namespace tavrimo
