// Every field exit on the General and Code pages stores one field and
// redraws all five pages; this measures that cycle and the verification.
#include <benchmark/benchmark.h>

#include "codeplug/codeplug.h"
#include "editor/code_rules.h"
#include "editor/code_settings.h"
#include "editor/editor_model.h"

namespace {

// Shows nothing, answers Yes to every question and gives no password, so the editor never waits
// for input during timing.
class SilentOperator : public kpps::Operator {
 public:
  void showMessage(int, const kpps::MessageArgs&) override {}
  int confirm(int) override { return kpps::kAnswerYes; }
  std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }
  void progress(int, const std::string&) override {}
};

// Here n counts from 1, so the sixteen codes are 1008, 1016, … up to 1128, each with the function
// text "ANAX".
void loadSixteenCodes(kpps::Codeplug& codeplug) {
  using namespace kpps;
  codeplug.store.set(Setting::pagerType, 177);
  for (int n = 1; n <= 16; ++n) {
    codeplug.store.setText(codeSetting(Setting::code01, n), codeText(1000 + 8 * n));
    codeplug.store.setText(codeSetting(Setting::function01, n), "ANAX");
  }
}

void BM_StoreCodeFieldAndShowAll(benchmark::State& state) {
  kpps::Codeplug codeplug;
  SilentOperator op;
  loadSixteenCodes(codeplug);
  kpps::EditorModel editor(codeplug, op);
  // Fills the view before timing, so the field read in the loop already exists.
  editor.showCodeplug();
  const int field = kpps::fieldIdOf("ed_code09");
  for (auto _ : state) {
    // The text is set again in each iteration so every store reads the same input "1234"; this
    // setText call is timed too.
    editor.view().setText("ed_code09", "1234");
    benchmark::DoNotOptimize(editor.codePages().storeCodePageField(field));
  }
}
BENCHMARK(BM_StoreCodeFieldAndShowAll);

void BM_VerifyCodePages(benchmark::State& state) {
  kpps::Codeplug codeplug;
  SilentOperator op;
  loadSixteenCodes(codeplug);
  kpps::EditorModel editor(codeplug, op);
  editor.showCodeplug();
  // Verifies the same sixteen loaded codes each time, with no edit between checks.
  for (auto _ : state) benchmark::DoNotOptimize(editor.codePages().verifyCodePages());
}
BENCHMARK(BM_VerifyCodePages);

}  // namespace
