#pragma once
// The routines of the Features page (page 11) and of the canned-message
// panel, whose controls lie on the More Features page: the store rules of
// each field, the preparation and check of the verify chain, the show and
// refresh routines and the pager-type layout.
#include "app/operator.h"
#include "editor/editor_context.h"
#include "editor/editor_view.h"
#include "editor/page_handler.h"
#include "settings/settings_store.h"

namespace kpps {

class FeaturesPage : public PageHandler {
 public:
  FeaturesPage(SettingsStore& store, EditorView& view, EditorContext& context, Operator& op);

  // The canned-message panel and "LCD Control": on page 12, handled here.
  static bool isCannedPanelField(int fieldId);

  // PageHandler
  void enterField(int, ControlClass) override { showFeaturesPage(); }
  int storeField(int fieldId) override;
  int verify() override { return verifyFeaturesPage(); }
  int verifyInChain() override;
  void refresh() override { refreshFeaturesPage(); }
  void applyLayout() override { loadFeaturesLists(); }
  void display() override { showFeaturesPage(); }
  int itemOfValue(int fieldId, int value) const override;

  // Resets that run before the check in the verify chain.
  void prepareFeatures();
  // Result::Ok when valid; otherwise Result::Stopped after the messages.
  int verifyFeaturesPage();
  void refreshFeaturesPage();
  void showFeaturesPage();
  void loadFeaturesLists();

 private:
  int pagerType() const { return store_.get(Setting::pagerType); }
  int ideo() const { return store_.get(Setting::ideoLanguage); }
  bool byteForByteThai() const;
  bool ideographicFirmware() const;
  void storeControl(int fieldId);
  void setDefaultCannedRange();
  void showList(const char* control, Setting setting);
  void showCannedPanel();

  SettingsStore& store_;
  EditorView& view_;
  EditorContext& context_;
  Operator& operator_;
};

}  // namespace kpps
