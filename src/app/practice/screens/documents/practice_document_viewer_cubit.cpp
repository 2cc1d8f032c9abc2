/*
 * Drives the document viewer: downloads the file once, records what the PDF view reports and
 * shares the file on request. start and onShareTap run their coroutines detached, and outcomes
 * reach the page as new states. Both coroutines hold the sharer and a guarded pointer to the
 * cubit, since the cubit can be gone when they resume; they check it before using members again.
 */
#include "practice/screens/documents/practice_document_viewer_cubit.h"

#include "common/async/run_detached.h"
#include "data/web/web_service_errors.h"
#include "practice/screens/documents/saved_file_message.h"

#include <QPointer>
#include <QTimer>

namespace tavrimo {

namespace {

QString messageOf(const std::exception_ptr &error)
{
    // Rethrowing lets the catch clauses pick the message by type; an error of another type gets
    // the general one.
    try {
        std::rethrow_exception(error);
    } catch (const NoInternetConnectionException &) {
        return PracticeDocumentViewerCubit::kNoConnection;
    } catch (const ResourceNotFoundException &) {
        return PracticeDocumentViewerCubit::kNotFound;
    } catch (...) {
        return PracticeDocumentViewerCubit::kCannotOpen;
    }
}

} // namespace

PracticeDocumentViewerCubit::PracticeDocumentViewerCubit(std::unique_ptr<PracticeDocumentSharer> sharer, QString url,
                                                         QString title, QObject *parent)
    : StateHolder(PracticeDocumentViewerState{}, parent),
      m_sharer(std::move(sharer)),
      m_url(std::move(url)),
      m_title(std::move(title))
{
}

QUrl PracticeDocumentViewerCubit::fileUrl() const
{
    return state().file ? QUrl::fromLocalFile(*state().file) : QUrl();
}

void PracticeDocumentViewerCubit::update(const std::function<void(PracticeDocumentViewerState &)> &change)
{
    // The change works on a copy, so fields it does not set keep their values, and the result is
    // emitted as one state.
    PracticeDocumentViewerState next = state();
    change(next);
    emitState(std::move(next));
}

QCoro::Task<> PracticeDocumentViewerCubit::init()
{
    // m_started is not reset on failure, so a later call does not download again.
    if (m_started || isClosed())
        co_return;
    m_started = true;
    // The download may outlive the page: it keeps its own sharer.
    const std::shared_ptr<PracticeDocumentSharer> sharer = m_sharer;
    const QPointer<PracticeDocumentViewerCubit> self(this);
    std::optional<QString> file;
    std::exception_ptr failure;
    try {
        // No stop request is passed, so closing the page does not end the download.
        auto downloading = sharer->download(m_title, m_url, nullptr);
        file = co_await std::move(downloading);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure)
        update([&](auto &s) { s.error = messageOf(failure); });
    else
        update([&](auto &s) { s.file = file; });
}

void PracticeDocumentViewerCubit::start()
{
    runDetached(init(), QStringLiteral("downloading a practice document"));
}

void PracticeDocumentViewerCubit::onPagesRendered(int pageCount)
{
    if (pageCount >= 0)
        update([&](auto &s) { s.totalPages = pageCount; });
}

void PracticeDocumentViewerCubit::onPageChanged(int page)
{
    if (page >= 0)
        update([&](auto &s) { s.currentPage = page; });
}

void PracticeDocumentViewerCubit::onPdfRenderError()
{
    update([](auto &s) { s.error = kCannotOpen; });
}

QCoro::Task<> PracticeDocumentViewerCubit::share(std::optional<QRectF> origin)
{
    if (!canShare() || isClosed())
        co_return;
    update([](auto &s) { s.sharing = true; });
    const std::shared_ptr<PracticeDocumentSharer> sharer = m_sharer;
    const QPointer<PracticeDocumentViewerCubit> self(this);
    // canShare must hold only when there is a file, because it is dereferenced here. The local
    // copy also serves the error text after the wait.
    const QString file = *state().file;
    bool failed = false;
    try {
        auto sharing = sharer->share(file, origin, m_title);
        co_await std::move(sharing);
    } catch (...) {
        failed = true;
    }
    if (!self)
        co_return;
    if (failed) {
        // The file stays saved: the user can still open it from where it lies.
        update([&file](auto &s) { s.shareError = kCannotShare + QStringLiteral(". ") + savedFileMessage(file); });
        // Clearing the error on the next turn of the event loop makes it a one-time message, which
        // a later failure sets anew. With this as context, the timer does nothing once the cubit
        // is destroyed.
        QTimer::singleShot(0, this, [this] { update([](auto &s) { s.shareError.reset(); }); });
    }
    update([](auto &s) { s.sharing = false; });
}

void PracticeDocumentViewerCubit::onShareTap(const QRectF &origin)
{
    // A rectangle without width or height counts as no origin.
    runDetached(share(origin.isEmpty() ? std::nullopt : std::optional<QRectF>(origin)),
                QStringLiteral("sharing a practice document"));
}

} // namespace tavrimo
