/*
 * Builds control object names by adding a two-digit code number, a source number or a page number
 * to a fixed prefix.
 */
#include "editor/view_names.h"

#include <cstdio>

namespace kpps::view {
namespace {

std::string twoDigits(int n) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", n);
  return buffer;
}

}  // namespace

std::string codeControl(std::string_view prefix, int code) { return std::string(prefix) + twoDigits(code); }

std::string alertControl(std::string_view prefix, int code, int source) {
  return codeControl(prefix, code) + "_" + std::to_string(source);
}

std::string keySelector(int code, int source) {
  // Sources count from 1, so source 1 appends 'A' and source 2 appends 'B'.
  return codeControl("ed_Decryptkey", code) + static_cast<char>('A' + source - 1);
}

// Unlike the code-row controls, this code number is not zero-padded.
std::string longAlertCheck(int code) { return "ck_Long_Alert_Capcode" + std::to_string(code); }

std::string pageLabel(std::string_view prefix, int codePage) {
  return std::string(prefix) + std::to_string(codePage);
}

}  // namespace kpps::view
