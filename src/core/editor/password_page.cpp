#include "editor/password_page.h"

#include <array>
#include <algorithm>
#include <climits>
#include <optional>
#include <string>

#include "app/messages.h"
#include "codeplug/pager_types.h"
#include "editor/code_tests.h"
#include "editor/field_table.h"
#include "editor/page_indexes.h"
#include "editor/pager_groups.h"
#include "editor/view_names.h"

namespace kpps {
namespace {

constexpr int kNo = 0;
constexpr int kYes = 1;
constexpr int kCodePageCount = 4;
constexpr int kFormatWithoutKeySelectors = 9;

constexpr char kUserPasswordGroup[] = "cb_userPassword";
constexpr char kUserPasswordDigits[] = "ed_cpwFc_Password";  // hidden: the password as key digits
constexpr char kUserPasswordKeys[] = "ed_cpwFc_Password_LRUD";
constexpr char kSetUserPassword[] = "BitBtn1";

// The controls of the user password group, with the labels the layout
// shows and hides with them.
constexpr std::array kUserPasswordControls = {
    "cb_fUif_User_Password_Enable", "lb_fUif_User_Password_Enable", "cb_fUif_User_Password_Level",
    "lb_fUif_User_Password_Level",  "ed_cpwFc_Pswd_Timeout_h",      "ed_cpwFc_Pswd_Timeout_m",
    "ed_cpwFc_Pswd_Timeout_s",      "lb_cpwFc_Pswd_Timeout",        "lb_cpwFc_Pswd_Timeout_h",
    "lb_cpwFc_Pswd_Timeout_m",      "lb_cpwFc_Pswd_Timeout_s",      kUserPasswordKeys,
    "lb_cpwFc_Password_LRUD",       kSetUserPassword,
};

// The controls that only work with OTA programming on.
constexpr std::array kOtaControls = {"cb_silentRFProgramming", "ed_otaPassword", "ed_otaGroupPassword"};

// The password texts of the page, by field.
constexpr std::array kPasswordFields = {
    std::pair{"ed_downloadPassword", Setting::downloadPassword},
    std::pair{"ed_otaPassword", Setting::otaPassword},
    std::pair{"ed_otaGroupPassword", Setting::otaGroupPassword},
};

std::string_view withoutTrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// A timeout field's number: empty counts as 0, anything but digits is no
// number. A number too long for the pager saturates, so that the check
// refuses it rather than a wrapped value slipping through.
std::optional<long long> timeoutPart(const std::string& text) {
  if (text.empty()) return 0;
  if (text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  if (text.size() > 9) return 999'999'999LL;
  return std::stoll(text);
}

}  // namespace

PasswordPage::PasswordPage(Codeplug& codeplug, EditorView& view, EditorContext& context, Operator& op)
    : codeplug_(codeplug), store_(codeplug.store), view_(view), context_(context), operator_(op) {
  view_.setItems("cb_securityLevel", {"None", "Maximum"});
  for (const char* list : {"cb_rfProgramming", "cb_silentRFProgramming", "cb_dataInversion"})
    view_.setItems(list, {"No", "Yes"});
  view_.setItems("cb_fUif_User_Password_Enable", {"Disable", "Enable"});
  view_.setItems("cb_fUif_User_Password_Level", {"Read Message Only", "All Message"});
  view_.setVisible(kUserPasswordDigits, false);
}

bool PasswordPage::hasUserPassword() const { return inTypeSet(pagerType(), kAutoBacklight); }

void PasswordPage::setList(const char* control, Setting setting, int value) {
  store_.set(setting, value);
  view_.setSelected(control, value);
}

// ---------------------------------------------------------------- store

int PasswordPage::storeField(int fieldId) {
  // The download-password-edited mark stays until the pager has been
  // programmed: the program operation asks for the new password with it.
  storeControl(fieldId);
  const int result = verifyPasswordPage();
  showPasswordPage();
  return result;
}

void PasswordPage::storeControl(int fieldId) {
  const FieldInfo* f = fieldInfo(fieldId);
  if (!f || f->page != kPasswordPage) return;
  const auto setting = findSetting(f->setting);
  if (!setting) return;
  const ControlState& c = view_.at(f->control);
  switch (fieldId) {
    case 125:  // cb_securityLevel
      if (c.selected < 0) return;
      store_.set(Setting::securityLevel, c.selected);
      if (c.selected != 0) operator_.showBox(recordPasswordReminder());
      return;
    case 126: {  // ed_downloadPassword
      const std::string before = store_.text(Setting::downloadPassword);
      store_.setText(Setting::downloadPassword, c.text);
      // The pager pads its password with blanks: trailing blanks change nothing.
      if (withoutTrailingBlanks(before) != withoutTrailingBlanks(store_.text(Setting::downloadPassword)))
        codeplug_.downloadPasswordEdited = true;
      return;
    }
    case 129:  // ed_otaPassword
      store_.setText(Setting::otaPassword, c.text);
      return;
    case 130: {  // ed_otaGroupPassword: of use only with a Group or Mail Drop code
      const std::string before = store_.text(Setting::otaGroupPassword);
      store_.setText(Setting::otaGroupPassword, c.text);
      if (store_.text(Setting::otaGroupPassword) != before && !groupOrMailDropTypeExists(store_, context_))
        operator_.showMessage(Result::NeedsGroupOrMaildrop);
      return;
    }
    case 505:
    case 506:
    case 507:
      storeTimeout();
      return;
    case 508:  // the key names show the hidden digits
      store_.setText(Setting::cpwFc_Password, view_.text(kUserPasswordDigits));
      return;
    default:  // 127, 128, 131, 503, 504: the item index
      if (f->controlClass == ControlClass::ComboBox && c.selected >= 0) store_.set(*setting, c.selected);
      return;
  }
}

// Any of the three fields stores the whole timeout from all three. The
// numbers are taken whole: a wrapped value would pass the 12-hour check.
void PasswordPage::storeTimeout() {
  const auto hours = timeoutPart(view_.text("ed_cpwFc_Pswd_Timeout_h"));
  const auto minutes = timeoutPart(view_.text("ed_cpwFc_Pswd_Timeout_m"));
  const auto seconds = timeoutPart(view_.text("ed_cpwFc_Pswd_Timeout_s"));
  if (!hours || !minutes || !seconds) return;  // the show puts the stored timeout back
  const long long total = *hours * 3600 + *minutes * 60 + *seconds;
  setTimeout(int(std::min<long long>(total, INT_MAX)));
}

// The seconds, and the three fields' settings split from them.
void PasswordPage::setTimeout(int seconds) {
  store_.set(Setting::cpwFc_Pswd_Timeout, seconds);
  store_.setText(Setting::cpwFc_Pswd_Timeout_h, std::to_string(seconds / 3600));
  store_.setText(Setting::cpwFc_Pswd_Timeout_m, std::to_string((seconds / 60) % 60));
  store_.setText(Setting::cpwFc_Pswd_Timeout_s, std::to_string(seconds % 60));
}

// ---------------------------------------------------------------- verify

int PasswordPage::verifyPasswordPage() {
  context_.lastStoreResult = Result::Ok;
  if (!otaCapableCodeExists(store_, context_)) store_.set(Setting::rfProgramming, kNo);
  if (store_.get(Setting::rfProgramming) == kNo) store_.set(Setting::silentRFProgramming, kNo);
  if (hasUserPassword() && store_.get(Setting::cpwFc_Pswd_Timeout) > kMaxUserPasswordTimeout) {
    setTimeout(kMaxUserPasswordTimeout);
    operator_.showMessage(Result::HoursRange);
    context_.lastStoreResult = Result::Stopped;
  }
  return context_.lastStoreResult;
}

// ---------------------------------------------------------------- show and refresh

void PasswordPage::refreshPasswordPage() {
  bool otaOn = false;
  if (otaCapableCodeExists(store_, context_)) {
    otaOn = view_.selected("cb_rfProgramming") == kYes;
    if (!otaOn) setList("cb_silentRFProgramming", Setting::silentRFProgramming, kNo);
  } else {
    // "OTA Programming" itself stays enabled.
    setList("cb_rfProgramming", Setting::rfProgramming, kNo);
    setList("cb_silentRFProgramming", Setting::silentRFProgramming, kNo);
  }
  for (const char* c : kOtaControls) view_.setEnabled(c, otaOn);

  if (store_.get(Setting::disableAllAlerts) == kYes) {
    setList("cb_silentRFProgramming", Setting::silentRFProgramming, kNo);
    view_.setEnabled("cb_silentRFProgramming", false);
  }
  view_.setEnabled("cb_fUif_User_Password_Level", store_.get(Setting::fUif_User_Password_Enable) == kYes);
}

void PasswordPage::showPasswordPage() {
  showList("cb_securityLevel", Setting::securityLevel);
  showList("cb_rfProgramming", Setting::rfProgramming);
  showList("cb_silentRFProgramming", Setting::silentRFProgramming);
  showList("cb_dataInversion", Setting::dataInversion);
  for (const auto& [control, setting] : kPasswordFields)
    if (setting != Setting::otaGroupPassword || !inTypeSet(pagerType(), kFirstModel))
      view_.setText(control, store_.text(setting));

  if (hasUserPassword()) {
    showList("cb_fUif_User_Password_Enable", Setting::fUif_User_Password_Enable);
    view_.setText(kUserPasswordDigits, store_.text(Setting::cpwFc_Password));
    view_.setText(kUserPasswordKeys, userPasswordKeyNames(store_.text(Setting::cpwFc_Password)));
    const int timeout = store_.get(Setting::cpwFc_Pswd_Timeout);
    view_.setText("ed_cpwFc_Pswd_Timeout_h", std::to_string(timeout / 3600));
    view_.setText("ed_cpwFc_Pswd_Timeout_m", std::to_string((timeout / 60) % 60));
    view_.setText("ed_cpwFc_Pswd_Timeout_s", std::to_string(timeout % 60));
  }
  showList("cb_fUif_User_Password_Level", Setting::fUif_User_Password_Level);
  refreshPasswordPage();

  // The Alert page's long-alert period follows the stored seconds, so that
  // its next store never writes back stale minutes and seconds.
  if (formatVersionMajor(store_) == 9) {
    const int period = store_.get(Setting::Long_Alert_Period);
    for (const auto& [control, value] : {std::pair{"cs_Long_Alert_Period_m", period / 60},
                                         std::pair{"cs_Long_Alert_Period_s", period % 60}})
      view_.setText(control, std::to_string(value));
  }
}

void PasswordPage::applyLayout() {
  const bool userPassword = hasUserPassword();
  view_.setVisible(kUserPasswordGroup, userPassword);
  for (const char* c : kUserPasswordControls) view_.setVisible(c, userPassword);
  view_.setVisible(kUserPasswordDigits, false);
  showKeySelectors(keySelectorsOffered());
}

// ---------------------------------------------------------------- key selectors

bool PasswordPage::keySelectorsOffered() const {
  return inPagerGroup(pagerType(), PagerGroup::Secure) && store_.get(Setting::SupportSecure) != 0 &&
         formatVersionMajor(store_) != kFormatWithoutKeySelectors;
}

void PasswordPage::showKeySelectors(bool visible) {
  for (int code = 1; code <= 16; ++code)
    for (int source = 1; source <= 4; ++source) view_.setVisible(view::keySelector(code, source), visible);
  for (int page = 1; page <= kCodePageCount; ++page)
    view_.setVisible(view::pageLabel(view::kKeySelectorHeading, page), visible);
}

// ---------------------------------------------------------------- user password

UserPasswordKeys PasswordPage::currentUserPassword() const { return UserPasswordKeys(view_.text(kUserPasswordDigits)); }

int PasswordPage::saveUserPassword(const UserPasswordKeys& keys) {
  if (!keys.canSave()) {
    operator_.showMessage(Result::DigitCountRange);
    return Result::DigitCountRange;
  }
  const UserPasswordCode code = userPasswordCode(keys.digits());
  store_.setText(Setting::cpwFc_Password, keys.digits());
  store_.set(Setting::cpwFc_Password_Len, code.length);
  store_.set(Setting::cpwFc_Password_Bits, code.bits);
  store_.set(Setting::cpwFc_Password_LenCode, code.lengthCode);
  view_.setText(kUserPasswordDigits, keys.digits());
  view_.setText(kUserPasswordKeys, keys.keyNames());
  return Result::Ok;
}

}  // namespace kpps
