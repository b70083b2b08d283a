// Coroutine support for both toolchains: g++ ships <coroutine>, while the libc++ of the web
// toolchain only has <experimental/coroutine>.
#pragma once

#if __has_include(<coroutine>)  // the web toolchain's libc++ has only the experimental one
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
