#pragma once
// A scripted operator and a small editor fixture for the editor tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codeplug/codeplug.h"
#include "editor/code_rules.h"
#include "editor/code_settings.h"
#include "editor/editor_model.h"
#include "editor/view_names.h"
#include "app/operator.h"
#include "scripted_operator.h"

namespace kpps::test {

// An editor holding a codeplug of one pager type with every code blank.
class EditorFixture : public ::testing::Test {
 protected:
  Codeplug codeplug;
  ScriptedOperator op;
  EditorModel editor{codeplug, op};
  SettingsStore& store = codeplug.store;
  EditorView& view = editor.view();
  CodePages& pages = editor.codePages();

  void load(int pagerType) {
    store.set(Setting::pagerType, pagerType);
    for (int n = 1; n <= 16; ++n) {
      store.setText(codeSetting(Setting::code01, n), "       ");
      store.setText(codeSetting(Setting::function01, n), "AAAA");
      for (Setting first : {Setting::priority01, Setting::history01, Setting::onOffDuty01, Setting::fixAlert01,
                            Setting::interruptVib01, Setting::crescendo01})
        store.setText(codeSetting(first, n), "NNNN");
    }
    store.setText(Setting::frequency, "152.84000");
    editor.showCodeplug();
  }

  void setCode(int n, const std::string& code, int type = kIndividual, const std::string& functions = "AAAA") {
    store.setText(codeSetting(Setting::code01, n), code);
    store.set(codeSetting(Setting::codeType01, n), type);
    store.setText(codeSetting(Setting::function01, n), functions);
  }

  // Types a text into a control and leaves it, as the window would.
  int typeInto(const std::string& control, const std::string& text) {
    const int id = fieldIdOf(control);
    pages.enterCodePageField(id);
    view.setText(control, text);
    return pages.storeCodePageField(id);
  }

  int choose(const std::string& control, int index) {
    view.setSelected(control, index);
    return pages.storeCodePageField(fieldIdOf(control));
  }

  const std::string& code(int n) { return store.text(codeSetting(Setting::code01, n)); }
};

}  // namespace kpps::test
