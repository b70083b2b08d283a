// For a target whose program state lives from one input to the next (a drive session over one
// scene): an input that leaves state behind (a typed text, a held button, a page turned) is no
// leak, but libFuzzer would then scan the whole heap for leaks after it and spend nearly all its
// time there. The target's LLVMFuzzerInitialize hands its argv here, with any flags of its own,
// and the leak check is turned off; flags on the command line come later and win.
#pragma once

#include <initializer_list>
#include <vector>

inline void AddFuzzerFlags(int* argc, char*** argv, std::initializer_list<const char*> own) {
  static std::vector<char*> args;
  args.assign(*argv, *argv + *argc);
  static char noLeakCheck[] = "-detect_leaks=0";
  args.insert(args.begin() + 1, noLeakCheck);
  for (const char* flag : own) args.insert(args.begin() + 2, const_cast<char*>(flag));
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
}
