/*
 * Converts a list of codeplug files one by one into the layout C form and writes each into an
 * output folder. convertFiles calls convertOne for every source and collects one outcome per
 * source; batchSummary turns those outcomes into the closing message. outputFolderProblem tests
 * the folder, and the caller is expected to run it before convertFiles.
 */
#include "convert/batch_conversion.h"

#include <set>
#include <system_error>

#include "checks/save_checks.h"
#include "common/result_codes.h"
#include "common/text_file.h"
#include "convert/model_conversion.h"
#include "files/srecord_writer.h"

namespace kpps {
namespace {

namespace fs = std::filesystem;

BatchFileOutcome convertOne(const fs::path& source, const fs::path& output) {
  // Result::Stopped stays the result for a missing or unreadable source, since neither has a
  // conversion code of its own.
  BatchFileOutcome outcome{source, output, Result::Stopped, {}};
  std::error_code error;
  if (!fs::exists(source, error)) {
    outcome.reason = "does not exist.";
    return outcome;
  }
  const std::optional<std::string> text = readTextFile(source);
  if (!text) {
    outcome.reason = "cannot be read: " + whyCannotRead(source);
    return outcome;
  }
  // Each step runs only after the one before it succeeded: read, convert, frequency check, write.
  // The first failure alone is reported.
  const ConversionResult converted = convertFileToLayoutC(*text);
  if (converted.result != Result::Ok) {
    outcome.result = converted.result;
    outcome.reason = oneLine(messageFor(converted.result, converted.args).text);
    return outcome;
  }
  MessageArgs args;
  const int checked = checkFrequencyBeforeSave(*converted.codeplug, args);
  if (checked != Result::Ok) {
    outcome.result = checked;
    outcome.reason = oneLine(messageFor(checked, args).text);
    return outcome;
  }
  if (writeCodeplugFile(*converted.codeplug, output) != Result::Ok) {
    outcome.result = Result::FileFailed;
    // The write reason comes from whyCannotWrite, so it names the folder or name problem rather
    // than a code.
    outcome.reason = "cannot be written: " + whyCannotWrite(output);
    return outcome;
  }
  outcome.result = Result::Ok;
  return outcome;
}

}  // namespace

std::optional<std::string> outputFolderProblem(const fs::path& folder) {
  if (folder.empty()) return "No output folder is chosen.";
  std::error_code error;
  if (!fs::is_directory(folder, error)) return folder.string() + " is no folder.";
  // weakly_canonical resolves links, so a link to the root folder is refused as well. On an error
  // it returns an empty path, whose empty root path is equal to it, so the folder is refused then
  // too.
  const fs::path canonical = fs::weakly_canonical(folder, error);
  if (canonical == canonical.root_path())
    return "The root folder " + folder.string() + " does not take converted files.";
  return std::nullopt;
}

std::vector<BatchFileOutcome> convertFiles(const std::vector<fs::path>& sources, const fs::path& outputFolder) {
  std::vector<BatchFileOutcome> outcomes;
  std::set<fs::path> written;
  for (const fs::path& source : sources) {
    const fs::path output = outputFolder / (kConvertedNamePrefix + source.filename().string());
    // Only outputs that were actually written are recorded, so a file that failed does not block a
    // later file with the same name.
    if (written.count(output)) {
      outcomes.push_back({source, output, Result::Stopped,
                          "has the name of an earlier file, whose output it would replace."});
      continue;
    }
    outcomes.push_back(convertOne(source, output));
    if (outcomes.back().result == Result::Ok) written.insert(output);
  }
  return outcomes;
}

MessageText batchSummary(const std::vector<BatchFileOutcome>& outcomes) {
  std::size_t converted = 0;
  std::string lines;
  for (const BatchFileOutcome& o : outcomes) {
    if (o.result == Result::Ok) {
      ++converted;
      lines += o.source.string() + " -> " + o.output.filename().string() + "\n";
    } else {
      lines += o.source.string() + ": " + o.reason + "\n";
    }
  }
  // An empty list gives converted == 0 == size and so the success text; the gathered lines appear
  // only in the error message.
  if (converted == outcomes.size()) return {"INFORMATION", kBatchDoneText, MessageIcon::Information};
  return {"ERROR",
          "Converted " + std::to_string(converted) + " of " + std::to_string(outcomes.size()) + " files.\n" + lines,
          MessageIcon::Error};
}

}  // namespace kpps
