#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace sys {

// How a code page forms its characters from bytes: enough to know where a
// character ends, so that one split between two reads is decoded whole.
enum class CharacterForm {
    SingleByte, // every byte is a character
    DoubleByte, // a lead byte and one trail byte (Shift-JIS, GBK, Big5, Korean)
    Utf8,       // 1 to 4 bytes
    Gb18030,    // 1, 2 or 4 bytes
};

// Decodes a byte stream that arrives in chunks. Each chunk is cut at
// its first zero byte, the rest of that chunk being dropped; a character left
// incomplete at the end of an uncut chunk waits for the next one.
class ChunkDecoder {
public:
    using LeadByteTest = std::function<bool(unsigned char)>;           // for DoubleByte
    using DecodeBytes = std::function<std::wstring(std::string_view)>; // whole characters

    ChunkDecoder(CharacterForm form, LeadByteTest isLeadByte, DecodeBytes decode)
        : form_(form), isLeadByte_(std::move(isLeadByte)), decode_(std::move(decode)) {}

    void Append(std::string_view chunk) {
        const std::size_t zero = chunk.find('\0');
        const bool cut = zero != std::string_view::npos;
        pending_.append(chunk.substr(0, cut ? zero : chunk.size()));
        // A zero byte ends what the chunk holds: nothing after it completes a character.
        const std::size_t complete = cut ? pending_.size() : CompletePrefix(pending_);
        if (complete > 0) {
            text_ += decode_(std::string_view(pending_).substr(0, complete));
            pending_.erase(0, complete);
        }
    }

    // The text decoded so far, with an incomplete last character decoded as it is.
    std::wstring Finish() {
        if (!pending_.empty()) {
            text_ += decode_(pending_);
            pending_.clear();
        }
        return std::move(text_);
    }

private:
    // The length of the longest start of `bytes` that ends on a character boundary.
    std::size_t CompletePrefix(std::string_view bytes) const {
        std::size_t at = 0;
        while (at < bytes.size()) {
            const std::size_t length = CharacterLength(bytes.substr(at));
            if (at + length > bytes.size()) {
                return at;
            }
            at += length;
        }
        return at;
    }

    // The length of the character that begins `bytes`, as far as its bytes tell.
    // An invalid sequence counts one byte, left for the decoder to replace.
    std::size_t CharacterLength(std::string_view bytes) const {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
        const unsigned char lead = byte(0);
        switch (form_) {
        case CharacterForm::SingleByte:
            return 1;
        case CharacterForm::DoubleByte:
            return isLeadByte_ && isLeadByte_(lead) ? 2 : 1;
        case CharacterForm::Utf8: {
            std::size_t length = 1;
            if (lead >= 0xC2 && lead <= 0xDF) {
                length = 2;
            } else if (lead >= 0xE0 && lead <= 0xEF) {
                length = 3;
            } else if (lead >= 0xF0 && lead <= 0xF4) {
                length = 4;
            }
            for (std::size_t i = 1; i < length && i < bytes.size(); ++i) {
                if ((byte(i) & 0xC0) != 0x80) {
                    return 1;
                }
            }
            return length;
        }
        case CharacterForm::Gb18030:
            if (lead < 0x81 || lead == 0xFF) {
                return 1;
            }
            if (bytes.size() < 2) {
                return 2;
            }
            return byte(1) >= 0x30 && byte(1) <= 0x39 ? 4 : 2;
        }
        return 1;
    }

    CharacterForm form_;
    LeadByteTest isLeadByte_;
    DecodeBytes decode_;
    std::string pending_; // bytes of an incomplete last character
    std::wstring text_;
};

} // namespace sys
