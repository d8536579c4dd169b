#pragma once
// The fixed titles of the application and the window captions built from them.
#include <QString>

namespace kpps {

class CodeplugImage;

// The application as a whole (task bar, notices without a caption of their own).
inline constexpr char kApplicationTitle[] = "Kestra Series (POCSAG) Secure PPS";
inline constexpr char kProductName[] = "Kestra Series (POCSAG) PPS";
// What the editor holds after a pager read, until it is saved to a file.
inline constexpr char kPagerReadName[] = "NONAME1";

// "Kestra Series (POCSAG) PPS R081200 - 2021/05/14": the caption with nothing loaded.
QString baseTitle();
// The caption while the editor holds a pager read.
QString pagerReadCaption();
// The caption while the editor holds the file at `path` (its name only).
QString fileCaption(const QString& path);
// "Codeplug Version : R081200" for the image's layout version.
QString codeplugVersionText(const CodeplugImage& image);

}  // namespace kpps
