#pragma once
// The routines of the General page and the four Code pages (page indexes 0
// to 4): entering, storing, showing, refreshing and verifying their fields,
// and the sequential advance of codes and inventory number. The settings
// store holds every value, the key selectors included; the view receives
// what each control shows.
#include <functional>
#include <string>

#include "editor/editor_context.h"
#include "editor/editor_view.h"
#include "editor/page_handler.h"
#include "app/operator.h"
#include "settings/settings_store.h"

namespace kpps {

class CodePages : public PageHandler {
 public:
  CodePages(SettingsStore& store, EditorView& view, EditorContext& context, Operator& op);

  // The frequency check that ends the verification (-104 or -36 when the
  // frequency does not fit the band split, Result::Ok when it does). Until one is
  // set, every frequency passes.
  void setFrequencyCheck(std::function<int()> check) { frequencyCheck_ = std::move(check); }

  // PageHandler
  void enterField(int fieldId, ControlClass) override { enterCodePageField(fieldId); }
  int storeField(int fieldId) override { return storeCodePageField(fieldId); }
  int verify() override { return verifyCodePages(); }
  void refresh() override { refreshCodePageStates(); }
  void applyLayout() override { applyPagerTypeLayout(); }
  void display() override { showCodePages(0); }

  void enterCodePageField(int fieldId);
  int storeCodePageField(int fieldId);
  // Writes every control of pages 0 to 4 from the store; editingFieldId is
  // the field being entered or just stored, 0 after a read or load.
  void showCodePages(int editingFieldId);
  void refreshCodePageStates();
  int verifyCodePages();

  // Mail Drop codes lose their priority, other codes their history (codes 1 to 8).
  void normaliseFlags();
  // Key selectors of tone-only and numeric sources of a code become "NO".
  void clearKeySelectorsForToneNumericSources(int code);
  // Home ID, time update and long alert layouts from the General page options.
  void applyOptionLayouts();
  // Rows, columns and lists by pager type; run whenever the pager type is set.
  void applyPagerTypeLayout();

  void advanceSequentialCodes(int step);
  // The sequential code increment, 1 to 8.
  int sequentialStep() const;
  // Some shown code is an Individual code with a capcode, so it advances.
  bool hasAdvancingCodes() const;
  // 6 to go on programming: fewer than three POCSAG frames, or the operator
  // said Yes to warning -37.
  int countFramesAndWarn();
  void advanceInventoryNumber();
  void reloadDecoderTiming(int codingFormat, int nwBand);

  // Serial number text changed, and "Inventory Follow Sn." clicked.
  void serialNumberChanged();
  void inventoryFollowClicked();

  // Codes the pager type shows: 4, 6 or 16.
  int applicableCodes() const;

 private:
  int pagerType() const { return store_.get(Setting::pagerType); }
  bool isSecure() const;
  bool sixteenOrConverter() const;

  const std::string& code(int n) const;
  int codeType(int n) const;

  int storeCodeRowField(int fieldId);
  int storeGeneralField(int fieldId);
  void storeKeySelector(Setting selector, const std::string& control);

  void showCodeRow(int n, int editingFieldId);
  void showExtraColumns();
  void showKeySelectors();
  void showGeneralFields();
  void showGeneralLists();
  void showMemoryStrings();
  void refreshGeneral();
  void refreshCodeRow(int n);
  void clearPlaceholder(int fieldId);

  SettingsStore& store_;
  EditorView& view_;
  EditorContext& context_;
  Operator& operator_;
  std::function<int()> frequencyCheck_;
};

}  // namespace kpps
