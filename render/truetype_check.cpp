// TrueTypeCheck: mirrors what stb_truetype 1.26 reads (stbtt_InitFont, FindGlyphIndex, the
// glyph box, hmetrics, outlines, GPOS pair kerning or else the kern table) and requires each read
// to lie inside its table. Where stb would stop reading (an unknown GPOS version, a value format
// it skips) the check stops too, so fonts stb handles well are not refused. Damage is thrown as
// Damage inside and returned as its text. An outline is walked when its glyph is first asked
// for: a font has thousands, and a run draws a few dozen.
#include "render/truetype_check.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <vector>

namespace render {
namespace {

struct Damage {
  std::string why;
};

// A damage's text is made only when there is damage: `why` is a text, or a function that makes
// it (a check runs for every point of every glyph, and its texts name the glyph).
template <typename Text>
std::string TextOf(const Text& why) {
  if constexpr (std::is_invocable_v<const Text&>)
    return why();
  else
    return std::string(why);
}

template <typename Text>
void Need(bool ok, const Text& why) {
  if (!ok) throw Damage{TextOf(why)};
}

// A table's extent in the file, [at, end); `at` 0 means absent, as it does to stb.
struct Table {
  const char* tag = "";
  uint64_t at = 0, end = 0;
  bool Found() const { return at != 0; }
  uint64_t Size() const { return end - at; }
};

// Kerning tables are walked once per distinct subtable; a font whose walk takes more steps than
// this is refused rather than stalling start-up.
constexpr uint64_t MAX_KERNING_STEPS = 1u << 24;

}  // namespace

class TrueTypeCheck::Checker {
 public:
  explicit Checker(std::string_view bytes) : bytes_(bytes) {}

  void Tables() {
    Need(bytes_.size() <= MAX_FONT_BYTES,
         "it is " + std::to_string(bytes_.size()) + " bytes, more than the " +
             std::to_string(MAX_FONT_BYTES >> 20) + " MiB a font may have");
    Need(bytes_.size() >= 12,
         "it is " + std::to_string(bytes_.size()) + " bytes, shorter than a font's header");
    const uint32_t version = U32(0);
    Need(version == 0x00010000 || version == 0x74727565,  // 1.0 or 'true'
         "it is not a TrueType font (CFF outlines and font collections are not read)");
    Directory();
    Header();
    HorizontalMetrics();
    CharacterMap();
    GlyphIndex();
    if (gpos_.Found())
      Positioning();
    else if (kern_.Found())
      KerningTable();
  }

  uint32_t GlyphCount() const { return glyphCount_; }

  // "" when stb may draw `glyph` (below the glyph count): its outline and every part's.
  const std::string& Outline(uint32_t glyph) {
    GlyphSummary& summary = glyphs_[glyph];
    if (summary.state == GlyphSummary::DONE) return NO_DAMAGE;
    if (summary.state == GlyphSummary::DAMAGED) return damages_[glyph];
    try {
      Glyph(glyph, 0);
      return NO_DAMAGE;
    } catch (const Damage& damage) {
      // The parts under way when it was found are judged afresh when asked for themselves.
      for (uint32_t busy : busy_) glyphs_[busy].state = GlyphSummary::UNSEEN;
      busy_.clear();
      glyphs_[glyph].state = GlyphSummary::DAMAGED;
      return damages_[glyph] = damage.why;
    }
  }

 private:
  inline static const std::string NO_DAMAGE;

  // Outlines as stb builds them: how deep the parts nest, how many points, and the box that
  // every point (and the origin, which stb stores as the control point of straight segments)
  // lies in.
  struct GlyphSummary {
    enum State : uint8_t { UNSEEN, BUSY, DONE, DAMAGED } state = UNSEEN;
    int depth = 0;
    long vertices = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };

  uint8_t U8(uint64_t at) const { return static_cast<uint8_t>(bytes_[at]); }
  uint16_t U16(uint64_t at) const { return static_cast<uint16_t>(U8(at) << 8 | U8(at + 1)); }
  int16_t S16(uint64_t at) const { return static_cast<int16_t>(U16(at)); }
  uint32_t U32(uint64_t at) const { return uint32_t{U16(at)} << 16 | U16(at + 2); }

