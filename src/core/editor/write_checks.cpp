/*
 * Runs the window's pre-save and pre-programming checks for callers without a window.
 * checkBeforeSave rejects a code repeated among the sixteen code settings, then runs the prompt
 * memory check. checkBeforeProgram builds an EditorModel over the codeplug and clears its editor
 * lock. It then runs the Code pages' verification for the newest models, the prompt check and
 * finally the frame-count warning.
 */
#include "editor/write_checks.h"

#include <memory>
#include <set>
#include <string>

#include "codec/prompts/prompt_codec.h"
#include "codeplug/pager_types.h"
#include "editor/code_rules.h"
#include "editor/editor_model.h"

namespace kpps {
namespace {

// The prompt stream packed into a copy: a save or a write must not cut
// prompts short.
int checkPrompts(const Codeplug& codeplug, Operator& op) {
  auto work = std::make_unique<Codeplug>(codeplug);
  return checkPromptMemory(*work, &op).fits ? int(Result::Ok) : int(Result::PromptsTooLarge);
}

// An empty code is blank too, so any number of unset codes never counts as a duplicate.
bool isBlank(const std::string& code) { return code.find_first_not_of(' ') == std::string::npos; }

}  // namespace

int checkBeforeSave(Codeplug& codeplug, Operator& op) {
  std::set<std::string> seen;
  for (int n = 0; n < 16; ++n) {
    const std::string& code = codeplug.store.text(nthSetting(Setting::code01, n));
    if (isBlank(code)) continue;
    // insert reports false for a code already seen; codes 3 and 7 both "1234" stop the loop at n =
    // 7.
    if (!seen.insert(code).second) {
      op.showMessage(Result::DuplicateCodes);
      return Result::DuplicateCodes;
    }
  }
  return checkPrompts(codeplug, op);
}

int checkBeforeProgram(Codeplug& codeplug, Operator& op) {
  EditorModel editor(codeplug, op);
  editor.context().editorLock = false;
  if (inTypeSet(codeplug.image.pagerType(), kNewestModel)) {
    if (const int verified = editor.codePages().verifyCodePages(); verified != Result::Ok) return verified;
  }
  if (const int prompts = checkPrompts(codeplug, op); prompts != Result::Ok) return prompts;
  // Any answer other than kAnswerYes ends in Result::Stopped, not only an explicit No.
  if (editor.codePages().countFramesAndWarn() != kAnswerYes) return Result::Stopped;
  return Result::Ok;
}

}  // namespace kpps
