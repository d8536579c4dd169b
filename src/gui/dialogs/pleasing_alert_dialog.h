#pragma once
// TFmPleasingAlert, "Programmable Pleasing Alert": the sixteen notes of the
// custom pleasing alert tune, each a list of the 25 tones. Play (Alt+A)
// plays the tune, Abort (Esc) puts back the tune the editor opened with and
// stays open, Default (F6) gives the default tune, Done (F10) closes. The
// notes are edited in place in the settings store.
#include <array>
#include <memory>

#include <QDialog>

class QComboBox;
class QPushButton;

namespace kpps {

class EditorPages;
class Operator;
class PleasingAlertEditor;
class SettingsStore;

class TFmPleasingAlert : public QDialog {
  Q_OBJECT
 public:
  TFmPleasingAlert(SettingsStore& store, Operator& op, QWidget* parent = nullptr);
  ~TFmPleasingAlert() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void reload();
  void abort();
  void setDefault();

  std::unique_ptr<PleasingAlertEditor> editor_;  // held apart: its header is not for moc
  std::array<QComboBox*, 16> notes_{};
};

// Opens the editor modally on the store of the editor pages, then stores
// the Alert page's list again and redraws. A request that comes while it is
// open, or was queued before it closed, opens nothing: it never opens again
// by itself.
void editPleasingAlert(EditorPages& editor, Operator& op, QWidget* parent);

}  // namespace kpps
