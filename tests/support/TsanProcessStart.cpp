// Linked into the test programs of the ThreadSanitizer build only.
//
// QProcess starts a child with clone(CLONE_VM | CLONE_VFORK): the child runs in
// the parent's memory, on the starting thread's own thread-local state, until it
// execs. ThreadSanitizer's clone interceptor treats every clone as a fork and
// does its child-side bookkeeping in that child, so under CLONE_VM it rewrites
// the parent thread's state: from then on the thread that started a server has
// its locks, and often its memory accesses, no longer seen. Races behind our own
// locks went unreported, and a correct hand-over through a mutex was reported as
// a race.
//
// Without CLONE_VM the child runs in a copy, as after fork; CLONE_VFORK still
// holds the parent until the child has exec'd, and the child reports a failed
// exec through a pipe, not through shared memory.
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

extern "C" int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...)
{
    va_list rest;
    va_start(rest, arg);
    pid_t* const parentTid = va_arg(rest, pid_t*);
    void* const tls = va_arg(rest, void*);
    pid_t* const childTid = va_arg(rest, pid_t*);
    va_end(rest);

    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    // The next definition: the sanitizer's interceptor, which goes on to the C library's.
    static const auto next = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    if ((flags & CLONE_VM) && (flags & CLONE_VFORK))
        flags &= ~CLONE_VM;
    return next(fn, stack, flags, arg, parentTid, tls, childTid);
}