  template <typename Text>
  static void NeedIn(const Table& table, uint64_t at, uint64_t length, const Text& what) {
    Need(at >= table.at && at <= table.end && length <= table.end - at,
         [&] { return TextOf(what) + " reaches past the end of the " + table.tag + " table"; });
  }

  void Spend(uint64_t steps) {
    steps_ += steps;
    Need(steps_ <= MAX_KERNING_STEPS, "its kerning tables are too large to check");
  }

  // A tag as text for a message; a damaged one may hold any byte.
  std::string TagAt(uint64_t at) const {
    std::string tag(bytes_.substr(at, 4));
    for (char& c : tag)
      if (c < 0x20 || c > 0x7E) c = '?';
    return tag;
  }

  void Directory() {
    const uint16_t count = U16(4);
    Need(12 + 16ull * count <= bytes_.size(), "its table directory (" + std::to_string(count) +
                                                  " tables) runs past the end of the file");
    // Every table, read or not: one that runs past the end means the file was cut short.
    for (uint16_t i = 0; i < count; ++i) {
      const uint64_t record = 12 + 16ull * i;
      Need(uint64_t{U32(record + 8)} + U32(record + 12) <= bytes_.size(),
           "the " + TagAt(record) + " table runs past the end of the file");
    }
    for (Table* table : {&cmap_, &head_, &hhea_, &hmtx_, &maxp_, &loca_, &glyf_, &kern_, &gpos_}) {
      for (uint16_t i = 0; i < count; ++i) {
        const uint64_t record = 12 + 16ull * i;
        if (bytes_.substr(record, 4) != std::string_view(table->tag, 4)) continue;
        table->at = U32(record + 8);
        table->end = table->at + U32(record + 12);
        break;  // stb takes the first record of a tag
      }
    }
    for (const Table* table : {&cmap_, &head_, &hhea_, &hmtx_, &maxp_, &loca_, &glyf_})
      Need(table->Found(), std::string("it has no ") + table->tag + " table");
  }

  void Header() {
    NeedIn(head_, head_.at, 54, "the font header");
    const uint16_t unitsPerEm = U16(head_.at + 18);
    Need(unitsPerEm >= 16 && unitsPerEm <= 16384,
         "its em is " + std::to_string(unitsPerEm) + " units, outside 16 to 16384");
    locaFormat_ = U16(head_.at + 50);
    Need(locaFormat_ <= 1, "its glyph index format " + std::to_string(locaFormat_) + " is unknown");
    NeedIn(maxp_, maxp_.at, 6, "the glyph count");
    glyphCount_ = U16(maxp_.at + 4);
    Need(glyphCount_ >= 1, "it has no glyphs");
  }

  void HorizontalMetrics() {
    NeedIn(hhea_, hhea_.at, 36, "the horizontal header");
    const uint32_t longMetrics = U16(hhea_.at + 34);
    Need(longMetrics >= 1, "it has no horizontal metrics");
    const uint64_t shortMetrics = glyphCount_ > longMetrics ? glyphCount_ - longMetrics : 0;
    NeedIn(hmtx_, hmtx_.at, 4ull * std::min(longMetrics, glyphCount_) + 2 * shortMetrics,
           "the glyph metrics");
  }

