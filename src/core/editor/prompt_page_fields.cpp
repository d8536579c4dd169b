/*
 * Holds the table of prompt fields shown on the Prompt pages, and the arithmetic that maps source
 * prompt numbers to field ids, captions and back. Source prompts are not in the table; they come
 * from two fixed field-id ranges that sourceFieldId and sourceNumberOfField convert in both
 * directions. labelOf derives the label control name from an edit's name, and the page code uses
 * it to set captions and visibility.
 */
#include "editor/prompt_page_fields.h"

#include <array>

namespace kpps {
namespace {

using P = PromptPanel;

// The array order is the order promptPageFields returns and the page loops use. The ids are not
// sorted: 94 follows 65, and 39 and 38 sit near the end of the Main group. Each caption is written
// onto the field's label every time the fields are laid out. The panel decides which
// extended-layout container holds the field and which setting enables it.
constexpr std::array kFields = {
    PromptPageField{64, "Set Private Time", P::Main},
    PromptPageField{65, "Choose Alert", P::Main},
    PromptPageField{94, "Set Reminder", P::Main},
    PromptPageField{66, "Audible Alert", P::Main},
    PromptPageField{67, "Silent Alert", P::Main},
    PromptPageField{68, "Lock Message", P::Main},
    PromptPageField{69, "Unlock Message", P::Main},
    PromptPageField{70, "Delete Message", P::Main},
    PromptPageField{71, "Delete All Msgs", P::Main},
    PromptPageField{89, "Add to Notebook", P::Main},
    PromptPageField{90, "Print One Msg", P::Main},
    PromptPageField{91, "Print All Msgs", P::Main},
    PromptPageField{83, "Maildrop Alert On", P::Main},
    PromptPageField{84, "Maildrop Alert Off", P::Main},
    PromptPageField{72, "Set Time & Alarm", P::Main},
    PromptPageField{92, "Set Msg Alarm", P::Main},
    PromptPageField{87, "Zoom In", P::Main},
    PromptPageField{88, "Zoom Out", P::Main},
    PromptPageField{74, "Turn Pager Off", P::Main},
    PromptPageField{75, "Escape", P::Main},
    PromptPageField{96, "Battery Low", P::Main},
    PromptPageField{76, "Duplicate Msg", P::Main},
    PromptPageField{39, "Pager Disable", P::Main},
    PromptPageField{38, "Power Up", P::Main},
    PromptPageField{79, "Standard Alert", P::Main},
    PromptPageField{80, "Pleasing Alert", P::Main},
    PromptPageField{95, "Standard And Vib", P::Main},
    PromptPageField{81, "Chirping Alert", P::Main},
    PromptPageField{82, "No Msg Alert", P::Main},
    PromptPageField{85, "On", P::Main},
    PromptPageField{86, "Off", P::Main},
    PromptPageField{73, "Set Alarm", P::Main},
    PromptPageField{93, "Notebook", P::Main},
    PromptPageField{77, "Memory Full", P::Main},
    PromptPageField{78, "Set Time", P::Main},
    PromptPageField{494, "Switch To Primary", P::Main},
    PromptPageField{495, "Switch To Secondary", P::Main},
    PromptPageField{501, "Dual Frequency Menu", P::Main},
    PromptPageField{502, "Priority Scan", P::Main},
    PromptPageField{509, "Input Password", P::Main},
    PromptPageField{510, "Direction Key For Input", P::Main},
    PromptPageField{411, "Urgent Alert", P::AlertMode},
    PromptPageField{412, "Set Message Alert", P::AlertMode},
    PromptPageField{413, "Set Message Reminder", P::AlertMode},
    PromptPageField{414, "Alert Mode", P::AlertMode},
    PromptPageField{415, "Alert And Vib Mode", P::AlertMode},
    PromptPageField{416, "Vib then Alert Mode", P::AlertMode},
    PromptPageField{418, "Vibrator Mode", P::AlertMode},
    PromptPageField{419, "Silent Mode", P::AlertMode},
    PromptPageField{420, "Continuous Vibrator", P::AlertMode},
    PromptPageField{421, "Interrupted Vibrator", P::AlertMode},
    PromptPageField{422, "Escalating Tone", P::AlertMode},
    PromptPageField{423, "General Tone", P::AlertMode},
    PromptPageField{467, "Off Duty", P::Duty},
    PromptPageField{468, "On Duty", P::Duty},
    PromptPageField{424, "Include", P::Duty},
    PromptPageField{425, "Exclude", P::Duty},
    PromptPageField{488, "Set To Off Duty", P::Duty},
    PromptPageField{489, "Set To On Duty", P::Duty},
    PromptPageField{426, "Source", P::Source},
};

}  // namespace

// A span over the static constexpr array, valid for the whole program.
std::span<const PromptPageField> promptPageFields() { return kFields; }

// Sources 1 to 24 map to ids 40 to 63, and sources from 25 map to ids from 427. For example, k=24
// gives 63, k=25 gives 427 and k=64 gives 466. There is no range check, so k outside 1 to 64
// yields ids of other fields.
int sourceFieldId(int k) { return k <= 24 ? 40 + (k - 1) : 427 + (k - 25); }

std::string sourceCaption(int k) {
  // Sources are captioned in groups of four. k=1 gives "Source 1-1 Prompt", k=5 gives "Source 2-1
  // Prompt", and k=64 gives 63/4+1=16 and 63%4+1=4, which is "Source 16-4 Prompt".
  return "Source " + std::to_string((k - 1) / 4 + 1) + "-" + std::to_string((k - 1) % 4 + 1) + " Prompt";
}

int sourceNumberOfField(int fieldId) {
  // The inverse of sourceFieldId. Ids 427 to 466 cover the forty sources 25 to 64.
  if (fieldId >= 40 && fieldId <= 63) return fieldId - 40 + 1;
  if (fieldId >= 427 && fieldId <= 466) return fieldId - 427 + 25;
  return 0;
}

std::string labelOf(std::string_view control) {
  // Only a leading "ed_" is dropped. Any other name simply gets the prefix, so "cb_x" becomes
  // "lb_cb_x".
  if (control.starts_with("ed_")) control.remove_prefix(3);
  return "lb_" + std::string(control);
}

}  // namespace kpps
