/*
 * Keeps a text as a list of views, with the strings those views need held beside it, so that parts
 * can be added, shared and encoded without joining them. Each piece has an ASCII flag at the same
 * index, and the total size is kept up to date as pieces come in. Filling a template adds views of
 * its stretches and of the values in turn. The matcher compares such a list with bytes arriving in
 * blocks, remembering its place between calls.
 */
#include "base/TextPieces.h"

#include <algorithm>
#include <utility>

#include "base/CodePage.h"
#include "base/Text.h"

namespace vlm {

void TextPieces::reserve(std::size_t pieces, std::size_t heldTexts) {
  pieces_.reserve(pieces);
  ascii_.reserve(pieces);
  held_.reserve(heldTexts);
}

std::string_view TextPieces::hold(std::string text) {
  // On the heap, where the text stays when the vector grows or the pieces are copied.
  held_.push_back(std::make_shared<const std::string>(std::move(text)));
  return *held_.back();
}

void TextPieces::appendView(std::string_view text, bool ascii) {
  // Empty texts add no piece, but a text passed to hold stays held all the same.
  if (text.empty()) return;
  pieces_.push_back(text);
  ascii_.push_back(ascii);
  size_ += text.size();
}

void TextPieces::append(const TextPieces& other) {
  pieces_.insert(pieces_.end(), other.pieces_.begin(), other.pieces_.end());
  ascii_.insert(ascii_.end(), other.ascii_.begin(), other.ascii_.end());
  // Shares ownership of the held texts, so the copied views outlive `other`.
  held_.insert(held_.end(), other.held_.begin(), other.held_.end());
  size_ += other.size_;
}

std::string joinPieces(std::span<const std::string_view> pieces) {
  std::size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size();
  std::string out;
  out.reserve(size);
  for (const std::string_view piece : pieces) out += piece;
  return out;
}

// Blocks and pieces may break at different places. For the pieces "abc" and "de", the block "ab"
// leaves offset_ at 2, and "cd" finishes the first piece and leaves offset_ at 1 in the second.
bool PiecesMatcher::matchesNext(std::string_view block) {
  while (!block.empty()) {
    if (piece_ == pieces_.size()) return false;
    const std::string_view rest = pieces_[piece_].substr(offset_);
    const std::size_t length = std::min(rest.size(), block.size());
    if (rest.substr(0, length) != block.substr(0, length)) return false;
    block.remove_prefix(length);
    offset_ += length;
    if (offset_ == pieces_[piece_].size()) {
      ++piece_;
      offset_ = 0;
    }
  }
  return true;
}

bool PiecesMatcher::atEnd() const {
  // Empty pieces left at the end do not count as unmatched.
  for (std::size_t i = piece_; i < pieces_.size(); ++i) {
    if (pieces_[i].size() > (i == piece_ ? offset_ : 0)) return false;
  }
  return true;
}

bool holdsPieces(std::string_view text, std::span<const std::string_view> pieces) {
  PiecesMatcher matcher(pieces);
  return matcher.matchesNext(text) && matcher.atEnd();
}

std::string TextPieces::joined() const { return joinPieces(pieces_); }

TextPieces TextPieces::encodedAnsi() && {
  size_ = 0;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    // Text not flagged is scanned too, so a piece that turns out to be ASCII stays a view and is
    // not copied.
    if (!ascii_[i] && !isAsciiText(pieces_[i])) pieces_[i] = hold(encodeAnsi(std::string(pieces_[i])));
    ascii_[i] = false;  // bytes of the code page from here on
    // Counted afresh because encoding changes lengths: "é" is two bytes in UTF-8 and one in
    // Windows-1252.
    size_ += pieces_[i].size();
  }
  return std::move(*this);
}

void appendFilled(TextPieces& out, std::string_view text, std::span<const PlaceholderPieces> values) {
  std::vector<std::string_view> placeholders;
  placeholders.reserve(values.size());
  for (const PlaceholderPieces& row : values) placeholders.push_back(row.placeholder);
  walkPlaceholders(
      text, placeholders, [&](std::string_view part) { out.appendView(part); },
      [&](std::size_t index, std::size_t restSize) {
        const PlaceholderPieces& row = values[index];
        // Uses the same choice as the append below: the pieces when given, else the text.
        checkGeneratedSize(out.size() + (row.pieces ? row.pieces->size() : row.text.size()) + restSize);
        if (row.pieces) {
          out.append(*row.pieces);
        } else {
          out.appendView(row.text);
        }
      });
}

}  // namespace vlm