  // stb keeps the last Unicode encoding record it understands.
  void CharacterMap() {
    NeedIn(cmap_, cmap_.at, 4, "the character map header");
    const uint16_t count = U16(cmap_.at + 2);
    NeedIn(cmap_, cmap_.at + 4, 8ull * count, "the character map's encoding list");
    uint64_t subtable = 0;
    for (uint16_t i = 0; i < count; ++i) {
      const uint64_t record = cmap_.at + 4 + 8ull * i;
      const uint16_t platform = U16(record), encoding = U16(record + 2);
      if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
        subtable = cmap_.at + U32(record + 4);
    }
    Need(subtable != 0, "its character map has no Unicode encoding");
    NeedIn(cmap_, subtable, 4, "the character map");
    const uint16_t format = U16(subtable);
    if (format == 0) {
      const uint16_t length = U16(subtable + 2);
      if (length > 6) NeedIn(cmap_, subtable, length, "the character map");
    } else if (format == 6) {
      NeedIn(cmap_, subtable, 10, "the character map");
      NeedIn(cmap_, subtable + 10, 2ull * U16(subtable + 8), "the character map");
    } else if (format == 4) {
      SegmentMap(subtable);
    } else if (format == 12 || format == 13) {
      NeedIn(cmap_, subtable, 16, "the character map");
      NeedIn(cmap_, subtable + 16, 12ull * U32(subtable + 12), "the character map's groups");
    } else {
      throw Damage{"its character map has format " + std::to_string(format) +
                   ", which is not read"};
    }
  }

  // stb binary-searches with the font's own search fields, so they must agree with the count.
  void SegmentMap(uint64_t subtable) {
    NeedIn(cmap_, subtable, 14, "the character map");
    const uint32_t segments = U16(subtable + 6) >> 1;
    const uint32_t range = U16(subtable + 8) >> 1, selector = U16(subtable + 10);
    const uint32_t shift = U16(subtable + 12) >> 1;
    Need(selector < 16 && range == 1u << selector && range <= segments && segments < 2 * range &&
             shift == segments - range,
         "its character map's search fields do not match its " + std::to_string(segments) +
             " segments");
    NeedIn(cmap_, subtable, 16 + 8ull * segments, "the character map's segments");
    for (uint32_t item = 0; item < segments; ++item) {
      const uint16_t last = U16(subtable + 14 + 2ull * item);
      const uint16_t first = U16(subtable + 16 + 2ull * segments + 2 * item);
      const uint64_t rangeOffsetAt = subtable + 16 + 6ull * segments + 2 * item;
      const uint16_t offset = U16(rangeOffsetAt);
      if (offset == 0 || first > last) continue;
      NeedIn(cmap_, rangeOffsetAt + offset, 2ull * (last - first + 1u),
             "the character map's glyph list");
    }
  }

  void GlyphIndex() {
    const uint64_t entry = locaFormat_ == 0 ? 2 : 4;
    NeedIn(loca_, loca_.at, entry * (glyphCount_ + 1ull), "the glyph index");
    glyphs_.resize(glyphCount_);
  }

  uint64_t GlyphOffset(uint32_t glyph) const {
    return locaFormat_ == 0 ? 2ull * U16(loca_.at + 2ull * glyph) : U32(loca_.at + 4ull * glyph);
  }

  const GlyphSummary& Glyph(uint32_t glyph, int level) {
    GlyphSummary& summary = glyphs_[glyph];
    const std::string name = "glyph " + std::to_string(glyph);
    Need(summary.state != GlyphSummary::BUSY, [&] { return name + " is made of itself"; });
    Need(summary.state != GlyphSummary::DAMAGED, [&] { return damages_[glyph]; });
    if (summary.state == GlyphSummary::DONE) return summary;
    summary.state = GlyphSummary::BUSY;
    busy_.push_back(glyph);
    const uint64_t begin = GlyphOffset(glyph), end = GlyphOffset(glyph + 1);
    Need(begin <= end && end <= glyf_.Size(),
         [&] { return name + " lies outside the glyf table"; });
    GlyphSummary built;
    if (begin != end) {
      const Table outline{"glyf", glyf_.at + begin, glyf_.at + end};
      NeedIn(outline, outline.at, 10, [&] { return name + "'s header"; });
      const int16_t contours = S16(outline.at);
      if (contours > 0) built = SimpleGlyph(outline, contours, name);
      if (contours < 0) built = CompositeGlyph(outline, level, name);
    }
    Need(built.vertices <= MAX_GLYPH_VERTICES,
         [&] { return name + " has more points than are drawn"; });
    built.state = GlyphSummary::DONE;
    busy_.pop_back();
    return summary = built;
  }

