// For a target whose program state lives from one input to the next (a drive session over one
// scene): an input that leaves state behind (a typed text, a held button, a page turned) is no
// leak, but libFuzzer would then scan the whole heap for leaks after it and spend nearly all its
// time there. Included by the target's one source file, this turns that check off.
#pragma once

#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> args(*argv, *argv + *argc);
  static char noLeakCheck[] = "-detect_leaks=0";
  args.insert(args.begin() + 1, noLeakCheck);
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
  return 0;
}
