#pragma once
// A text held as a sequence of pieces, so that a large text made of parts is written part by part
// and never put together in memory. A piece is a view: of a text that lives as long as the
// program (the built-in action texts, literals), or of a text the pieces hold themselves, which
// their copies share.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vlm {

class TextPieces {
 public:
  TextPieces() = default;
  explicit TextPieces(std::string text) { append(std::move(text)); }

  // Room for that many pieces and held texts, so that a text of known parts grows in place.
  void reserve(std::size_t pieces, std::size_t heldTexts);
  // Keeps `text` with the pieces, for views of its parts (appendView).
  std::string_view hold(std::string text);
  // A view of a text that lives as long as the program, or of one held (hold); `ascii` says that
  // every byte of it is ASCII, so that it reads the same in every code page.
  void appendView(std::string_view text, bool ascii = false);
  void append(std::string text) { appendView(hold(std::move(text))); }
  void append(const TextPieces& other);

  std::size_t size() const { return size_; }
  std::span<const std::string_view> pieces() const { return pieces_; }
  std::string joined() const;

  // The text's Windows-1252 bytes, piece by piece (encodeAnsi): ASCII pieces stay where they are.
  TextPieces encodedAnsi() &&;

 private:
  std::vector<std::string_view> pieces_;
  std::vector<bool> ascii_;
  std::vector<std::shared_ptr<const std::string>> held_;
  std::size_t size_ = 0;
};

// The pieces put together, one after the other.
std::string joinPieces(std::span<const std::string_view> pieces);

// Compares bytes that come a block at a time (a file read in parts, say) with pieces: each block
// must go on where the one before ended.
class PiecesMatcher {
 public:
  explicit PiecesMatcher(std::span<const std::string_view> pieces) : pieces_(pieces) {}
  // False as soon as a block differs from the pieces there, or goes on past their end.
  bool matchesNext(std::string_view block);
  // True when every byte of the pieces has been matched.
  bool atEnd() const;

 private:
  std::span<const std::string_view> pieces_;
  std::size_t piece_ = 0;   // the piece the next byte belongs to
  std::size_t offset_ = 0;  // where in it
};

// Whether `text` is exactly the pieces one after the other.
bool holdsPieces(std::string_view text, std::span<const std::string_view> pieces);

// One placeholder ("{name}", braces included) and what takes its place: the pieces, when given,
// else the text (a view of a text the filled pieces hold, or a lasting one).
struct PlaceholderPieces {
  std::string_view placeholder;
  std::string_view text;
  const TextPieces* pieces = nullptr;
};

// fillPlaceholders, appending to `out`: the stretches of `text` become views of it, so `text` is
// one that `out` holds (TextPieces::hold) or a lasting one, and each value follows in its place.
// Throws GeneratedTextTooLarge when the result would be larger than kLargestGeneratedText.
void appendFilled(TextPieces& out, std::string_view text, std::span<const PlaceholderPieces> values);

}  // namespace vlm