  GlyphSummary SimpleGlyph(const Table& outline, int contours, const std::string& name) {
    NeedIn(outline, outline.at + 10, 2ull * contours + 2, [&] { return name + "'s contours"; });
    std::vector<uint32_t>& ends = ends_;
    ends.resize(contours);
    for (int j = 0; j < contours; ++j) {
      ends[j] = U16(outline.at + 10 + 2ull * j);
      Need(j == 0 || ends[j] > ends[j - 1], [&] { return name + "'s contours are out of order"; });
    }
    const uint32_t points = ends.back() + 1;
    uint64_t at = outline.at + 12 + 2ull * contours + U16(outline.at + 10 + 2ull * contours);
    std::vector<uint8_t>& flags = flags_;
    flags.resize(points);
    uint8_t flag = 0, repeat = 0;
    for (uint32_t i = 0; i < points; ++i) {
      if (repeat == 0) {
        NeedIn(outline, at, 1, [&] { return name + "'s point flags"; });
        flag = U8(at++);
        if (flag & 8) {
          NeedIn(outline, at, 1, [&] { return name + "'s point flags"; });
          repeat = U8(at++);
        }
      } else {
        --repeat;
      }
      flags[i] = flag;
    }
    for (int j = 0; j < contours; ++j) {
      const uint32_t first = j == 0 ? 0 : ends[j - 1] + 1;
      // stb reads the point after a lone off-curve start, past the end of its buffer.
      Need(ends[j] != first || (flags[first] & 1),
           [&] { return name + " has a contour of one off-curve point"; });
    }
    GlyphSummary summary;
    summary.vertices = points + 2l * contours;
    Coordinates(outline, at, flags, 2, 16, summary.x0, summary.x1, name);
    Coordinates(outline, at, flags, 4, 32, summary.y0, summary.y1, name);
    return summary;
  }

  // One axis of a simple glyph's points, read as stb reads them (16-bit wrap-around included).
  void Coordinates(const Table& outline, uint64_t& at, const std::vector<uint8_t>& flags,
                   uint8_t shortBit, uint8_t sameBit, double& low, double& high,
                   const std::string& name) {
    int32_t value = 0;
    low = high = 0;
    for (uint8_t flag : flags) {
      if (flag & shortBit) {
        NeedIn(outline, at, 1, [&] { return name + "'s points"; });
        value += (flag & sameBit) ? U8(at) : -U8(at);
        at += 1;
      } else if (!(flag & sameBit)) {
        NeedIn(outline, at, 2, [&] { return name + "'s points"; });
        value += S16(at);
        at += 2;
      }
      const double stored = static_cast<int16_t>(value);
      low = std::min(low, stored);
      high = std::max(high, stored);
    }
  }

  GlyphSummary CompositeGlyph(const Table& outline, int level, const std::string& name) {
    Need(level < MAX_COMPOSITE_DEPTH, [&] {
      return name + " nests its parts more than " + std::to_string(MAX_COMPOSITE_DEPTH) + " deep";
    });
    GlyphSummary summary;
    const auto parts = [&] { return name + "'s parts"; };
    uint64_t at = outline.at + 10;
    for (bool more = true; more;) {
      NeedIn(outline, at, 4, parts);
      const uint16_t flags = U16(at), part = U16(at + 2);
      at += 4;
      Need(flags & 2, [&] { return name + " places a part by points, which is not read"; });
      float move[2], matrix[4] = {1, 0, 0, 1};
      const int wide = (flags & 1) ? 2 : 1;
      NeedIn(outline, at, 2 * wide, parts);
      move[0] = wide == 2 ? S16(at) : static_cast<int8_t>(U8(at));
      move[1] = wide == 2 ? S16(at + 2) : static_cast<int8_t>(U8(at + 1));
      at += 2 * wide;
      const int scales = (flags & 8) ? 1 : (flags & 64) ? 2 : (flags & 128) ? 4 : 0;
      NeedIn(outline, at, 2 * scales, parts);
      for (int k = 0; k < scales; ++k) matrix[scales == 2 ? 3 * k : k] = S16(at + 2 * k) / 16384.0f;
      if (scales == 1) matrix[3] = matrix[0];
      at += 2 * scales;
      more = flags & 32;
      if (part >= glyphCount_) continue;  // stb draws nothing for it
      const GlyphSummary& inner = Glyph(part, level + 1);
      summary.depth = std::max(summary.depth, inner.depth + 1);
      summary.vertices += inner.vertices;
      Need(summary.vertices <= MAX_GLYPH_VERTICES,
           [&] { return name + " has more points than are drawn"; });
      Place(summary, inner, move, matrix, name);
    }
    Need(level + summary.depth <= MAX_COMPOSITE_DEPTH, [&] {
      return name + " nests its parts more than " + std::to_string(MAX_COMPOSITE_DEPTH) + " deep";
    });
    return summary;
  }

