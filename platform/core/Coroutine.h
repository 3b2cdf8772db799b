#pragma once
// The coroutine library types under our own names: emscripten 3.1's libc++ still keeps them in
// <experimental/coroutine>, every other toolchain we build with in <coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace ll {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace ll {
namespace coro = std::experimental;
}
#endif
