#pragma once
// Settings given by name (kpps edit) entered into the editor pages as if the
// operator had chosen or typed them: the page's store, check and refresh
// rules run, its messages are collected instead of shown. The pages are laid
// out and displayed from the codeplug before the first entry, as after a load.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/operator.h"
#include "codeplug/codeplug.h"

namespace kpps {

class EditorModel;

// What one entry did.
struct PageEntry {
  int refused = Result::Ok;        // an error message's code: the edit must not be written
  std::vector<int> warnings;       // messages with the caption "WARNING", in order shown
  std::vector<std::string> notes;  // information boxes, and a value the page did not keep
};

class PageEditor {
 public:
  explicit PageEditor(Codeplug& codeplug);
  ~PageEditor();
  PageEditor(const PageEditor&) = delete;
  PageEditor& operator=(const PageEditor&) = delete;

  // Whether a page with its own rules shows the setting (the Code pages'
  // rules are applied by the assignment itself).
  bool handles(Setting setting) const;

  // Enters `value`, already checked against the setting's rule and stored
  // into `checked` the way the assignment stores it, into the page that
  // shows the setting.
  PageEntry enter(Setting setting, const SettingsStore& checked);

 private:
  class Recorder;
  void showPages();

  Codeplug& codeplug_;
  std::unique_ptr<Recorder> recorder_;
  std::unique_ptr<EditorModel> model_;
  bool shown_ = false;
};

}  // namespace kpps
