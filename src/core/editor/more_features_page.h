#pragma once
// The routines of the More Features page (page 12): battery gauge, low
// battery check, printing, memory-full prompt, zoom, the display extras of
// the newer pagers and, on the secure types, the time update by a capcode.
// The canned-message panel on this page belongs to the Features routines.
#include "app/operator.h"
#include "editor/editor_context.h"
#include "editor/editor_view.h"
#include "editor/features_page.h"
#include "editor/page_handler.h"
#include "settings/settings_store.h"

namespace kpps {

class MoreFeaturesPage : public PageHandler {
 public:
  MoreFeaturesPage(SettingsStore& store, EditorView& view, EditorContext& context, Operator& op,
                   FeaturesPage& features);

  // PageHandler
  void enterField(int, ControlClass) override { showMoreFeaturesPage(); }
  int storeField(int fieldId) override;
  int verify() override { return verifyMoreFeaturesPage(); }
  void refresh() override { refreshMoreFeaturesPage(); }
  void applyLayout() override;
  void display() override { showMoreFeaturesPage(); }
  int itemOfValue(int fieldId, int value) const override;

  // Result::Ok when valid; otherwise the code of the shown message.
  int verifyMoreFeaturesPage();
  void refreshMoreFeaturesPage();
  void showMoreFeaturesPage();

 private:
  int pagerType() const { return store_.get(Setting::pagerType); }
  bool isSecure() const;
  void storeControl(int fieldId);
  // A time or offset field: a number from 0 to `highest`, or -134 and nothing stored.
  void storeNumberText(Setting setting, const std::string& text, int highest);
  void showList(const char* control, Setting setting) { view_.setSelected(control, store_.get(setting)); }

  SettingsStore& store_;
  EditorView& view_;
  EditorContext& context_;
  Operator& operator_;
  FeaturesPage& features_;
};

}  // namespace kpps
