// Style 21's first step. The local threshold reads a softened copy of the picture padded
// fourfold, the contours a softened copy of it: both only read the picture as it came. So each
// band of rows works out its verdicts from the untouched picture, with the softened rows made as
// its windows reach them, and the picture is written once the verdicts are known.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "effect_context.h"
#include "filters.h"
#include "fourfold_padding.h"
#include "ink_styles.h"
#include "parallel_rows.h"
#include "pixel_memory.h"
#include "progress.h"

namespace ink {

namespace {

constexpr uint8_t kThresholdWhite = 1;
constexpr uint8_t kContourBlack = 2;
constexpr int kMargin = 9;  // of the threshold's padded picture

// Rows of SoftenImage's result over a picture of width x height whose row y is given by
// source(y, buffer) (the row itself, or buffer filled with it). Rows are asked for in increasing
// order; the last `kept` stay readable.
class SoftenedRows {
  public:
    using Source = std::function<const uint8_t*(int, uint8_t*)>;
    SoftenedRows(int width, int height, int kept, Source source)
        : width_(width),
          height_(height),
          kept_(kept),
          bytes_(static_cast<size_t>(width) * 3),
          buffers_(3 * bytes_),
          softened_(kept * bytes_),
          scratch_(bytes_),
          source_(std::move(source)) {}

    const uint8_t* make(int y) {
        for (made_ = std::max(made_, y - 2); made_ < std::min(y + 1, height_ - 1);) {
            ++made_;
            rows_[made_ % 3] = source_(made_, &buffers_[(made_ % 3) * bytes_]);
        }
        uint8_t* out = &softened_[(y % kept_) * bytes_];
        const uint8_t* at = rows_[y % 3];
        if (y == 0 || y == height_ - 1) std::copy(at, at + bytes_, out);  // the corners stay
        SoftenRow(y > 0 ? rows_[(y - 1) % 3] : nullptr, at,
                  y + 1 < height_ ? rows_[(y + 1) % 3] : nullptr, width_, out, scratch_);
        return out;
    }
    const uint8_t* kept(int y) const { return &softened_[(y % kept_) * bytes_]; }

  private:
    int width_, height_, kept_;
    size_t bytes_;
    std::vector<uint8_t> buffers_, softened_;
    std::vector<uint16_t> scratch_;
    Source source_;
    const uint8_t* rows_[3] = {};
    int made_ = -1;  // the last source row given
};

// The local threshold's reference terms ((others / 20 + base) / 6 per channel byte, where others
// is the 9 x 9 window's sum less its centre, at most 80 x 255 = 20400) along a row. With bases
// within 30000 either way (those of real pictures: a mean channel plus 192 less a slider) every
// step fits 16 bits, and SSE2's multiply-high gives the exact quotients eight bytes at a time.
class ReferenceTerms {
  public:
    ReferenceTerms(const int64_t (&base)[3], int bytes)
        : narrow_(std::all_of(std::begin(base), std::end(base),
                              [](int64_t b) { return b >= -30000 && b <= 30000; })),
          bytes_(bytes),
          base_{base[0], base[1], base[2]} {
        if (!narrow_) {
            wide_.resize(bytes);
            return;
        }
        bases_.resize(bytes);
        narrowTerms_.resize(bytes);
        for (int i = 0; i < bytes; ++i) bases_[i] = static_cast<int16_t>(base[i % 3]);
    }

    void compute(const int* others) {
        if (!narrow_) {
            for (int i = 0; i < bytes_; ++i) wide_[i] = (others[i] / 20 + base_[i % 3]) / 6;
            return;
        }
        int i = 0;
#if defined(__SSE2__)
        const __m128i by20 = _mm_set1_epi16(static_cast<int16_t>(52429));  // 2^20 / 20, up
        const __m128i by6 = _mm_set1_epi16(10923);                         // 2^16 / 6, up
        for (; i + 8 <= bytes_; i += 8) {
            const __m128i sums = _mm_packs_epi32(Load(others + i), Load(others + i + 4));
            const __m128i twentieth = _mm_srli_epi16(_mm_mulhi_epu16(sums, by20), 4);
            const __m128i q = _mm_add_epi16(twentieth, Load(&bases_[i]));
            // Rounded toward zero: one more where q is negative.
            const __m128i sixth = _mm_sub_epi16(_mm_mulhi_epi16(q, by6), _mm_srai_epi16(q, 15));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(&narrowTerms_[i]), sixth);
        }
#endif
        for (; i < bytes_; ++i)
            narrowTerms_[i] = static_cast<int16_t>((others[i] / 20 + bases_[i]) / 6);
    }

    int64_t ref(int x) const {
        const int i = 3 * x;
        if (narrow_) return narrowTerms_[i] + narrowTerms_[i + 1] + narrowTerms_[i + 2];
        return wide_[i] + wide_[i + 1] + wide_[i + 2];
    }

  private:
#if defined(__SSE2__)
    static __m128i Load(const void* p) {
        return _mm_loadu_si128(static_cast<const __m128i*>(p));
    }
#endif

