#pragma once
// The fields of the Prompt 1, Prompt 2, Source 1-8 and Source 9-16 pages:
// which prompt each edit holds, its caption and the panel it sits in.
#include <span>
#include <string>
#include <string_view>

namespace kpps {

// Panels of the Prompt 2 page that only the extended layouts show.
enum class PromptPanel {
  Main,       // always on its page
  AlertMode,  // pl_fieldLimit02_morePt2: the new alert menu's prompts
  Duty,       // pl_fieldLimit03_morePt2: the on/off duty prompts
  Source,     // pl_fieldLimit05_morePt2: the "Source" prompt
};

struct PromptPageField {
  int fieldId;
  std::string_view caption;  // the caption of its label, "lb_" + the name without "ed_"
  PromptPanel panel;
};

// Every prompt field of pages 5 and 6 in the order the pages list them.
std::span<const PromptPageField> promptPageFields();

// Source prompt k (1 to 64): its FieldId and its caption ("Source 16-4 Prompt").
int sourceFieldId(int k);
std::string sourceCaption(int k);
// 1 to 64 for a source prompt field, 0 for any other field.
int sourceNumberOfField(int fieldId);

// The label that captions an edit: "ed_setTimePrompt" -> "lb_setTimePrompt".
std::string labelOf(std::string_view control);

// Object names of the containers the page rules show and hide.
inline constexpr char kAlertModePanel[] = "pl_fieldLimit02_morePt2";
inline constexpr char kDutyPanel[] = "pl_fieldLimit03_morePt2";
inline constexpr char kSourcePromptPanel[] = "pl_fieldLimit05_morePt2";
inline constexpr char kSources1To16[] = "gb_prompt1_1";
inline constexpr char kSources17To24[] = "gb_prompt1_2";
inline constexpr char kSources25To32[] = "pl_fieldLimit01_prompt1";
inline constexpr char kSources33To48[] = "GroupBox9";
inline constexpr char kSources49To64[] = "GroupBox10";
inline constexpr char kNoSourceSupport[] = "lb_supportPt";

}  // namespace kpps
