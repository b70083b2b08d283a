// The allocation census, preloaded into the desktop program (LD_PRELOAD) by the benchmark: it
// counts every heap allocation of the main thread (malloc, calloc, realloc, the aligned ones, and
// so operator new, which calls malloc) and tells the program's own from the rest by the caller:
// the innermost frame of the call's stack outside the C and C++ runtimes (libc, libstdc++,
// libgcc, libm, the loader, the census itself) must lie in the program's own code, so a
// std::string grown by the program is the program's, while the GL driver's, GLFW's and X's
// allocations are not. Each presented frame (glfwSwapBuffers) and each SIGUSR1 writes a line to
// the file $PW_ALLOC_CENSUS:
//     swap|mark  <monotonic ns>  <frames presented>  <program's allocations>  <others'>
// with running totals. Without $PW_ALLOC_CENSUS it counts nothing; with $PW_ALLOC_CENSUS_FRAMES
// set it only writes the lines, counting no allocation (a start timed to its first frame). With
// $PW_ALLOC_CENSUS_SITES set, each of the program's allocations also writes `site <offset>`: the
// offset in the program file of its innermost own frame, for addr2line.
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>
#include <unwind.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
}

namespace {

struct Code {
  uintptr_t begin, end;
  bool program, runtime;
};
constexpr int MOST_CODE = 256;
Code code[MOST_CODE];
int codeCount = 0;

pid_t mainThread = 0;
int logFd = -1;
std::atomic<bool> counting{false};
std::atomic<long> programAllocations{0}, otherAllocations{0}, frames{0};
thread_local bool inside __attribute__((tls_model("initial-exec"))) = false;
bool writeSites = false;
uintptr_t programBase = 0;
using Swap = void (*)(void*);
Swap realSwap = nullptr;

bool IsRuntime(const char* name) {
  for (const char* runtime :
       {"/libc.so", "/libstdc++.so", "/libgcc_s.so", "/libm.so", "/ld-linux", "alloc_census"})
    if (std::strstr(name, runtime)) return true;
  return false;
}

int CollectCode(dl_phdr_info* info, size_t, void* first) {
  const bool program = *static_cast<bool*>(first);
  *static_cast<bool*>(first) = false;
  if (program) programBase = info->dlpi_addr;
  for (int i = 0; i < info->dlpi_phnum && codeCount < MOST_CODE; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
    const uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
    code[codeCount++] = {begin, begin + segment.p_memsz, program, IsRuntime(info->dlpi_name)};
  }
  return 0;
}

const Code* CodeAt(uintptr_t pc) {
  for (int i = 0; i < codeCount; ++i)
    if (pc >= code[i].begin && pc < code[i].end) return &code[i];
  return nullptr;  // loaded after the start (a GL driver): not the program's
}

// The innermost frame outside the runtimes, if it is the program's.
struct Caller {
  bool program = false;
  uintptr_t pc = 0;
};

// Walks the stack only as far as its first frame outside the runtimes.
_Unwind_Reason_Code Step(_Unwind_Context* context, void* caller) {
  const uintptr_t pc = static_cast<uintptr_t>(_Unwind_GetIP(context));
  const Code* c = CodeAt(pc);
  if (c && c->runtime) return _URC_NO_REASON;
  *static_cast<Caller*>(caller) = {c && c->program, pc};
  return _URC_END_OF_STACK;
}

Caller FindCaller() {
  Caller caller;
  _Unwind_Backtrace(Step, &caller);
  return caller;
}

void WriteSite(uintptr_t pc);

void Count() {
  if (inside || !counting.load(std::memory_order_relaxed)) return;
  if (static_cast<pid_t>(syscall(SYS_gettid)) != mainThread) return;
  inside = true;  // the unwinder may allocate; that is the census's, not counted
  const Caller caller = FindCaller();
  (caller.program ? programAllocations : otherAllocations).fetch_add(1, std::memory_order_relaxed);
  if (caller.program && writeSites) WriteSite(caller.pc - 1);  // the call, not its return
  inside = false;
}

// Digits of `v` after `out`; returns the end. No allocation, safe in a signal handler.
char* Decimal(char* out, unsigned long long v) {
  char digits[24];
  int n = 0;
  do digits[n++] = static_cast<char>('0' + v % 10);
  while (v /= 10);
  while (n) *out++ = digits[--n];
  return out;
}

void WriteLine(const char* kind) {
  if (logFd < 0) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[128], *p = line;
  for (const char* k = kind; *k;) *p++ = *k++;
  for (unsigned long long v :
       {static_cast<unsigned long long>(now.tv_sec) * 1000000000ull + now.tv_nsec,
        static_cast<unsigned long long>(frames.load()),
        static_cast<unsigned long long>(programAllocations.load()),
        static_cast<unsigned long long>(otherAllocations.load())}) {
    *p++ = ' ';
    p = Decimal(p, v);
  }
  *p++ = '\n';
  [[maybe_unused]] ssize_t written = write(logFd, line, static_cast<size_t>(p - line));
}

void WriteSite(uintptr_t pc) {
  char line[40] = "site ", *p = line + 5;
  p = Decimal(p, pc - programBase);
  *p++ = '\n';
  [[maybe_unused]] ssize_t written = write(logFd, line, static_cast<size_t>(p - line));
}

void OnMark(int) { WriteLine("mark"); }

__attribute__((constructor)) void Start() {
  const char* path = getenv("PW_ALLOC_CENSUS");
  if (!path) return;
  inside = true;
  logFd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
  mainThread = getpid();
  bool first = true;
  dl_iterate_phdr(CollectCode, &first);
  FindCaller();  // the unwinder's first walk sets it up, not inside a counted call
  writeSites = getenv("PW_ALLOC_CENSUS_SITES") != nullptr;
  realSwap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glfwSwapBuffers"));
  struct sigaction mark {};
  mark.sa_handler = OnMark;
  mark.sa_flags = SA_RESTART;
  sigaction(SIGUSR1, &mark, nullptr);
  inside = false;
  counting = getenv("PW_ALLOC_CENSUS_FRAMES") == nullptr;
  WriteLine("mark");
}

}  // namespace

extern "C" {

void* malloc(size_t size) {
  Count();
  return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
  Count();
  return __libc_calloc(count, size);
}

void* realloc(void* p, size_t size) {
  if (size) Count();
  return __libc_realloc(p, size);
}

void* memalign(size_t alignment, size_t size) {
  Count();
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
  Count();
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  Count();
  void* p = __libc_memalign(alignment, size);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}

void glfwSwapBuffers(void* window) {
  if (!realSwap) realSwap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glfwSwapBuffers"));
  realSwap(window);
  frames.fetch_add(1, std::memory_order_relaxed);
  WriteLine("swap");
}

}  // extern "C"
