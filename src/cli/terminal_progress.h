#pragma once
// A conversion host for the terminal: a progress bar on stderr, nothing else to show.

#include <cstdio>

#include "U_Main/pipeline/conversion_host.h"

namespace ink {

class TerminalHost : public QuietConversionHost {
  public:
    explicit TerminalHost(bool showProgress) : show_(showProgress) {}
    void progressBegin() override { draw(0); }
    void progressUpdate(int percent) override { draw(percent); }
    void progressEnd() override {
        if (show_ && drawn_) std::fprintf(stderr, "\r%*s\r", 60, "");
        drawn_ = false;
    }

  private:
    void draw(int percent);
    bool show_;
    bool drawn_ = false;
    int last_ = -1;
};

}  // namespace ink