    bool narrow_;
    int bytes_;
    int64_t base_[3];
    std::vector<int16_t> bases_, narrowTerms_;
    std::vector<int64_t> wide_;
};

// Rows first .. last - 1 of the local threshold, into verdicts (W bytes a row): white where the
// three channels' sum reaches the reference made of the 9 x 9 window (less its centre) of the
// softened padded picture around the pixel.
void ThresholdRows(const Raster& picture, const int64_t (&base)[3], uint8_t* verdicts, int first,
                   int last) {
    const int W = picture.width(), bytes = 3 * W;
    SoftenedRows P(W + 2 * kMargin, picture.height() + 2 * kMargin, 10,
                   [&](int py, uint8_t* buffer) {
                       FourfoldPaddedRow(picture, kMargin, py, buffer);
                       return buffer;
                   });
    // Per byte of P, the sum of the nine rows y+5..y+13 of the current window.
    const int pbytes = 3 * (W + 2 * kMargin);
    std::vector<int> columnSums(pbytes, 0), otherSums(bytes);
    int* __restrict column = columnSums.data();
    int* __restrict others = otherSums.data();
    ReferenceTerms terms(base, bytes);
    for (int r = first + 5; r <= first + 13; ++r) {
        const uint8_t* row = P.make(r);
        for (int i = 0; i < pbytes; ++i) column[i] += row[i];
    }
    for (int y = first; y < last; ++y) {
        if (y > first) {
            const uint8_t* entering = P.make(y + 13);
            const uint8_t* leaving = P.kept(y + 4);
            for (int i = 0; i < pbytes; ++i) column[i] += entering[i] - leaving[i];
        }
        // Byte i of pixel x: its window covers padded columns x+5..x+13, its centre is x+9.
        const uint8_t* centre = P.kept(y + 9) + 3 * kMargin;
        for (int i = 0; i < bytes; ++i) {
            const int* c = column + i + 15;
            others[i] =
                c[0] + c[3] + c[6] + c[9] + c[12] + c[15] + c[18] + c[21] + c[24] - centre[i];
        }
        terms.compute(others);
        uint8_t* out = verdicts + static_cast<size_t>(y) * W;
        for (int x = 0; x < W; ++x) {
            const uint8_t* c = centre + 3 * x;
            out[x] = terms.ref(x) < c[0] + c[1] + c[2] ? kThresholdWhite : 0;
        }
    }
}

// Marks the contour pixels of rows first .. last - 1 (only 2 .. W-3 of rows 2 .. H-3 can be):
// those whose response on the softened picture falls below limit.
void ContourRows(const Raster& picture, int limit, uint8_t* verdicts, int first, int last) {
    const int W = picture.width(), H = picture.height();
    const int from = std::max(first, 2), to = std::min(last, H - 2);
    if (W < 5 || from >= to) return;
    SoftenedRows S(W, H, 5, [&](int y, uint8_t*) { return picture.scanLine(y); });
    for (int y = from - 2; y < from + 2; ++y) S.make(y);
    std::vector<int> responses, scratch;
    for (int y = from; y < to; ++y) {
        S.make(y + 2);
        const uint8_t* rows[5];
        for (int k = 0; k < 5; ++k) rows[k] = S.kept(y - 2 + k);
        ContourRow(rows, W, responses, scratch);
        uint8_t* out = verdicts + static_cast<size_t>(y) * W;
        for (int x = 2; x <= W - 3; ++x)
            if (responses[x] < limit) out[x] |= kContourBlack;
    }
}

}  // namespace

void InkThreshold(EffectContext& ctx, Raster& raster, int /*unused*/) {
    EffectHost& host = ctx.host;
    const int W = raster.width(), H = raster.height();
    host.setWaitCursor(true);
    if (!ctx.preview()) ReportProgress(host, 0, H - 1, 1, 2);

    const int64_t base[3] = {ctx.mean.blue + 192 - ctx.slider(2),
                             ctx.mean.green + 192 - ctx.slider(2),
                             ctx.mean.red + 192 - ctx.slider(2)};
    const int limit = (ctx.slider(1) - 15) * 5;
    std::vector<uint8_t, PixelAllocator<uint8_t>> verdicts(static_cast<size_t>(W) * H);
    int done = H;
    const bool finished = ComputeRowsUntilStopped(
        H, 256, W,
        [&](int y) {
            const int index = y + 5;
            if (index % 50 == 0 && host.busy()) host.processMessages();
            if (index % 25 == 0 && !ctx.preview()) ReportProgress(host, index, H - 1, 1, 2);
            if (!host.cancelRequested()) return true;
            done = y + 1;
            return false;
        },
        [&](int first, int last) {
            ThresholdRows(raster, base, verdicts.data(), first, last);
            ContourRows(raster, limit, verdicts.data(), first, last);
        });
    // A cancel leaves the threshold's rows up to its own, without contours, the rest unchanged.
    const uint8_t read = finished ? kThresholdWhite | kContourBlack : kThresholdWhite;
    ParallelRows(0, done, W, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const uint8_t* verdict = verdicts.data() + static_cast<size_t>(y) * W;
            uint8_t* out = raster.scanLine(y);
            for (int x = 0; x < W; ++x, out += 3)
                out[0] = out[1] = out[2] = (verdict[x] & read) == kThresholdWhite ? 255 : 0;
        }
    });
    host.setWaitCursor(false);
}

}  // namespace ink
