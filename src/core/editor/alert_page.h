#pragma once
// The routines of the Alert page (page 9): the store rules of its lists and
// of the long alert period, the check of the verify chain (resets that
// follow the clock and "Disable All Alerts", the reminder warning), the
// enabled states, the show routine and the pager-type layout. The custom
// pleasing alert tune is composed in its own editor, which this page opens
// through the operator.
#include "app/operator.h"
#include "editor/editor_context.h"
#include "editor/editor_view.h"
#include "editor/page_handler.h"
#include "settings/settings_store.h"

namespace kpps {

constexpr int kPleasingAlertField = 103;  // cb_programmablePleasingAlert
constexpr int kShortestLongAlert = 45;    // seconds
constexpr int kLongestLongAlert = 3600;

class AlertPage : public PageHandler {
 public:
  AlertPage(SettingsStore& store, EditorView& view, EditorContext& context, Operator& op);

  // PageHandler
  void enterField(int fieldId, ControlClass controlClass) override;
  int storeField(int fieldId) override;
  int verify() override { return verifyAlertPage(); }
  void refresh() override { refreshAlertPage(); }
  void applyLayout() override { loadAlertLists(); }
  void display() override { showAlertPage(); }

  // The resets of the page and the reminder warning; never stops the chain.
  int verifyAlertPage();
  void refreshAlertPage();
  void showAlertPage();
  void loadAlertLists();

  // The pleasing alert editor closed: the list's value is stored again
  // (without opening the editor again).
  void pleasingAlertEditorClosed();

 private:
  int pagerType() const { return store_.get(Setting::pagerType); }
  bool alertsDisabled() const { return store_.get(Setting::disableAllAlerts) == 1; }
  bool deaf() const { return store_.get(Setting::deafPager) == 1; }
  bool reminderTypes() const;
  void storeControl(int fieldId);
  void storeLongAlertPeriod();
  void clear(const char* control, Setting setting);
  void resetPleasingTune();
  void applyNewAlertMode();

  SettingsStore& store_;
  EditorView& view_;
  EditorContext& context_;
  Operator& operator_;
};

}  // namespace kpps
