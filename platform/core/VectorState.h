#pragma once
// A library routine that leaves the upper halves of the vector registers in
// use makes every SSE instruction after it wait for the register it writes:
// a latency-bound loop then runs several times slower.  Clearing that state
// before a sweep's loop costs one instruction.
namespace lab {

#if defined(__x86_64__) || defined(__i386__)
namespace detail {
__attribute__((target("avx"), noinline)) inline void zeroUpperHalves()
{
    __builtin_ia32_vzeroupper();
}
}  // namespace detail
#endif

inline void clearUpperHalves()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) detail::zeroUpperHalves();
#endif
}

}  // namespace lab
