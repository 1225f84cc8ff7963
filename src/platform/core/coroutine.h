#pragma once
// C++20 coroutines under one name, `co`: the standard header, or the experimental one of
// standard libraries that have only that (the libc++ of the browser build).
#if __has_include(<coroutine>)
#include <coroutine>
namespace kilat {
namespace co = std;
}  // namespace kilat
#else
#include <experimental/coroutine>
namespace kilat {
namespace co = std::experimental;
}  // namespace kilat
#endif
