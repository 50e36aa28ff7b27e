// The answer of the update check's server: only a well-formed version is ever offered, and
// nothing else is taken for one.

#include <QString>

#include "U_Main/settings/update_check.h"
#include "fuzz_support.h"

namespace {

class Answer : public ink::HttpGetter {
  public:
    explicit Answer(ink::Bytes body) : body_(std::move(body)) {}
    ink::Bytes get(const std::string&) override { return body_; }

  private:
    ink::Bytes body_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Answer answer(ink::fuzz::AsBytes(data, size));
    const ink::UpdateCheck check =
        ink::CheckForUpdate(answer, "http://localhost/currentversion.txt", "Inkmorphosis 2.80");
    const bool offered = check.outcome != ink::UpdateCheck::Outcome::Unreachable;
    if (offered != ink::WellFormedVersion(ink::fuzz::AsBytes(data, size)).has_value())
        __builtin_trap();
    if (check.outcome == ink::UpdateCheck::Outcome::NewVersion &&
        *ink::VersionNumber(check.version) <= 280)
        __builtin_trap();
    return 0;
}