  // stb moves each part's points with float arithmetic and stores them as 16-bit integers;
  // a part moved outside that range would be an out-of-range conversion.
  static void Place(GlyphSummary& into, const GlyphSummary& part, const float move[2],
                    const float matrix[4], const std::string& name) {
    const float sx = std::sqrt(matrix[0] * matrix[0] + matrix[1] * matrix[1]);
    const float sy = std::sqrt(matrix[2] * matrix[2] + matrix[3] * matrix[3]);
    for (double x : {part.x0, part.x1}) {
      for (double y : {part.y0, part.y1}) {
        const double px = sx * (matrix[0] * x + matrix[2] * y + move[0]);
        const double py = sy * (matrix[1] * x + matrix[3] * y + move[1]);
        Need(std::abs(px) < 32767 && std::abs(py) < 32767,
             [&] { return name + " places a part outside the coordinate range"; });
        into.x0 = std::min(into.x0, px);
        into.x1 = std::max(into.x1, px);
        into.y0 = std::min(into.y0, py);
        into.y1 = std::max(into.y1, py);
      }
    }
  }

  void Positioning() {
    NeedIn(gpos_, gpos_.at, 10, "the positioning header");
    if (U16(gpos_.at) != 1 || U16(gpos_.at + 2) != 0) return;  // stb reads no other version
    const uint64_t list = gpos_.at + U16(gpos_.at + 8);
    NeedIn(gpos_, list, 2, "the positioning lookup list");
    const uint16_t count = U16(list);
    NeedIn(gpos_, list + 2, 2ull * count, "the positioning lookup list");
    std::set<uint64_t> lookups, subtables;
    for (uint16_t i = 0; i < count; ++i) {
      const uint64_t lookup = list + U16(list + 2 + 2ull * i);
      if (!lookups.insert(lookup).second) continue;
      NeedIn(gpos_, lookup, 6, "a positioning lookup");
      if (U16(lookup) != 2) continue;  // only pair adjustment is read
      const uint16_t parts = U16(lookup + 4);
      NeedIn(gpos_, lookup + 6, 2ull * parts, "a positioning lookup");
      Spend(parts);
      for (uint16_t k = 0; k < parts; ++k) {
        const uint64_t subtable = lookup + U16(lookup + 6 + 2ull * k);
        if (subtables.insert(subtable).second) PairAdjustment(subtable);
      }
    }
  }

  void PairAdjustment(uint64_t subtable) {
    NeedIn(gpos_, subtable, 4, "a pair adjustment");
    const long highest = HighestCoverageIndex(subtable + U16(subtable + 2));
    const uint16_t format = U16(subtable);
    if (highest < 0 || (format != 1 && format != 2)) return;
    NeedIn(gpos_, subtable, 8, "a pair adjustment");
    if (U16(subtable + 4) != 4 || U16(subtable + 6) != 0) return;  // stb skips other value kinds
    if (format == 1) {
      NeedIn(gpos_, subtable + 10, 2ull * (highest + 1), "a pair adjustment's pair sets");
      const uint16_t sets = U16(subtable + 8);
      Spend(highest + 1);
      for (long index = 0; index <= highest; ++index) {
        const uint64_t pairs = subtable + U16(subtable + 10 + 2ull * index);
        NeedIn(gpos_, pairs, 2, "a pair set");
        if (index < sets) NeedIn(gpos_, pairs + 2, 4ull * U16(pairs), "a pair set");
      }
      return;
    }
    NeedIn(gpos_, subtable, 16, "a class pair adjustment");
    ClassDefinition(subtable + U16(subtable + 8));
    ClassDefinition(subtable + U16(subtable + 10));
    NeedIn(gpos_, subtable + 16, 2ull * U16(subtable + 12) * U16(subtable + 14),
           "a class pair adjustment's values");
  }

