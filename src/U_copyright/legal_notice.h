#pragma once
// The copyright and disclaimer notice, in French and in English.

#include <string>

namespace ink {

const std::string& LegalNoticeFrench();
const std::string& LegalNoticeEnglish();
// The notice's title ("NOTE LEGALE ET COPYRIGHT", "COPYRIGHT NOTICE AND DISCLAIMER").
const char* LegalNoticeTitle(bool french);

}  // namespace ink
