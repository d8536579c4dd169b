#pragma once
// The editor window's pages by index in its page control.

namespace kpps {

constexpr int kPageCount = 15;
constexpr int kGeneralPage = 0;      // pages 0 to 4 share the Code pages' routines
constexpr int kFirstPromptPage = 5;  // pages 5 to 8 share the prompt routines
constexpr int kFirstSourcePage = 7;
constexpr int kLastSourcePage = 8;
constexpr int kAlertPage = 9;
constexpr int kPasswordPage = 10;
constexpr int kFeaturesPage = 11;
constexpr int kMoreFeaturesPage = 12;
constexpr int kHomePage = 13;
constexpr int kEncryptionPage = 14;

}  // namespace kpps
