#pragma once
// Keys of the prompt fields: every key forgets an earlier Alt+R, and Alt+R
// asks the prompt pages to switch the prompt between the pager's built-in
// text and the program's default text when the field is left.
#include <QObject>

namespace kpps {

class EditorBinding;
class PromptPages;

class PromptKeys : public QObject {
  Q_OBJECT
 public:
  PromptKeys(PromptPages& prompts, EditorBinding& binding, QObject* parent = nullptr);

  // Watches every bound prompt field of pages 5 and 6.
  void watchPromptFields();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PromptPages& prompts_;
  EditorBinding& binding_;
};

}  // namespace kpps