  // The largest index a coverage table can answer; -1 when it answers none.
  long HighestCoverageIndex(uint64_t coverage) {
    NeedIn(gpos_, coverage, 2, "a coverage table");
    const uint16_t format = U16(coverage);
    if (format != 1 && format != 2) return -1;
    NeedIn(gpos_, coverage, 4, "a coverage table");
    const uint16_t count = U16(coverage + 2);
    if (format == 1) {
      NeedIn(gpos_, coverage + 4, 2ull * count, "a coverage table");
      return count - 1l;
    }
    NeedIn(gpos_, coverage + 4, 6ull * count, "a coverage table");
    Spend(count);
    long highest = -1;
    for (uint16_t i = 0; i < count; ++i) {
      const uint64_t range = coverage + 4 + 6ull * i;
      const uint16_t first = U16(range), last = U16(range + 2);
      if (first <= last) highest = std::max(highest, long{U16(range + 4)} + last - first);
    }
    return highest;
  }

  void ClassDefinition(uint64_t table) {
    NeedIn(gpos_, table, 2, "a class definition");
    const uint16_t format = U16(table);
    if (format == 1) {
      NeedIn(gpos_, table, 6, "a class definition");
      NeedIn(gpos_, table + 6, 2ull * U16(table + 4), "a class definition");
    } else if (format == 2) {
      NeedIn(gpos_, table, 4, "a class definition");
      NeedIn(gpos_, table + 4, 6ull * U16(table + 2), "a class definition");
    }
  }

  void KerningTable() {
    NeedIn(kern_, kern_.at, 10, "the kerning header");
    if (U16(kern_.at + 2) < 1 || U16(kern_.at + 8) != 1) return;  // stb reads no further
    NeedIn(kern_, kern_.at, 12, "the kerning header");
    NeedIn(kern_, kern_.at + 18, 6ull * U16(kern_.at + 10), "the kerning pairs");
  }

  std::string_view bytes_;
  Table cmap_{"cmap"}, head_{"head"}, hhea_{"hhea"}, hmtx_{"hmtx"}, maxp_{"maxp"}, loca_{"loca"},
      glyf_{"glyf"}, kern_{"kern"}, gpos_{"GPOS"};
  uint16_t locaFormat_ = 0;
  uint32_t glyphCount_ = 0;
  std::vector<GlyphSummary> glyphs_;
  std::vector<uint32_t> busy_;               // the glyphs being walked, outermost first
  std::map<uint32_t, std::string> damages_;  // what is wrong with each DAMAGED glyph
  std::vector<uint32_t> ends_;  // a simple glyph's contour ends, kept for the next glyph
  std::vector<uint8_t> flags_;  // its point flags, likewise
  uint64_t steps_ = 0;
};

TrueTypeCheck::TrueTypeCheck() = default;
TrueTypeCheck::~TrueTypeCheck() = default;

std::string TrueTypeCheck::Tables(std::string_view bytes) {
  checker_ = std::make_unique<Checker>(bytes);
  try {
    checker_->Tables();
    return "";
  } catch (const Damage& damage) {
    checker_.reset();
    return damage.why;
  }
}

const std::string& TrueTypeCheck::Outline(int glyph) {
  static const std::string unchecked = "the font's tables were not checked";
  static const std::string outside = "no such glyph";
  if (!checker_) return unchecked;
  if (glyph < 0 || static_cast<uint32_t>(glyph) >= checker_->GlyphCount()) return outside;
  return checker_->Outline(static_cast<uint32_t>(glyph));
}

}  // namespace render
