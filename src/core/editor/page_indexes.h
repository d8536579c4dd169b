#pragma once
// The editor window's pages by index in its page control.

namespace kpps {

constexpr int kPageCount = 15;
constexpr int kFirstPromptPage = 5;
constexpr int kLastSourcePage = 8;
constexpr int kPasswordPage = 10;
constexpr int kHomePage = 13;
constexpr int kEncryptionPage = 14;

}  // namespace kpps
