/*
 * Turns arbitrary text into a file name by filtering it character by character and then repairing
 * the result as a whole. The later steps depend on their order: double dots go before the ends are
 * trimmed, the length is cut after that, and the device-name test sees the text that remains. An
 * empty result is replaced by a placeholder, so the caller need not handle one.
 */
#include "platform/core/SafeName.h"

#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace lab {

namespace {

// Counted in UTF-8 bytes, not characters: a name of Cyrillic letters reaches it after 50.
constexpr std::size_t kMaxBytes = 100;

// The format characters (Unicode category Cf): bidirectional marks,
// embeddings, overrides and isolates, zero-width characters, the soft
// hyphen, tags.  Unseen, they reorder or hide what a file list shows.
constexpr std::pair<char32_t, char32_t> kFormatCharacters[] = {
    {0x00AD, 0x00AD}, {0x0600, 0x0605}, {0x061C, 0x061C}, {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891}, {0x08E2, 0x08E2}, {0x180E, 0x180E}, {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064}, {0x2066, 0x206F}, {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

bool isFormatCharacter(char32_t c)
{
    for (const auto& [lo, hi] : kFormatCharacters)
        if (c >= lo && c <= hi)
            return true;
    return false;
}

// Length of the valid UTF-8 sequence at s[i], or 0 if it is invalid.
// C1 control characters U+0080..U+009F and format characters count as
// invalid here (dropped).
std::size_t sequenceLength(const std::string& s, std::size_t i)
{
    const Utf8Sequence seq = readUtf8(s, i);
    const bool c1 = seq.codePoint >= 0x80 && seq.codePoint <= 0x9F;
    return seq.valid && !c1 && !isFormatCharacter(seq.codePoint) ? seq.length : 0;
}

// Windows reserves these names in any letter case and also with an extension, so only the text
// before the first dot is compared, without trailing spaces: "con .txt" matches, "COM10" does not.
bool isReservedDeviceName(const std::string& s)
{
    std::string stem = s.substr(0, s.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    static constexpr std::array<std::string_view, 4> plain = {"CON", "PRN", "AUX", "NUL"};
    for (auto r : plain)
        if (stem == r)
            return true;
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
           stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

std::string makeSafeFileName(std::string name)
{
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t len = sequenceLength(name, i);
        // Skipping one byte is enough even for a dropped character of several bytes, since its
        // continuation bytes cannot start a valid sequence and are dropped in turn.
        if (len == 0) {
            ++i;
            continue;
        }
        if (len == 1) {
            const char c = name[i];
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7F) {
                // dropped
            } else if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) {
                out += '_';
            } else {
                out += c;
            }
        } else {
            out.append(name, i, len);
        }
        i += len;
    }
    // Each replacement shortens the text by one, so the loop ends. "a/../b" arrives here as
    // "a_.._b" and becomes "a___b"; "a...b" becomes "a_.b".
    for (std::size_t p; (p = out.find("..")) != std::string::npos;)
        out.replace(p, 2, "_");
    // Leading dots would hide the file from the file dialogs.
    const auto isTrimmed = [](char c) { return c == ' ' || c == '\t'; };
    while (!out.empty() && (isTrimmed(out.front()) || out.front() == '.'))
        out.erase(out.begin());
    while (!out.empty() && (isTrimmed(out.back()) || out.back() == '.'))
        out.pop_back();
    if (out.size() > kMaxBytes) {
        std::size_t cut = kMaxBytes;
        // out[cut] is the first byte to go; if it continues a character, the cut moves back to
        // that character's lead byte. One ASCII letter and 50 Cyrillic ones make 101 bytes and are
        // cut to 99, not 100.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)
            --cut;
        out.resize(cut);
        // The cut may have left a space or a dot at the end, so the trimming is repeated.
        while (!out.empty() && (isTrimmed(out.back()) || out.back() == '.'))
            out.pop_back();
    }
    // Tested after trimming, which can bring a device name to light: " con" is trimmed to "con"
    // and becomes "_con".
    if (isReservedDeviceName(out))
        out.insert(out.begin(), '_');
    if (out.empty())
        out = kNoNamePlaceholder;
    return out;
}

}  // namespace lab
