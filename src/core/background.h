#pragma once

#include <QFuture>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <type_traits>

namespace zorvi {

// Runs `work` on Qt's thread pool. Unlike a bare QtConcurrent::run, the future carries any
// exception `work` throws as it is, so whoever awaits it sees the real error and its message.
template <class F>
auto inBackground(F work) -> QFuture<std::invoke_result_t<F>>
{
    using R = std::invoke_result_t<F>;
    return QtConcurrent::run([work = std::move(work)](QPromise<R> &promise) mutable {
        try {
            if constexpr (std::is_void_v<R>)
                work();
            else
                promise.addResult(work());
        } catch (...) {
            promise.setException(std::current_exception());
        }
    });
}

} // namespace zorvi
