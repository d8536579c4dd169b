#pragma once
// The routines of the Prompt 1, Prompt 2, Source 1-8 and Source 9-16 pages
// (page indexes 5 to 8): storing a prompt with its "<DEFAULT>" mark, the
// language and character-set choice, the built-in prompt toggle (Alt+R),
// the prompt memory check and gauge, and what each pager type shows.
#include <functional>
#include <optional>
#include <string>

#include "codeplug/codeplug.h"
#include "editor/editor_context.h"
#include "editor/editor_view.h"
#include "editor/page_handler.h"
#include "app/operator.h"

namespace kpps {

class PromptPages : public PageHandler {
 public:
  PromptPages(Codeplug& codeplug, EditorView& view, EditorContext& context, Operator& op);

  // Told the share of the prompt area in use (0-100) after every check.
  void setGaugeListener(std::function<void(int)> listener) { gaugeListener_ = std::move(listener); }

  // PageHandler
  void enterField(int fieldId, ControlClass controlClass) override;
  int storeField(int fieldId) override;
  // The prompt memory check before F11 or F12 leaves a prompt or source
  // page: -58 shown when the texts do not fit (a language's defaults or a
  // loaded file can overflow without any store).
  int verify() override;
  // The same check in the verify chain, silent: the pages have shown -58
  // when the text that overflowed was stored.
  int verifyInChain() override;
  void refresh() override;
  void show() override;

  // Captions, the language list and what the pager type shows; run whenever
  // the pager type is set.
  void applyPagerTypeLayout();
  // Every field of the four pages from the store.
  void showPromptPages();

  // A key pressed in a prompt field: forgets an earlier Alt+R.
  void keyPressed() { toggleRequested_ = false; }
  // Alt+R in a prompt field: when the prompt has a built-in text, the field
  // shows the prompt's setting and the store that follows switches between
  // "<DEFAULT>" and the program's default text. True when it acted.
  bool toggleBuiltIn(int fieldId);

  // Set To Defaults: the language the list shows loads its default prompts
  // again, whether or not it changed.
  void reloadLanguage() { storeLanguage(true); }

  // The pager type 35 start-up texts before a write: -77 (shown) when one
  // holds a character the pager cannot show; the write goes on regardless.
  int checkKoreanPrompts();

  // The setting a prompt or source field stores into for the pager type;
  // nullopt for a field the type does not store.
  std::optional<Setting> storedSetting(int fieldId) const;

 private:
  int pagerType() const { return store().get(Setting::pagerType); }
  SettingsStore& store() const { return codeplug_.store; }
  bool packed() const { return store().get(Setting::packedPrompts) != 0; }
  bool extendedOrConverter() const;
  bool family2() const;
  std::optional<int> promptNumber(Setting prompt) const;
  std::string defaultTextOf(Setting prompt) const;

  int storePrompt(int fieldId);
  int storeSource(int fieldId);
  // A language chosen from the list loads its default prompts; only a real
  // change does, unless forced.
  void storeLanguage(bool force);
  // The memory check with its message; on failure the prompt's old text and
  // mark come back.
  bool keepsFitting(Setting prompt, const std::string& oldText, bool oldFlag);
  void reportGauge(int gauge);

  void showLanguageList();
  void layoutPromptFields();
  void layoutSourceFields();

  Codeplug& codeplug_;
  EditorView& view_;
  EditorContext& context_;
  Operator& operator_;
  std::function<void(int)> gaugeListener_;
  bool toggleRequested_ = false;
};

}  // namespace kpps
