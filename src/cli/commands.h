#pragma once
// The subcommands of kpps. Each lives in its own cmd_*.cpp; main.cpp only
// dispatches. Arguments exclude the program and command names.
#include <string>
#include <vector>

#include "link/operator.h"

namespace kpps::cli {

using Args = std::vector<std::string>;

int cmdInfo(const Args& args);      // kpps info FILE.cp
int cmdEdit(const Args& args);      // kpps edit FILE.cp [name=value ...] -o OUT.cp
int cmdDump(const Args& args);      // kpps dump [--raw] FILE
int cmdDiff(const Args& args);      // kpps diff A.cp B.cp
int cmdPorts(const Args& args);     // kpps ports
int cmdRead(const Args& args);      // kpps read --port DEV -o OUT.cp [--password P] [--trace FILE]
int cmdProgram(const Args& args);   // kpps program FILE.cp --port DEV [--password P] [--trace FILE]
int cmdSimulate(const Args& args);  // kpps simulate [options]
int cmdConvert(const Args& args);   // kpps convert IN [--to vanta|orrin] -o OUT.cp

// Shared exits: a usage error prints the usage line and returns 2; a refused
// input prints "kpps: error <code>: <message>" and returns 1.
int usageError(const std::string& usage);
int resultError(int code);
int resultError(int code, const MessageArgs& args);

}  // namespace kpps::cli
