#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plans/PowercfgCommands.h"
#include "system/ChunkDecoder.h"
#include "system/CommandLineQuoting.h"

using namespace plans;

namespace {

// The arguments after the program name as the C runtime and CommandLineToArgvW
// read them (backslashes count only before a double quote).
std::vector<std::wstring> ParseArguments(const std::wstring& line) {
    std::vector<std::wstring> arguments;
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && (line[at] == L' ' || line[at] == L'\t')) {
            ++at;
        }
        if (at >= line.size()) {
            return arguments;
        }
        std::wstring argument;
        bool quoted = false;
        while (at < line.size() && (quoted || (line[at] != L' ' && line[at] != L'\t'))) {
            std::size_t backslashes = 0;
            while (at < line.size() && line[at] == L'\\') {
                ++backslashes;
                ++at;
            }
            if (at < line.size() && line[at] == L'"') {
                argument.append(backslashes / 2, L'\\');
                if (backslashes % 2 == 1) {
                    argument += L'"';
                } else {
                    quoted = !quoted;
                }
                ++at;
            } else {
                argument.append(backslashes, L'\\');
                if (at < line.size() && (quoted || (line[at] != L' ' && line[at] != L'\t'))) {
                    argument += line[at++];
                }
            }
        }
        arguments.push_back(argument);
    }
}

TEST(PlansConsole, QuoteArgumentFollowsTheStandardRules) {
    struct Case {
        std::wstring text;
        bool always;
        std::wstring quoted;
    };
    const Case cases[] = {
        {L"-list", false, L"-list"},
        {L"/query", false, L"/query"},
        {L"381b4222-f694-41f0-9685-ff5bb260df2e", false, L"381b4222-f694-41f0-9685-ff5bb260df2e"},
        {L"Max Battery", true, L"\"Max Battery\""},
        {L"Presentation", true, L"\"Presentation\""},
        {L"Home/Office Desk", false, L"\"Home/Office Desk\""},
        {L"", false, L"\"\""},
        {L"a\"b", false, L"\"a\\\"b\""},
        {L"a\\b", false, L"a\\b"},         // backslashes alone stay as they are
        {L"a b\\", false, L"\"a b\\\\\""}, // doubled before the closing quote
        {L"a\\\"b", false, L"\"a\\\\\\\"b\""},
        {L"tab\there", false, L"\"tab\there\""},
        {L"& calc.exe", false, L"\"& calc.exe\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sys::QuoteArgument(c.text, c.always), c.quoted) << testing::PrintToString(c.text);
    }
}

TEST(PlansConsole, EveryArgumentArrivesWholeAndUnchanged) {
    const std::vector<std::wstring> texts{
        L"plain",
        L"two words",
        L"",
        L" ",
        L"\"",
        L"\\",
        L"\\\\",
        L"a\\",
        L"a\\\\ b",
        L"\\\"",
        L"\"\"\"",
        L"end \\\"quoted\\\" \\",
        L"%PATH% & | < > ^ !",
        L"caf\u00e9 \u65e5\u672c",
    };
    sys::ConsoleCommand command{L"powercfg.exe", {}};
    for (const std::wstring& text : texts) {
        for (bool always : {false, true}) {
            command.Arguments.push_back({text, always});
        }
    }
    const std::wstring line =
        sys::BuildCommandLine(L"C:\\Windows\\System32\\powercfg.exe", command);
    const std::wstring program = L"\"C:\\Windows\\System32\\powercfg.exe\"";
    ASSERT_EQ(line.substr(0, program.size()), program);
    std::vector<std::wstring> expected;
    for (const sys::CommandArgument& argument : command.Arguments) {
        expected.push_back(argument.Text);
    }
    EXPECT_EQ(ParseArguments(line.substr(program.size())), expected);
}

TEST(PlansConsole, PowercfgCommandsKeepTheSpecsArguments) {
    const std::wstring guid = L"381b4222-f694-41f0-9685-ff5bb260df2e";
    EXPECT_EQ(sys::CommandText(powercfg::List()), L"powercfg.exe -list");
    EXPECT_EQ(sys::CommandText(powercfg::QueryActive()), L"powercfg.exe /query");
    EXPECT_EQ(sys::CommandText(*powercfg::QueryByName(L"Always On")),
              L"powercfg.exe /query \"Always On\"");
    EXPECT_EQ(sys::CommandText(*powercfg::SetActiveByName(L"Always On")),
              L"powercfg.exe -SETACTIVE \"Always On\"");
    EXPECT_EQ(sys::CommandText(*powercfg::QueryByGuid(guid + L" ")),
              L"powercfg.exe /query " + guid);
    EXPECT_EQ(sys::CommandText(*powercfg::SetActiveByGuid(guid + L" ")),
              L"powercfg.exe /SETACTIVE " + guid);
    EXPECT_FALSE(powercfg::QueryByName(L"Say \"hi\""));
    EXPECT_FALSE(powercfg::SetActiveByName(L"\""));
    EXPECT_FALSE(powercfg::QueryByGuid(guid));
    EXPECT_FALSE(powercfg::SetActiveByGuid(L"x & calc.exe "));
}

// A code page for tests in which every character is one wide character:
// DoubleByte pairs become lead * 256 + trail.
sys::ChunkDecoder DoubleByteDecoder() {
    auto isLead = [](unsigned char b) {
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    };
    auto decode = [isLead](std::string_view bytes) {
        std::wstring text;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (isLead(b) && i + 1 < bytes.size()) {
                text += static_cast<wchar_t>(b * 256 + static_cast<unsigned char>(bytes[++i]));
            } else {
                text += isLead(b) ? L'?' : static_cast<wchar_t>(b); // a lone lead byte
            }
        }
        return text;
    };
    return sys::ChunkDecoder(sys::CharacterForm::DoubleByte, isLead, decode);
}

