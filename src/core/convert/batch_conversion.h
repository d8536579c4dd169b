#pragma once
// The 2K codeplug converter of the engineer tools: a list of codeplug files
// of the older models, each converted on its own to the 2048-byte layout C
// form with the 8.064 MHz decoder tables and written into an output folder
// as "PSD8.064M_" + its file name.
//
// Each file is converted on a private codeplug: the codeplug the editor
// holds is never touched, and no file takes anything from another.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/messages.h"

namespace kpps {

inline constexpr const char* kConvertedNamePrefix = "PSD8.064M_";
inline constexpr const char* kBatchDoneText = "Converted - OK";

// What happened to one file of the list.
struct BatchFileOutcome {
  std::filesystem::path source;
  std::filesystem::path output;  // where it was, or would have been, written
  int result = 0;                // Result::Ok when written
  std::string reason;            // why not, in one line
};

// Why the output folder cannot take the converted files (it is empty, not
// an existing folder, or the root of a file system), or nullopt.
std::optional<std::string> outputFolderProblem(const std::filesystem::path& folder);

// Converts and writes every file of `sources` in order; a failed file does
// not stop the others. Two entries with the same file name would write the
// same output: the later one is refused instead.
std::vector<BatchFileOutcome> convertFiles(const std::vector<std::filesystem::path>& sources,
                                           const std::filesystem::path& outputFolder);

// The message after a run: kBatchDoneText when every file was converted
// (and for an empty list), else an error naming each file and what became
// of it.
MessageText batchSummary(const std::vector<BatchFileOutcome>& outcomes);

}  // namespace kpps
