/*
 * Turns record objects into file bytes and back, driven by an ordered list of field descriptions.
 * Adding a field extends the list and the running lengths; the offset, length, write and read
 * methods then walk that list in the same order, so declaration order is file order. Each field's
 * locate function yields its first element, which is cast according to the field type, so type and
 * locate must agree. A self-typed element counts as 16 bytes in the record length but packs into 2
 * to 10, so packed offsets depend on the record's contents.
 */
#include "shell/core/RecordLayout.h"

#include "platform/core/Cp1251.h"

#include <bit>
#include <cstring>

namespace lab {

// The conversion comes before the resize so that the width counts characters, not UTF-8 bytes. The
// width is taken from the current bytes and so survives every assignment: "ab" put into a width of
// 5 is stored as "ab" and three blanks.
FixedText& FixedText::operator=(std::string_view utf8)
{
    std::string b = utf8ToCp1251(utf8);
    b.resize(bytes_.size(), ' ');
    bytes_ = std::move(b);
    return *this;
}

std::string FixedText::utf8() const { return cp1251ToUtf8(bytes_); }

std::string FixedText::trimmed() const
{
    std::string s = bytes_;
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return cp1251ToUtf8(s);
}

std::string FixedText::shown() const
{
    std::string s;
    for (const char c : bytes_) {
        // Compared as unsigned: where char is signed, Cyrillic letters (0xC0 and up) would be
        // negative and count as control characters below.
        const auto b = static_cast<unsigned char>(c);
        // Tested before the control characters, or a zero byte would become a blank. The result
        // can therefore be shorter than the width.
        if (b == 0) continue;
        s += b < 0x20 || b == 0x7F ? ' ' : c;
    }
    return cp1251ToUtf8(s);
}

void FixedText::setCp1251(std::string_view bytes)
{
    // Copied before bytes_ is replaced, so a view into this object's own bytes still works.
    std::string b(bytes);
    b.resize(bytes_.size(), ' ');
    bytes_ = std::move(b);
}

int SelfTyped::fileSize() const
{
    switch (code) {
    case kInt16: return 4;
    case kSingle: return 6;
    case kDouble: return 10;
    // An unknown code counts as empty, which is also how write() stores it, so computed offsets
    // and written bytes agree.
    default: return 2;
    }
}

int RecordField::elementSize() const
{
    switch (type) {
    case FieldType::SelfTyped: return 16;
    case FieldType::Text: return width;
    case FieldType::Int16: return 2;
    case FieldType::Int32: return 4;
    case FieldType::Single: return 4;
    case FieldType::Double: return 8;
    }
    // Reached only by a value outside the enumeration; add() refuses such a field because its size
    // is below 1.
    return 0;
}

RecordLayout& RecordLayout::add(RecordField f)
{
    // Both checks precede any change, so a refused field leaves the lengths and the list as they
    // were. Unique names let the lookups stop at the first match.
    if (f.count < 1 || f.elementSize() < 1) throw std::invalid_argument("record member without bytes: " + f.name);
    if (find(f.name)) throw std::invalid_argument("record member declared twice: " + f.name);
    length_ += f.size();
    if (f.type == FieldType::SelfTyped) {
        selfTyped_ = true;
        // Only the type code is certain to be on file. An array of 3 adds 48 to length_ but 6
        // here.
        shortest_ += 2 * f.count;
    } else {
        shortest_ += f.size();
    }
    fields_.push_back(std::move(f));
    return *this;
}

// The pointer refers into fields_, so a later add() may invalidate it.
const RecordField* RecordLayout::find(std::string_view name) const
{
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

std::optional<int> RecordLayout::offsetOf(std::string_view name) const
{
    int at = 0;
    for (const auto& f : fields_) {
        if (f.name == name) return at;
        at += f.size();
    }
    return std::nullopt;
}

namespace {

// Here at must point to the first of f.count elements. An int16 and a double element give 4 + 10 =
// 14 bytes, where size() says 32.
int packedSize(const RecordField& f, void* at)
{
    if (f.type != FieldType::SelfTyped) return f.size();
    int n = 0;
    for (int i = 0; i < f.count; ++i) n += static_cast<const SelfTyped*>(at)[i].fileSize();
    return n;
}

}  // namespace

std::optional<int> RecordLayout::offsetOf(std::string_view name, const void* record) const
{
    // locate takes a non-const pointer; the record is only read through it.
    void* r = const_cast<void*>(record);
    int at = 0;
    for (const auto& f : fields_) {
        if (f.name == name) return at;
        at += packedSize(f, f.locate(r));
    }
    return std::nullopt;
}

int RecordLayout::dataLength(const void* record) const
{
    if (!selfTyped_) return length_;
    void* r = const_cast<void*>(record);
    int at = 0;
    for (const auto& f : fields_) at += packedSize(f, f.locate(r));
    return at;
}

namespace {

// U must be unsigned, so that the shift brings in zeros. The 16-bit value 0x1234 goes out as 34 12
// on any host.
template <class U>
void putLe(std::string& out, U v)
{
    // The bytes gathered first: one append per value.
    char b[sizeof(U)];
    for (std::size_t i = 0; i < sizeof(U); ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    out.append(b, sizeof(U));
}

// A self-typed single element's bits as its double value and back.  A
// conversion would quiet a signalling NaN; a NaN is widened and narrowed by
// its bits instead, so a record is written back bit for bit.
double singleBitsToDouble(std::uint32_t bits)
{
    // All exponent bits set with a non-zero fraction marks a NaN. Everything else, infinities
    // included, converts exactly.
    if ((bits & 0x7F800000u) != 0x7F800000u || (bits & 0x007FFFFFu) == 0)
        return static_cast<double>(std::bit_cast<float>(bits));
    const std::uint64_t sign = std::uint64_t{bits >> 31} << 63;
    // A double has 52 fraction bits and a single 23, hence the shift by 29. 0x7FA00000 becomes
    // 0x7FF4000000000000, and doubleToSingleBits() shifts it back to the same bits.
    const std::uint64_t payload = std::uint64_t{bits & 0x007FFFFFu} << 29;
    return std::bit_cast<double>(sign | 0x7FF0000000000000ull | payload);
}

std::uint32_t doubleToSingleBits(double v)
{
    const auto b = std::bit_cast<std::uint64_t>(v);
    if ((b & 0x7FF0000000000000ull) != 0x7FF0000000000000ull || (b & 0x000FFFFFFFFFFFFFull) == 0)
        return std::bit_cast<std::uint32_t>(static_cast<float>(v));
    std::uint32_t payload = static_cast<std::uint32_t>((b >> 29) & 0x007FFFFFu);
    // With a zero payload the bits would spell infinity.
    if (payload == 0) payload = 0x00400000u;  // a NaN whose payload lies below a single's stays a NaN
    return (static_cast<std::uint32_t>(b >> 63) << 31) | 0x7F800000u | payload;
}

template <class U>
U getLe(const char* p)
{
    U v = 0;
    // Without the step through unsigned char, a byte of 0x80 or more could be sign-extended and
    // overwrite the higher bytes. The caller makes sure that sizeof(U) bytes are readable at p.
    for (std::size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}

}  // namespace

std::string RecordLayout::write(const void* record) const
{
    std::string out;
    out.reserve(static_cast<std::size_t>(length_));
    void* r = const_cast<void*>(record);  // locate() only reads here
    for (const auto& f : fields_) {
        void* at = f.locate(r);
        for (int i = 0; i < f.count; ++i) {
            switch (f.type) {
            case FieldType::Text: {
                const auto& t = static_cast<const FixedText*>(at)[i];
                // A text of another width would shift every member after it on file.
                if (t.width() != f.width) throw std::logic_error("text width differs from its declaration: " + f.name);
                out += t.cp1251();
                break;
            }
            case FieldType::Int16:
                putLe(out, static_cast<std::uint16_t>(static_cast<const std::int16_t*>(at)[i]));
                break;
            case FieldType::Int32:
                putLe(out, static_cast<std::uint32_t>(static_cast<const std::int32_t*>(at)[i]));
                break;
            case FieldType::Single:
                putLe(out, std::bit_cast<std::uint32_t>(static_cast<const float*>(at)[i]));
                break;
            case FieldType::Double:
                putLe(out, std::bit_cast<std::uint64_t>(static_cast<const double*>(at)[i]));
                break;
            case FieldType::SelfTyped: {
                const SelfTyped& e = static_cast<const SelfTyped*>(at)[i];
                switch (e.code) {
                case SelfTyped::kInt16:
                    putLe(out, static_cast<std::uint16_t>(SelfTyped::kInt16));
                    putLe(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(e.value)));
                    break;
                case SelfTyped::kSingle:
                    putLe(out, static_cast<std::uint16_t>(SelfTyped::kSingle));
                    putLe(out, doubleToSingleBits(e.value));
                    break;
                case SelfTyped::kDouble:
                    putLe(out, static_cast<std::uint16_t>(SelfTyped::kDouble));
                    putLe(out, std::bit_cast<std::uint64_t>(e.value));
                    break;
                default:
                    putLe(out, static_cast<std::uint16_t>(SelfTyped::kEmpty));
                    break;
                }
                break;
            }
            }
        }
    }
    // Packing leaves the unused bytes of all self-typed elements together at the end, not after
    // each one. A lone double element fills 10 bytes and gets 6 zeros here.
    if (out.size() < static_cast<std::size_t>(length_)) out.resize(static_cast<std::size_t>(length_), '\0');
    return out;
}

void RecordLayout::read(std::string_view bytes, void* record) const
{
    // Extra bytes past the layout are accepted and ignored.
    if (!selfTyped_ && bytes.size() < static_cast<std::size_t>(length_))
        throw std::invalid_argument("record shorter than its layout");
    if (selfTyped_) {
        // Walk the type codes first: the data end, and nothing filled unless
        // every code is known and every byte is there.
        std::size_t at = 0;
        for (const auto& f : fields_) {
            if (f.type != FieldType::SelfTyped) {
                // This may step past the end of bytes; the check before the next type code or the
                // one after the loop catches it.
                at += static_cast<std::size_t>(f.size());
                continue;
            }
            for (int i = 0; i < f.count; ++i) {
                if (at + 2 > bytes.size()) throw RecordFormatError(RecordFormatError::Short, "record ends in " + f.name);
                const auto code = static_cast<std::int16_t>(getLe<std::uint16_t>(bytes.data() + at));
                SelfTyped probe;
                if (code == SelfTyped::kEmpty || code == SelfTyped::kInt16 || code == SelfTyped::kSingle ||
                    code == SelfTyped::kDouble)
                    probe.code = code;
                else
                    throw RecordFormatError(RecordFormatError::Foreign, "unknown type code in " + f.name);
                at += static_cast<std::size_t>(probe.fileSize());
            }
        }
        // Covers the last value and any fixed members after it. A lone element of code 5 in 6
        // bytes passes the code check, but at is then 10, so it is refused here.
        if (at > bytes.size()) throw RecordFormatError(RecordFormatError::Short, "record shorter than its data");
    }
    // The lengths are settled by now, so this pass advances p without bounds checks.
    const char* p = bytes.data();
    for (const auto& f : fields_) {
        void* at = f.locate(record);
        for (int i = 0; i < f.count; ++i) {
            switch (f.type) {
            case FieldType::Text:
                static_cast<FixedText*>(at)[i].setCp1251(std::string_view(p, static_cast<std::size_t>(f.width)));
                break;
            case FieldType::Int16:
                static_cast<std::int16_t*>(at)[i] = static_cast<std::int16_t>(getLe<std::uint16_t>(p));
                break;
            case FieldType::Int32:
                static_cast<std::int32_t*>(at)[i] = static_cast<std::int32_t>(getLe<std::uint32_t>(p));
                break;
            case FieldType::Single:
                static_cast<float*>(at)[i] = std::bit_cast<float>(getLe<std::uint32_t>(p));
                break;
            case FieldType::Double:
                static_cast<double*>(at)[i] = std::bit_cast<double>(getLe<std::uint64_t>(p));
                break;
            case FieldType::SelfTyped: {
                SelfTyped& e = static_cast<SelfTyped*>(at)[i];
                // Clears the old value, so an empty element holds 0 and compares equal to one
                // never set.
                e = SelfTyped{};
                e.code = static_cast<std::int16_t>(getLe<std::uint16_t>(p));
                if (e.code == SelfTyped::kInt16)
                    e.value = static_cast<std::int16_t>(getLe<std::uint16_t>(p + 2));
                else if (e.code == SelfTyped::kSingle)
                    e.value = singleBitsToDouble(getLe<std::uint32_t>(p + 2));
                else if (e.code == SelfTyped::kDouble)
                    e.value = std::bit_cast<double>(getLe<std::uint64_t>(p + 2));
                p += e.fileSize();
                // Skips the fixed step below, which would advance by 16 bytes although this
                // element took only 2 to 10.
                continue;
            }
            }
            p += f.elementSize();
        }
    }
}

}  // namespace lab