// UTF-8 decoded strictly: any invalid or incomplete sequence gives U+FFFD per byte.
std::wstring DecodeUtf8(std::string_view bytes) {
    std::wstring text;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::size_t length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
        char32_t code = length == 4   ? b & 0x07
                        : length == 3 ? b & 0x0F
                        : length == 2 ? b & 0x1F
                                      : b;
        bool valid = length > 0 && i + length <= bytes.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            valid = (c & 0xC0) == 0x80;
            code = code << 6 | (c & 0x3F);
        }
        if (!valid) {
            text += L'\uFFFD';
            ++i;
            continue;
        }
        text += static_cast<wchar_t>(code);
        i += length;
    }
    return text;
}

sys::ChunkDecoder Utf8Decoder() {
    return sys::ChunkDecoder(sys::CharacterForm::Utf8, nullptr, DecodeUtf8);
}

std::wstring DecodeInChunks(sys::ChunkDecoder decoder, const std::string& bytes,
                            std::vector<std::size_t> cuts) {
    std::size_t from = 0;
    cuts.push_back(bytes.size());
    for (std::size_t cut : cuts) {
        decoder.Append(std::string_view(bytes).substr(from, cut - from));
        from = cut;
    }
    return decoder.Finish();
}

TEST(PlansConsole, ACharacterSplitBetweenTwoReadsComesOutWhole) {
    // UTF-8: a, e acute (2 bytes), the sun (3 bytes), an emoji (4 bytes), z.
    const std::string utf8 = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80z";
    const std::wstring utf8Text = DecodeUtf8(utf8);
    ASSERT_EQ(utf8Text.size(), 5u);
    // Shift-JIS-like: a, two double-byte characters, b.
    const std::string dbcs = "a\x93\xFA\x96\x7B"
                             "b";
    const std::wstring dbcsText = L"a\x93FA\x967B"
                                  L"b";
    for (std::size_t cut = 0; cut <= utf8.size(); ++cut) {
        EXPECT_EQ(DecodeInChunks(Utf8Decoder(), utf8, {cut}), utf8Text) << cut;
        for (std::size_t second = cut; second <= utf8.size(); ++second) {
            EXPECT_EQ(DecodeInChunks(Utf8Decoder(), utf8, {cut, second}), utf8Text) << cut;
        }
    }
    for (std::size_t cut = 0; cut <= dbcs.size(); ++cut) {
        EXPECT_EQ(DecodeInChunks(DoubleByteDecoder(), dbcs, {cut}), dbcsText) << cut;
    }
    // Byte by byte.
    std::vector<std::size_t> every;
    for (std::size_t i = 1; i < utf8.size(); ++i) {
        every.push_back(i);
    }
    EXPECT_EQ(DecodeInChunks(Utf8Decoder(), utf8, every), utf8Text);
}

TEST(PlansConsole, TrailBytesThatLookLikeLeadBytesAreNotMisread) {
    // 0x95 0x81 0x95: the 0x81 is the first character's trail byte, the last
    // 0x95 a lead byte waiting for its trail.
    const std::string dbcs = "\x95\x81\x95\x5C";
    EXPECT_EQ(DecodeInChunks(DoubleByteDecoder(), dbcs, {3}), L"\x9581\x955C");
}

TEST(PlansConsole, GbkFourByteCharactersAreKeptWhole) {
    auto decode = [](std::string_view bytes) {
        std::wstring text;
        for (char c : bytes) {
            text += static_cast<wchar_t>(static_cast<unsigned char>(c));
        }
        return text + L"|";
    };
    // Each decode call ends with "|": a cut inside a character would show as one.
    const std::string bytes = "a\x81\x30\x81\x30\xB0\xA1";
    for (std::size_t cut = 2; cut <= 4; ++cut) {
        sys::ChunkDecoder decoder(sys::CharacterForm::Gb18030, nullptr, decode);
        decoder.Append(std::string_view(bytes).substr(0, cut));
        decoder.Append(std::string_view(bytes).substr(cut));
        EXPECT_EQ(decoder.Finish(), L"a|\x81\x30\x81\x30\xB0\xA1|") << cut;
    }
}

TEST(PlansConsole, AZeroByteDropsTheRestOfItsChunkOnly) {
    std::string first = "ab";
    first += '\0';
    first += "cd";
    EXPECT_EQ(DecodeInChunks(Utf8Decoder(), first + "ef", {first.size()}), L"abef");
    // A character cut short by the zero byte is not completed by the next chunk.
    std::string cutShort = "a\xC3";
    cutShort += '\0';
    EXPECT_EQ(DecodeInChunks(Utf8Decoder(), cutShort + "\xA9z", {cutShort.size()}),
              L"a\uFFFD\uFFFDz");
    // A zero byte at the start drops the whole chunk, and an empty read adds nothing.
    EXPECT_EQ(DecodeInChunks(Utf8Decoder(), std::string("x") + '\0' + "yz", {1, 1}), L"x");
    // An incomplete last character is decoded as it is at the end.
    EXPECT_EQ(DecodeInChunks(Utf8Decoder(), "a\xE6\x97", {}), L"a\uFFFD\uFFFD");
}

TEST(PlansConsole, SingleByteCodePagesPassEveryByteOn) {
    sys::ChunkDecoder decoder(sys::CharacterForm::SingleByte, nullptr, [](std::string_view bytes) {
        return std::wstring(bytes.begin(), bytes.end());
    });
    decoder.Append("ab\xE9");
    decoder.Append("");
    decoder.Append("c");
    EXPECT_EQ(decoder.Finish().size(), 4u);
}

} // namespace
